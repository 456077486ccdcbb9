#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// Something to hand to another application.
struct ShareRequest {
    std::string contentType;
    std::string subject;
    std::string body;
    std::vector<std::string> attachmentUrls;
    /// With a title, the player chooses the application.
    std::optional<std::string> chooserTitle;
};

/// The operating system's own screens that the game can send the player to.
class SystemScreens {
public:
    virtual ~SystemScreens() = default;

    virtual void OpenApplicationSettings() = 0;
    virtual void OpenAdvertisingSettings() = 0;
    virtual void Share(const ShareRequest& request) = 0;
};

}  // namespace Platform
