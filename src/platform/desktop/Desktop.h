#pragma once

#include <string>

#include "platform/desktop/adverts/DesktopAdverts.h"
#include "platform/desktop/analytics/DesktopAnalytics.h"
#include "platform/desktop/analytics/DesktopRemoteConfiguration.h"
#include "platform/desktop/device/DesktopDevice.h"
#include "platform/desktop/device/DesktopLinks.h"
#include "platform/desktop/device/DesktopNotificationCentre.h"
#include "platform/desktop/device/DesktopPrompts.h"
#include "platform/desktop/social/DesktopSocialNetwork.h"
#include "platform/desktop/store/DesktopStore.h"

namespace Engine {
class Runtime;
}

namespace Platform {

/// The defaults suit a test: an English device in the United States that starts no other program.
struct DesktopOptions {
    std::string locale;      ///< Such as "en_GB.UTF-8".
    std::string urlProgram;  ///< Opens links.
    std::string launchLink;

    /// The user's locale and the desktop's own link opener.
    static DesktopOptions FromEnvironment();
};

/// The stand-ins for every phone service and SDK. They let a person play the whole game, and nothing leaves
/// the machine. Their files are in the data folder; without one, they keep none.
struct Desktop {
    Desktop(const std::string& dataFolder, const DesktopOptions& options);
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    DesktopDevice device;
    DesktopPackage package;
    DesktopVibrator vibrator;
    DesktopSystemScreens systemScreens;
    DesktopUrlOpener urlOpener;
    DesktopLaunchLinks launchLinks;
    DesktopKeyboard keyboard;
    DesktopRatePrompt ratePrompt;
    DesktopNotificationCentre notifications;
    DesktopInstallReferrer installReferrer;
    DesktopAdvertisingId advertisingId;
    DesktopAdverts adverts;
    DesktopStore store;
    DesktopSocialNetwork socialNetwork;
    AnalyticsJournal journal;
    DesktopRemoteConfiguration remoteConfiguration;
    DesktopBackEnd backEnd{journal};
    DesktopCrashReporter crashReporter{journal};
    DesktopGameplayAnalytics gameplayAnalytics{journal, remoteConfiguration};
    DesktopAttribution attribution{journal};
};

/// Provides every platform interface to the runtime. `Service<Desktop>()` gives the stand-ins later.
Desktop& InstallDesktop(Engine::Runtime& runtime, const DesktopOptions& options = {});

}  // namespace Platform
