#pragma once

#include <string>

#include "core/device/EventData.h"
#include "core/utilities/VersionNumber.h"

/// Facts about the device and its screen.
namespace Halvix::DeviceHelper {

/// Inches of diagonal. From here up a device is a tablet.
inline constexpr float MaximumPhoneScreenSize = 6.5f;

/// The facts that go with the first-launch event.
EventData Data();

inline std::string Platform() {
    return "Android";
}
constexpr bool IsAndroid() {
    return true;
}
constexpr bool IsIos() {
    return false;
}
constexpr bool IsIPhoneX() {
    return false;
}

/// The diagonal in inches; 0 when the density is unknown.
float PhysicalScreenSize();
bool IsTablet();

/// Empty, and version 0, when the device does not say.
std::string OsVersionString();
VersionNumber OsVersion();

/// 0 when unknown.
float ScreenDpi();
/// The density at which one layout point is one pixel.
constexpr float PointDpi() {
    return 160;
}

}  // namespace Halvix::DeviceHelper
