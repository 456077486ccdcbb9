#pragma once

#include <string>
#include <vector>

#include "platform/desktop/Replies.h"
#include "platform/device/Links.h"

namespace Platform {

/// Hands web and mail links to a program of the desktop, as its one argument and with no shell between.
class DesktopUrlOpener : public UrlOpener {
public:
    /// With no program, links are only remembered.
    explicit DesktopUrlOpener(std::string program) : program(std::move(program)) {}

    std::string lastUrl;

    void Open(const std::string& url) override;

private:
    std::string program;
    std::vector<int> children;  ///< Openers that have not been seen to end.
};

/// On the desktop the launch link is the game's argument.
class DesktopLaunchLinks : public LaunchLinks {
public:
    Replies replies;
    std::string launchLink;

    std::string LaunchLink() const override { return launchLink; }
    /// As if the player had followed a link while the game was running.
    void Follow(const std::string& link);
};

}  // namespace Platform
