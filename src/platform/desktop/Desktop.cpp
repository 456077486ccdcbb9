#include "platform/desktop/Desktop.h"

#include <cstdlib>

#include "engine/object/Runtime.h"

namespace Platform {
namespace {

std::string FileIn(const std::string& folder, const std::string& name) {
    // An empty folder gives an empty path, not "/store.json", and AnalyticsJournal writes nothing
    // when its path is empty.
    return folder.empty() ? "" : folder + "/" + name;
}

}  // namespace

DesktopOptions DesktopOptions::FromEnvironment() {
    DesktopOptions options;
    options.urlProgram = "xdg-open";
    // LC_ALL comes second so that it wins: LANG=en_GB.UTF-8 with LC_ALL=fr_FR.UTF-8 gives
    // fr_FR.UTF-8. A variable that is unset or empty leaves the locale as it was.
    for (const char* variable : {"LANG", "LC_ALL"}) {
        if (const char* value = std::getenv(variable); value && *value) options.locale = value;
    }
    return options;
}

Desktop::Desktop(const std::string& dataFolder, const DesktopOptions& options)
    : device(FileIn(dataFolder, "device-id")),
      urlOpener(options.urlProgram),
      store(FileIn(dataFolder, "store.json")),
      journal(FileIn(dataFolder, "analytics.jsonl")),
      remoteConfiguration(FileIn(dataFolder, "remote-config.json")) {
    device.SetLocale(options.locale);
    launchLinks.launchLink = options.launchLink;
}

Desktop& InstallDesktop(Engine::Runtime& runtime, const DesktopOptions& options) {
    const auto desktop = std::make_shared<Desktop>(runtime.DataFolder(), options);
    runtime.Provide<Desktop>(desktop);
    // This pointer and those below point at a member but share ownership of the whole Desktop, so
    // holding one interface also keeps alive the journal and configuration that its neighbours
    // use.
    runtime.Provide<DeviceInfo>({desktop, &desktop->device});
    runtime.Provide<ApplicationPackage>({desktop, &desktop->package});
    runtime.Provide<Vibrator>({desktop, &desktop->vibrator});
    runtime.Provide<SystemScreens>({desktop, &desktop->systemScreens});
    runtime.Provide<UrlOpener>({desktop, &desktop->urlOpener});
    runtime.Provide<LaunchLinks>({desktop, &desktop->launchLinks});
    runtime.Provide<Keyboard>({desktop, &desktop->keyboard});
    runtime.Provide<RatePrompt>({desktop, &desktop->ratePrompt});
    runtime.Provide<NotificationCentre>({desktop, &desktop->notifications});
    runtime.Provide<InstallReferrerSource>({desktop, &desktop->installReferrer});
    runtime.Provide<AdvertisingIdSource>({desktop, &desktop->advertisingId});
    runtime.Provide<AdvertMediation>({desktop, &desktop->adverts});
    runtime.Provide<Purchasing>({desktop, &desktop->store});
    runtime.Provide<SocialNetwork>({desktop, &desktop->socialNetwork});
    runtime.Provide<RemoteConfiguration>({desktop, &desktop->remoteConfiguration});
    runtime.Provide<MobileBackEnd>({desktop, &desktop->backEnd});
    runtime.Provide<CrashReporter>({desktop, &desktop->crashReporter});
    runtime.Provide<GameplayAnalytics>({desktop, &desktop->gameplayAnalytics});
    runtime.Provide<Attribution>({desktop, &desktop->attribution});
    return *desktop;
}

}  // namespace Platform
