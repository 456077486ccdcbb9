#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/adverts/AdvertisingIdSource.h"
#include "platform/desktop/Replies.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/InstallReferrerSource.h"
#include "platform/device/SystemScreens.h"
#include "platform/device/Vibrator.h"

namespace Platform {

/// Describes the desktop as a phone. Tests set its facts; failing, every question throws.
class DesktopDevice : public DeviceInfo {
public:
    /// The device id is made on first use and kept in the file at `idPath`.
    explicit DesktopDevice(std::string idPath) : idPath(std::move(idPath)) {}

    bool failing = false;
    std::string language = "en";
    std::string country = "US";
    std::string osVersion;
    BatteryStatus battery = BatteryStatus::Unknown;
    float batteryLevel = -1;
    bool internetReachable = true;
    std::set<std::string> installedApplications;

    /// Takes language and country from a name such as "en_GB.UTF-8". "C" and "POSIX" change nothing.
    void SetLocale(const std::string& name);

    std::string Model() const override { return Answer<std::string>("Desktop"); }
    std::string OsVersion() const override { return Answer(osVersion); }
    std::string DeviceId() const override;
    std::string Language() const override { return Answer(language); }
    std::string Country() const override { return Answer(country); }
    BatteryStatus Battery() const override { return Answer(battery); }
    float BatteryLevel() const override { return Answer(batteryLevel); }
    bool InternetReachable() const override { return Answer(internetReachable); }
    bool ApplicationInstalled(const std::string& identifier) const override;

private:
    void CheckWorking() const;
    template <class T>
    T Answer(T fact) const {
        CheckWorking();
        return fact;
    }

    std::string idPath;
    mutable std::string deviceId;
};

/// The game's identity, which on a phone comes from its package.
class DesktopPackage : public ApplicationPackage {
public:
    std::string identifier = "com.halvix.lanes";
    std::string productName = "Halvix Lanes";
    std::string version = "1.0.0";
    std::optional<std::int64_t> versionCode = 1;  ///< With none, asking for it throws.

    std::string Identifier() const override { return identifier; }
    std::string ProductName() const override { return productName; }
    std::string Version() const override { return version; }
    std::int64_t VersionCode() const override { return versionCode.value(); }
};

/// A desktop cannot shake, so this only remembers what it was last asked for.
class DesktopVibrator : public Vibrator {
public:
    bool present = true;
    int count = 0;
    std::vector<int> last;  ///< A duration or a pattern.

    bool Present() const override { return present; }
    void Vibrate(int duration) override { VibratePattern({&duration, 1}); }
    void VibratePattern(std::span<const int> pattern) override;
};

/// A desktop has none of these screens, so this only remembers the requests. Failing, they throw.
class DesktopSystemScreens : public SystemScreens {
public:
    enum class Screen { None, ApplicationSettings, AdvertisingSettings, Share };

    bool failing = false;
    Screen lastScreen = Screen::None;
    ShareRequest lastShare;

    void OpenApplicationSettings() override { Open(Screen::ApplicationSettings); }
    void OpenAdvertisingSettings() override { Open(Screen::AdvertisingSettings); }
    void Share(const ShareRequest& request) override;

private:
    void Open(Screen screen);
};

/// Answers with a placeholder identifier. Failing, it has none.
class DesktopAdvertisingId : public AdvertisingIdSource {
public:
    Replies replies;
    std::string identifier = "00000000-0000-4000-8000-000000000001";
    bool limited = false;

    void Request(Answer answer) override;
};

/// Reports an installation that no campaign led to. Failing, its set-up is refused.
class DesktopInstallReferrer : public InstallReferrerSource {
public:
    Replies replies;
    std::string answer = R"({"ReferrerUrl":"utm_source=desktop&utm_medium=organic","ReferrerClickTime":0,)"
                         R"("AppInstallTime":0,"InstantExperienceLaunched":false})";
    int activations = 0;

    void Activate(Receiver receiver) override;
};

}  // namespace Platform
