#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/Replies.h"
#include "platform/social/SocialNetwork.h"

namespace Platform {

/// A social network with one local member, who has no friends until a test gives them some. Failing, logins
/// and requests end in an error.
class DesktopSocialNetwork : public SocialNetwork {
public:
    DesktopSocialNetwork();

    Replies replies;
    std::map<std::string, SocialResult> graph;  ///< The answers, by path.

    // What the game has asked for.
    std::vector<std::string> permissions;
    std::optional<bool> advertiserTracking;
    std::vector<std::string> dataProcessingOptions;

    void Initialise(std::function<void()> onInitialised) override;
    bool Initialised() const override { return initialised; }
    void LogIn(const std::vector<std::string>& readPermissions, Answer answer) override;
    bool LoggedIn() const override { return loggedIn; }
    std::string AccessToken() const override { return loggedIn ? "placeholder" : ""; }
    void GraphGet(const std::string& path, Answer answer) override;
    void FetchDeferredAppLink(Answer answer) override { GraphGet("/app_link", std::move(answer)); }
    void SetAdvertiserTrackingEnabled(bool enabled) override { advertiserTracking = enabled; }
    void SetDataProcessingOptions(const std::vector<std::string>& options, int, int) override {
        dataProcessingOptions = options;
    }

private:
    bool initialised = false;
    bool loggedIn = false;
};

}  // namespace Platform
