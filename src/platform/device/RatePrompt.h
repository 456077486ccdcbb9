#pragma once

#include <string>

namespace Platform {

struct RatePromptSettings {
    std::string applicationIdentifier;  ///< Whose store page the rate button leads to.

    // When the prompt may show of its own accord.
    int minimumLaunches = 0;
    int minimumCustomEvents = 0;
    double secondsAfterInstall = 0;
    double secondsAfterLaunch = 0;
    double postponeSeconds = 0;
    bool requireInternet = false;

    bool debugMode = false;
    bool useInAppReview = false;

    std::string title;
    std::string message;
    std::string rateButton;
    std::string postponeButton;
    std::string rejectButton;  ///< Left out when empty.
};

/// The dialog that asks the player to rate the game in the store.
class RatePrompt {
public:
    virtual ~RatePrompt() = default;

    virtual void Configure(const RatePromptSettings& settings) = 0;
    /// Shows the prompt whatever its conditions say.
    virtual void ForceShow() = 0;
};

}  // namespace Platform
