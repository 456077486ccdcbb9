/*
 * Checks the small device services against a device, vibrator, package and set of system screens
 * that each test sets up. Much of it concerns what happens when the device gives an odd answer or
 * none, and whether an answer is remembered. Restart separates cases that must not see what an
 * earlier one left behind.
 */
#include "data/files/SystemPath.h"
#include "services/device/ApplicationInfo.h"
#include "services/device/DeviceSettings.h"
#include "services/device/HapticFeedback.h"
#include "services/device/Locale.h"
#include "services/device/SocialSharingHelper.h"
#include "support/platform/PlatformTest.h"

namespace Halvix {
namespace {

using testing::ElementsAre;
using DeviceServicesTest = Platform::PlatformTest;

TEST_F(DeviceServicesTest, TheLocaleDecidesThePrivacyLawAndTheCulture) {
    const struct {
        const char* locale;
        const char* code;
        const char* culture;
        bool gdpr, eu, ccpa;
    } cases[] = {
        {"en_gb.UTF-8", "en-GB", "en-GB", true, false, false},
        {"nb_NO", "nb-NO", "nb-NO", true, false, false},
        {"de_DE@euro", "de-DE", "de-DE", true, true, false},
        {"fr_CH", "fr-CH", "fr-CH", false, false, false},
        {"C.UTF-8", "en-US", "en-US", false, false, true},
        {"fr", "fr-", "en-US", false, false, false},
        {"zz_UK", "zz-UK", "en-US", false, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.locale);
        // Keeps anything remembered from the locale before from answering for this one.
        Restart();
        StandIns().device.SetLocale(each.locale);
        EXPECT_EQ(Locale::LanguageCode(), each.code);
        EXPECT_EQ(Locale::CultureInfo().Name(), each.culture);
        EXPECT_EQ(Locale::GdprRegion(), each.gdpr);
        EXPECT_EQ(Locale::EuRegion(), each.eu);
        EXPECT_EQ(Locale::CcpaRegion(), each.ccpa);
    }
    EXPECT_TRUE(Locale::IsGdprRegion("de"));
}

TEST_F(DeviceServicesTest, AFailingDeviceIsAmericanAndAChosenLanguageWins) {
    StandIns().device.SetLocale("de_DE");
    StandIns().device.failing = true;
    EXPECT_EQ(Locale::Identifier(), "en_US");
    // The American answer is not remembered: once the device works again, its own locale is used.
    StandIns().device.failing = false;
    EXPECT_EQ(Locale::CultureInfo().Name(), "de-DE");
    Locale::SetLanguage("fr");
    // Only the language is replaced. The region stays that of the device, and so does the culture.
    EXPECT_EQ(Locale::Identifier(), "fr_DE");
    EXPECT_EQ(Locale::CultureInfo().Name(), "de-DE");
}

TEST_F(DeviceServicesTest, VibratesOnlyWhenEnabledAndAble) {
    using namespace HapticFeedback;
    auto& vibrator = StandIns().vibrator;
    ImpactVibrate(ImpactStyle::Heavy);
    EXPECT_THAT(vibrator.last, ElementsAre(25));
    NotificationVibrate(NotificationType::Warning);
    EXPECT_THAT(vibrator.last, ElementsAre(0, 25, 175, 25));
    EXPECT_THROW(ImpactVibrate(ImpactStyle{3}), Engine::NotImplementedError);

    SetEnabled(false);
    // The same invalid style that threw above passes quietly here, because the switch is looked at
    // before the style.
    ImpactVibrate(ImpactStyle{3});
    SetEnabled(true);
    vibrator.present = false;
    SelectionVibrate();
    // Only the first two calls reached the vibrator: one was stopped by the switch and one by the
    // missing hardware.
    EXPECT_EQ(vibrator.count, 2);
}

TEST_F(DeviceServicesTest, TheBuildNumberIsTheLowHalfOfTheVersionCodeAndIsReadOnce) {
    // The high half of the code is set to 1 and the low 32 bits to 7, and only the 7 may appear.
    StandIns().package.versionCode = (std::int64_t{1} << 32) + 7;
    EXPECT_EQ(ApplicationInfo::BuildNumberSuffix(), ".7");
    Restart();
    StandIns().package.versionCode.reset();
    EXPECT_EQ(ApplicationInfo::BuildNumberSuffix(), "");
    StandIns().package.versionCode = 1;
    // The missing code was remembered as an empty text, so the 1 that is set afterwards goes
    // unnoticed until a restart.
    EXPECT_EQ(ApplicationInfo::BuildNumber(), "");
}

TEST_F(DeviceServicesTest, OpensTheSystemsScreens) {
    auto& screens = StandIns().systemScreens;
    SocialSharingHelper::ShareImage("body", "subject", SystemPath("/a/b.png"));
    EXPECT_THAT(screens.lastShare.attachmentUrls, ElementsAre("file:///a/b.png"));
    EXPECT_EQ(screens.lastShare.chooserTitle, "Select app to share with");

    DeviceSettings::OpenSettings(DeviceSettings::Category::Advertising);
    EXPECT_EQ(screens.lastScreen, Platform::DesktopSystemScreens::Screen::AdvertisingSettings);
    screens.failing = true;
    // A screen that cannot be opened is no error for the caller.
    EXPECT_NO_THROW(DeviceSettings::OpenSettings(DeviceSettings::Category::Application));
}

}  // namespace
}  // namespace Halvix
