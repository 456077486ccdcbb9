#include "platform/desktop/device/DesktopLinks.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace Platform {

void DesktopUrlOpener::Open(const std::string& url) {
    lastUrl = url;
    // Some links come from a server. Anything else could name a local file or be read as an option.
    const bool external =
        url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (program.empty() || !external) return;

    std::erase_if(children, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    const std::array<char*, 3> arguments{program.data(), lastUrl.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0) {
        children.push_back(child);
    }
}

void DesktopLaunchLinks::Follow(const std::string& link) {
    replies.Send([this, link] { LinkActivated(link); });
}

}  // namespace Platform
