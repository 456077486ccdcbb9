/*
 * Reads the device and screen services and derives from them the event facts, the screen's
 * diagonal, the tablet test and the OS version. Nothing is kept here between calls.
 */
#include "core/device/DeviceHelper.h"

#include <limits>

#include "engine/format/Format.h"
#include "engine/object/Runtime.h"
#include "engine/window/Screen.h"
#include "platform/device/DeviceInfo.h"

namespace Halvix {

using Engine::Screen;
using Engine::Service;

std::string TextOf(const EventValue& value) {
    return std::visit([](const auto& held) { return Engine::ToText(held); }, value);
}

EventData DeviceHelper::Data() {
    const auto& device = Service<::Platform::DeviceInfo>();
    const auto& screen = Service<Screen>();
    // The type of each value picks its EventValue kind, so changing one changes what the back ends
    // receive.
    return {
        {"Platform", Platform()},
        {"Model", device.Model()},
        {"BatteryStatus", Engine::EnumName(device.Battery())},
        {"BatteryLevel", device.BatteryLevel()},
        {"ScreenSize", PhysicalScreenSize()},
        {"Tablet", IsTablet()},
        {"ScreenWidth", screen.Width()},
        {"ScreenHeight", screen.Height()},
        {"ScreenSafeWidth", screen.SafeArea().width},
        {"ScreenSafeHeight", screen.SafeArea().height},
    };
}

float DeviceHelper::PhysicalScreenSize() {
    const float dpi = ScreenDpi();
    // Negated so that NaN is caught along with zero and negative densities; the 0 then makes
    // IsTablet() false. At 320 dpi, 1920 by 1440 pixels are 6 by 4.5 inches, a diagonal of 7.5 and
    // so a tablet.
    if (!(dpi > std::numeric_limits<float>::denorm_min())) return 0;
    return (Service<Screen>().Size() / dpi).Magnitude();
}

bool DeviceHelper::IsTablet() {
    return PhysicalScreenSize() >= MaximumPhoneScreenSize;
}

std::string DeviceHelper::OsVersionString() {
    try {
        return Service<::Platform::DeviceInfo>().OsVersion();
    } catch (const std::exception&) {
        return {};
    }
}

VersionNumber DeviceHelper::OsVersion() {
    // A text that does not parse gives the default VersionNumber.
    return VersionNumber::TryParse(OsVersionString()).value_or(VersionNumber());
}

float DeviceHelper::ScreenDpi() {
    return Service<Screen>().Dpi();
}

}  // namespace Halvix
