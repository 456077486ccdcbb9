#include "core/device/DeviceHelper.h"
#include "core/device/EmailHelper.h"
#include "core/device/ScreenSizeHelper.h"
#include "engine/window/Screen.h"
#include "support/platform/PlatformTest.h"

namespace Halvix {
namespace {

using DeviceHelpersTest = Platform::PlatformTest;

Engine::Screen& TheScreen() {
    return Engine::Service<Engine::Screen>();
}

TEST_F(DeviceHelpersTest, AnUnknownDensityIsAPhonesForLayoutButNotForReports) {
    TheScreen().SetSize(390, 520);
    // With a density of 0 the layout helper still answers 5.5 inches, whereas the reporting helper
    // answers 0.
    TheScreen().SetDpi(0);
    EXPECT_FLOAT_EQ(ScreenSizeHelper::PhysicalScreenSizeInInches(), 5.5f);
    EXPECT_EQ(DeviceHelper::PhysicalScreenSize(), 0);

    // The diagonal is 650 pixels, which at 100 DPI is 6.5 inches, so the tablet limit is
    // inclusive.
    TheScreen().SetSize(250, 600);
    TheScreen().SetDpi(100);
    EXPECT_TRUE(DeviceHelper::IsTablet()) << "Exactly 6.5 inches";
    EXPECT_FLOAT_EQ(ScreenSizeHelper::ConvertPixelsToInches(50), 0.5f);
    EXPECT_FLOAT_EQ(ScreenSizeHelper::ConvertInchesToPixels(Engine::Vector2(1, 2)).y, 200);
}

TEST_F(DeviceHelpersTest, ListsOnlyLandscapeAspectRatios) {
    using enum ScreenSizeHelper::AspectRatio;
    for (const auto& [width, height, expected] : {std::tuple{2048, 1536, FourByThree},
                                                  {1920, 1080, SixteenByNine},
                                                  {1920, 1200, SixteenByTen},
                                                  {1080, 1920, Unlisted}}) {
        TheScreen().SetSize(width, height);
        EXPECT_EQ(ScreenSizeHelper::CurrentAspectRatio(), expected) << width << " by " << height;
    }
}

TEST_F(DeviceHelpersTest, ReportsTheDevicesFactsInOrderAndByKind) {
    TheScreen().SetSize(300, 400);
    TheScreen().SetDpi(100);
    TheScreen().SetSafeArea({0, 0, 300, 380});
    StandIns().device.battery = Platform::BatteryStatus::NotCharging;
    // Screen sizes are ints and safe-area sizes floats, so the literal types matter here. The 300
    // by 400 diagonal is 500 pixels, or 5.0 inches at 100 DPI, below the tablet limit.
    const EventData expected{
        {"Platform", "Android"},     {"Model", "Desktop"},  {"BatteryStatus", "NotCharging"},
        {"BatteryLevel", -1.0f},     {"ScreenSize", 5.0f},  {"Tablet", false},
        {"ScreenWidth", 300},        {"ScreenHeight", 400}, {"ScreenSafeWidth", 300.0f},
        {"ScreenSafeHeight", 380.0f}};
    EXPECT_EQ(DeviceHelper::Data(), expected);

    StandIns().device.osVersion = "8.1";
    EXPECT_EQ(DeviceHelper::OsVersion(), VersionNumber::TryParse("8.1"));
    // A failing device yields the default version instead of an exception.
    StandIns().device.failing = true;
    EXPECT_EQ(DeviceHelper::OsVersion(), VersionNumber());
}

TEST_F(DeviceHelpersTest, SendsEmailOnlyToAPlausibleAddress) {
    // Text is needed on both sides of the @ and a trailing dot is refused, yet "a@b" below passes
    // without a dot. No refused address may reach the opener.
    for (const char* address : {"", "   ", "a@", "@b", "a@b.", "ab"}) {
        EXPECT_FALSE(EmailHelper::SendEmail(address, "", "")) << address;
    }
    EXPECT_EQ(StandIns().urlOpener.lastUrl, "");
    EXPECT_TRUE(EmailHelper::SendEmail(" a@b ", "Hi there (1+1)", "é&\n"));
    // The address is trimmed, and the text is percent-encoded byte by byte in lower-case hex: é is
    // two UTF-8 bytes, hence %c3%a9, while parentheses stay as they are.
    EXPECT_EQ(StandIns().urlOpener.lastUrl, "mailto:a@b?subject=Hi%20there%20(1%2b1)&body=%c3%a9%26%0a");
}

}  // namespace
}  // namespace Halvix
