#pragma once

#include <map>
#include <vector>

#include "platform/notifications/NotificationCentre.h"

namespace Platform {

/// Nothing runs on the desktop once the game has closed, so this only remembers what is scheduled.
class DesktopNotificationCentre : public NotificationCentre {
public:
    std::vector<NotificationChannel> channels;
    std::map<int, LocalNotification> scheduled;

    void RegisterChannel(const NotificationChannel& channel) override {
        std::erase_if(channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
        channels.push_back(channel);
    }
    void Schedule(const LocalNotification& notification) override {
        scheduled[notification.id] = notification;
    }
    void Cancel(int id) override { scheduled.erase(id); }
    void CancelAll() override { scheduled.clear(); }
};

}  // namespace Platform
