#pragma once

#include <functional>
#include <string>

namespace Platform {

/// Asks the application store where this installation came from.
class InstallReferrerSource {
public:
    /// The answers, each on the main thread and on a later frame.
    struct Receiver {
        std::function<void(const std::string&)> onSetup;  ///< A decimal code; "0" is success.
        /// A JSON object: ReferrerUrl, ReferrerClickTime, AppInstallTime, InstantExperienceLaunched.
        std::function<void(const std::string&)> onGet;
        std::function<void(const std::string&)> onDisconnect;
        std::function<void(const std::string&)> onError;
    };

    virtual ~InstallReferrerSource() = default;

    virtual void Activate(Receiver receiver) = 0;
};

}  // namespace Platform
