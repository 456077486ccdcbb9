#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

enum class NotificationStyle { None, NoSound, Default, Popup };
enum class NotificationPrivacy { Secret, Private, Public };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationStyle style = NotificationStyle::Popup;
    bool showsBadge = true;
    bool showLights = false;
    bool vibrates = true;
    bool highPriority = false;
    NotificationPrivacy privacy = NotificationPrivacy::Public;
    std::vector<std::int64_t> vibrationPattern;
};

struct LocalNotification {
    int id = 0;
    std::string group;  ///< The id of its channel.
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    double deliveryTime = 0;  ///< In seconds since 1970, UTC.
};

/// The part of the operating system that shows notifications while the game is not running.
class NotificationCentre {
public:
    virtual ~NotificationCentre() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces any scheduled notification with the same id.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace Platform
