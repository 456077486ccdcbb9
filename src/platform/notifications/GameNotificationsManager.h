#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/notifications/NotificationCentre.h"

namespace Platform {

/// A notification that has been scheduled and is not yet due.
struct PendingNotification : Engine::Object {
    explicit PendingNotification(LocalNotification notification) : notification(std::move(notification)) {}

    LocalNotification notification;
    bool reschedule = false;  ///< It outlasts the clearing on a return to the foreground.
};

/// Schedules local notifications with the NotificationCentre, around the game's comings and goings.
class GameNotificationsManager : public Engine::Component {
public:
    struct OperatingMode {
        bool queue = false;  ///< Hold notifications back until the game is left, so that none shows over it.
        bool clearOnForegrounding = false;
        bool rescheduleAfterClearing = false;
    };

    OperatingMode mode;

    /// Only once, and before anything is scheduled.
    void Initialise(const std::vector<NotificationChannel>& channels);
    bool Initialised() const { return initialised; }

    /// While this is off, nothing reaches the device.
    bool LocalNotificationsEnabled() const { return notificationsEnabled; }
    void SetLocalNotificationsEnabled(bool value);

    /// Replaces any pending notification with the same id.
    Engine::Ref<PendingNotification> ScheduleNotification(const LocalNotification& notification);
    void CancelNotification(int id);
    const std::vector<Engine::Ref<PendingNotification>>& PendingNotifications() const { return pending; }

    void HandleApplicationPause(bool paused) override;
    void HandleApplicationQuit() override { HandOver(); }

private:
    void Clear();
    void HandOver();
    void DropDelivered();

    std::vector<Engine::Ref<PendingNotification>> pending;
    bool initialised = false;
    bool notificationsEnabled = true;
};

}  // namespace Platform
