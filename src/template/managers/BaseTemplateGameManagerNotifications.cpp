/*
 * Turns the game's requests for local notifications into calls on the platform's notification
 * manager, which is created on first use. Channels are collected first, then handed over together
 * by InitialiseNotificationManager, which also runs the actions that were waiting for it. The
 * schedule overloads reduce their time to UTC and their id to 16 bits before they meet in
 * Schedule. The player's choice to switch notifications off lives in the save and is applied again
 * in each run.
 */
#include "data/localisation/LocalisationHelper.h"
#include "data/save/SaveGameManager.h"
#include "engine/format/DateTime.h"
#include "engine/object/Clock.h"
#include "platform/notifications/GameNotificationsManager.h"
#include "template/localisation/TemplateDataManager.h"
#include "template/managers/BaseTemplateGameManager.h"
#include "template/startup/BaseTemplateInitialiser.h"

namespace Halvix::Template {

namespace {

/// FNV-1a. An id has to be the same in the next run, which std::hash does not promise.
std::uint32_t StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    // The bytes are read as unsigned so that characters beyond ASCII hash alike whether or not
    // char is signed. The product is meant to wrap at 32 bits.
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
    return hash;
}

// The low 15 bits of the channel's hash go above the 16 bits of the id, and the mask clears the
// sign bit, so the result is never negative. A hash ending in 0x9234 with id 5 gives 0x12340005.
// Within one channel, different ids cannot clash.
int NotificationId(const std::string& channel, std::uint16_t id) {
    return static_cast<int>(((StableHash(channel) << 16) & 0x7FFFFFFF) | id);
}

}  // namespace

const Ref<Platform::GameNotificationsManager>& BaseTemplateGameManager::GetGameNotificationsManager() const {
    if (!gameNotificationsManager) {
        gameNotificationsManager = TemplateInitialiser()
                                       ->GetScene()
                                       ->CreateSceneObject("Game Notifications Manager")
                                       ->AddComponent<Platform::GameNotificationsManager>();
        // Set at creation, so that no caller can reach the manager before it has its mode.
        gameNotificationsManager->mode = {
            .queue = true, .clearOnForegrounding = true, .rescheduleAfterClearing = true};
    }
    return gameNotificationsManager;
}

bool BaseTemplateGameManager::NotificationsEnabled() const {
    // A player who has never chosen counts as having them on. The platform's manager must agree as
    // well.
    return GetSaveGameManager()->GetBoolean(NotificationsEnabledKey, true) &&
           GetGameNotificationsManager()->LocalNotificationsEnabled();
}

void BaseTemplateGameManager::SetNotificationsEnabled(bool value) {
    GetGameNotificationsManager()->SetLocalNotificationsEnabled(value);
    GetSaveGameManager()->SetBoolean(NotificationsEnabledKey, value);
}

// Not the opposite of NotificationsEnabled: when the save says on but the platform's manager says
// off, both are false.
bool BaseTemplateGameManager::NotificationsDisabled() const {
    return !GetSaveGameManager()->GetBoolean(NotificationsEnabledKey, true);
}

OrderedMap<std::string, int> BaseTemplateGameManager::EnableNotificationsRequestCount() const {
    return GetSaveGameManager()->GetDictionary<std::string, int>(EnableNotificationsRequestCountKey);
}

void BaseTemplateGameManager::SetEnableNotificationsRequestCount(const OrderedMap<std::string, int>& value) {
    GetSaveGameManager()->SetDictionary(EnableNotificationsRequestCountKey, value);
}

void BaseTemplateGameManager::RequestEnableNotifications(const std::string& title, const std::string& body,
                                                         const std::string& button) {
    if (NotificationsEnabled()) return;
    OrderedMap<std::string, int> counts = EnableNotificationsRequestCount();
    // A new title starts at 0. Calls that find 0, 1 or 2 ask the player, and one that finds 3
    // returns.
    if (counts[title] >= MaximumEnableNotificationsRequestCount) return;
    ShowEnableNotificationsRequest(title, body, button);
    // The counts were read before the request was shown and are written back whole, so an override
    // of ShowEnableNotificationsRequest must not change the stored counts itself.
    ++counts[title];
    SetEnableNotificationsRequestCount(counts);
}

std::string BaseTemplateGameManager::NotificationText(const std::string& key) const {
    return LocalisationHelper::LocaliseKey(*GetDataManager(), "notifications", key);
}

void BaseTemplateGameManager::RegisterNotificationChannel(Platform::NotificationChannel channel) {
    if (!notificationChannelList) {
        throw InvalidOperationError(
            "RegisterNotificationChannel must be called after this manager is initialised and before the "
            "notification manager is initialised");
    }
    // The keys are replaced by their texts here, so the channel keeps the language that is active
    // at registration.
    channel.name = NotificationText(channel.name);
    channel.description = NotificationText(channel.description);
    notificationChannelList->push_back(std::move(channel));
}

void BaseTemplateGameManager::InitialiseNotificationManager() {
    if (notificationChannelList && !notificationChannelList->empty()) {
        GetGameNotificationsManager()->Initialise(*notificationChannelList);
        // Closes registration, since the list has been handed over. The saved choice is then
        // applied, and the flag set, before the waiting actions run, so that they see the final
        // state.
        notificationChannelList.reset();
        if (NotificationsDisabled()) GetGameNotificationsManager()->SetLocalNotificationsEnabled(false);
        notificationManagerInitialised = true;
        NotificationManagerHasInitialised();
    }
    // Waiting actions run once at most. When no channel was registered the list stays open, and a
    // later call can still initialise.
    NotificationManagerHasInitialised.Clear();
}

void BaseTemplateGameManager::WhenNotificationManagerInitialised(Action action) {
    if (!action) return;
    // An action runs at once when the manager is ready, waits while registration is open, and is
    // otherwise dropped without running.
    if (GetGameNotificationsManager()->Initialised()) {
        action();
    } else if (notificationChannelList) {
        NotificationManagerHasInitialised.Add(std::move(action));
    }
}

void BaseTemplateGameManager::ScheduleNotification(bool reschedule, const std::string& channel,
                                                   std::uint16_t id, const Engine::DateTime& deliveryTime,
                                                   const NotificationContent& content) {
    const auto& clock = Service<Engine::Clock>();
    // The first offset is looked up as if the local time were UTC, and only the second at the real
    // moment. Say the offset rises from 3600 to 7200 at UTC 3600. Local 01:30 is 5400, where the
    // first look finds 7200 and gives -1800; the offset there is 3600, so the result is 1800, or
    // 00:30 UTC.
    const double local = deliveryTime.EpochSeconds();
    // The offset is that of the moment of delivery, which may lie beyond a change of the clocks.
    Schedule(reschedule, channel, id, local - clock.ZoneOffsetAt(local - clock.ZoneOffsetAt(local)), content);
}

void BaseTemplateGameManager::ScheduleNotification(bool reschedule, const std::string& channel,
                                                   std::uint16_t id, double delay,
                                                   const NotificationContent& content) {
    Schedule(reschedule, channel, id, Service<Engine::Clock>().Utc() + delay, content);
}

void BaseTemplateGameManager::ScheduleNotification(bool reschedule, const std::string& channel,
                                                   const std::string& id, double delay,
                                                   const NotificationContent& content) {
    // Only the low 16 bits of the hash are kept, so 0x1234ABCD becomes 0xABCD. Two text ids of one
    // channel that agree in those bits count as the same notification.
    ScheduleNotification(reschedule, channel, static_cast<std::uint16_t>(StableHash(id)), delay, content);
}

void BaseTemplateGameManager::Schedule(bool reschedule, const std::string& channel, std::uint16_t id,
                                       double utc, const NotificationContent& content) {
    // Title and body are translated now, so a later change of language does not reach a
    // notification until it is scheduled again.
    const Platform::LocalNotification notification{.id = NotificationId(channel, id),
                                                   .group = channel,
                                                   .title = NotificationText(content.titleKey),
                                                   .body = NotificationText(content.bodyKey),
                                                   .smallIcon = content.smallIcon,
                                                   .largeIcon = content.largeIcon,
                                                   .deliveryTime = utc};
    GetGameNotificationsManager()->ScheduleNotification(notification)->reschedule = reschedule;
}

void BaseTemplateGameManager::CancelNotification(const std::string& channel, std::uint16_t id) {
    // The id is rebuilt from the same channel and number that were used for scheduling, so nothing
    // has to be remembered between runs.
    GetGameNotificationsManager()->CancelNotification(NotificationId(channel, id));
}

}  // namespace Halvix::Template
