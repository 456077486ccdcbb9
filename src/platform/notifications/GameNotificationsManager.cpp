/*
 * Keeps a list of pending notifications and passes them to the NotificationCentre, which can show
 * them while the game is away. Without mode.queue each goes over as it is scheduled; with it, they
 * wait for HandOver on a pause or on quitting. HandOver sends the whole list again, which makes no
 * duplicates because the centre replaces by id.
 */
#include "platform/notifications/GameNotificationsManager.h"

#include "engine/object/Clock.h"
#include "engine/object/Runtime.h"

namespace Platform {
namespace {

NotificationCentre& Centre() {
    return Engine::Service<NotificationCentre>();
}

}  // namespace

void GameNotificationsManager::Initialise(const std::vector<NotificationChannel>& channels) {
    if (initialised) throw Engine::InvalidOperationError("Notifications are already initialised");
    initialised = true;
    // Ahead of every pause hook, so that what the game schedules on its return is not cleared with the rest.
    Engine::Runtime::Current().PauseHasChanged.Add(this, [this](bool paused) {
        if (!paused && mode.clearOnForegrounding) Clear();
    });
    for (const NotificationChannel& channel : channels) Centre().RegisterChannel(channel);
}

void GameNotificationsManager::SetLocalNotificationsEnabled(bool value) {
    notificationsEnabled = value;
    if (!value) Centre().CancelAll();
    // Notifications scheduled while this was off were only listed, so they go over now. With a
    // queue they wait for the next pause.
    if (value && !mode.queue) HandOver();
}

Engine::Ref<PendingNotification> GameNotificationsManager::ScheduleNotification(
    const LocalNotification& notification) {
    if (!initialised) throw Engine::InvalidOperationError("Notifications have not been initialised");
    CancelNotification(notification.id);
    if (notificationsEnabled && !mode.queue) Centre().Schedule(notification);
    return pending.emplace_back(Engine::New<PendingNotification>(notification));
}

void GameNotificationsManager::CancelNotification(int id) {
    std::erase_if(pending, [id](const auto& entry) { return entry->notification.id == id; });
    Centre().Cancel(id);
}

void GameNotificationsManager::HandleApplicationPause(bool paused) {
    if (paused) HandOver();
}

void GameNotificationsManager::Clear() {
    // Only this run's are cleared: what an earlier run scheduled could not be scheduled again.
    for (const auto& entry : pending) Centre().Cancel(entry->notification.id);
    // An entry survives only if both the mode and its own flag ask for it. Survivors were
    // cancelled above too, so without a queue they are scheduled again at once.
    std::erase_if(pending,
                  [this](const auto& entry) { return !(mode.rescheduleAfterClearing && entry->reschedule); });
    if (!mode.queue) HandOver();
}

void GameNotificationsManager::HandOver() {
    // This comes before the check, so entries that have fallen due leave the list even while
    // notifications are off.
    DropDelivered();
    if (!notificationsEnabled) return;
    for (const auto& entry : pending) Centre().Schedule(entry->notification);
}

void GameNotificationsManager::DropDelivered() {
    const double now = Engine::Service<Engine::Clock>().Utc();
    std::erase_if(pending, [now](const auto& entry) { return entry->notification.deliveryTime <= now; });
}

}  // namespace Platform
