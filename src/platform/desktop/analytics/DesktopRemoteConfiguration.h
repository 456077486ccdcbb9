#pragma once

#include <map>
#include <string>

#include "platform/analytics/GameplayAnalytics.h"
#include "platform/desktop/Replies.h"

namespace Platform {

/// Remote configuration from a local JSON file. Without the file it is ready and empty; failing, it never
/// becomes ready.
class DesktopRemoteConfiguration : public RemoteConfiguration {
public:
    explicit DesktopRemoteConfiguration(std::string path) : path(std::move(path)) {}

    Replies replies;

    /// Reads the file and signals, on a later frame.
    void Fetch();

    bool Ready() const override { return ready; }
    std::string Content() const override { return content; }
    std::optional<std::string> Value(const std::string& key) const override;

    const std::string& Path() const { return path; }

private:
    void Read();

    std::string path;
    bool ready = false;
    std::string content;
    std::map<std::string, std::string> values;
};

}  // namespace Platform
