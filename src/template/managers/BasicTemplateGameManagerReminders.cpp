/*
 * Schedules reminders at 24, 48, 72 and 96 hours. The first three are guarded by a flag in the
 * save, while the last is scheduled on every call with a randomly picked text. SetupNotifications
 * registers the channel that all of them name, and both methods do nothing when
 * ShowReminderNotifications is false.
 */
#include <fmt/format.h>

#include "data/save/SaveGameManager.h"
#include "engine/maths/Random.h"
#include "platform/notifications/GameNotificationsManager.h"
#include "template/managers/BasicTemplateGameManager.h"

namespace Halvix::Template {

namespace {

/// Reminders come a day apart. All before this one are scheduled only once for a save.
constexpr std::uint16_t RepeatedReminder = 3;
constexpr int RepeatedReminderVariants = 5;

void ScheduleReminder(BasicTemplateGameManager& manager, std::uint16_t id, const std::string& variant) {
    // Id 0 gives 24 hours, or 86400 seconds, and id 3 gives 96. The hours also form the text keys:
    // id 0 uses reminder_24h_title, and id 3 with variant 2 uses reminder_96h_title_02.
    const int hours = (id + 1) * 24;
    // True for ids 0 to 2 and false for the repeated reminder.
    manager.ScheduleNotification(id != RepeatedReminder,
                                 BasicTemplateGameManager::ReminderNotificationChannel, id, hours * 3600.0,
                                 {.titleKey = fmt::format("reminder_{:02}h_title{}", hours, variant),
                                  .bodyKey = fmt::format("reminder_{:02}h_body{}", hours, variant),
                                  .smallIcon = "reminder_small",
                                  .largeIcon = "reminder_large"});
}

}  // namespace

void BasicTemplateGameManager::SetupNotifications() {
    if (!ShowReminderNotifications()) return;
    Platform::NotificationChannel channel;
    channel.id = ReminderNotificationChannel;
    channel.name = "reminder_name";
    channel.description = "reminder_description";
    channel.showsBadge = false;
    channel.vibrates = false;
    RegisterNotificationChannel(std::move(channel));
}

void BasicTemplateGameManager::ScheduleReminderNotifications() {
    if (!ShowReminderNotifications()) return;
    const Ref<SaveGameManager> save = GetSaveGameManager();
    if (GetGameNotificationsManager()->LocalNotificationsEnabled() &&
        !save->GetBoolean(ScheduledReminderNotificationsKey)) {
        for (std::uint16_t id = 0; id < RepeatedReminder; ++id) ScheduleReminder(*this, id, "");
        // Set only once the three are scheduled. While local notifications are off the flag stays
        // unset, so a later call can still schedule them.
        save->SetBoolean(ScheduledReminderNotificationsKey, true);
    }
    const int variant = Service<Engine::Random>().Range(0, RepeatedReminderVariants);
    ScheduleReminder(*this, RepeatedReminder, fmt::format("_{:02}", variant));
}

}  // namespace Halvix::Template
