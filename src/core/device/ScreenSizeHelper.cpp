/*
 * Converts between pixels and inches by one density, which is the screen's own or derived from an
 * assumed diagonal, and sorts the screen's shape into known ratios.
 */
#include "core/device/ScreenSizeHelper.h"

#include "engine/object/Runtime.h"
#include "engine/window/Screen.h"

namespace Halvix::ScreenSizeHelper {

using Engine::Vector2;

Vector2 ScreenResolution() {
    return Engine::Service<Engine::Screen>().Size();
}

float ScreenDpi() {
    const float dpi = Engine::Service<Engine::Screen>().Dpi();
    // Below 1 the reported density is ignored: 880 by 660 pixels have a diagonal of 1100, and 1100
    // / 5.5 gives 200 dpi.
    return dpi >= 1 ? dpi : ScreenResolution().Magnitude() / DefaultScreenSize;
}

float PhysicalScreenSizeInInches() {
    return ScreenResolution().Magnitude() / ScreenDpi();
}

float ConvertPixelsToInches(float pixels) {
    return pixels / ScreenResolution().Magnitude() * PhysicalScreenSizeInInches();
}

Vector2 ConvertPixelsToInches(Vector2 pixels) {
    return {ConvertPixelsToInches(pixels.x), ConvertPixelsToInches(pixels.y)};
}

float ConvertInchesToPixels(float inches) {
    return ScreenDpi() * inches;
}

Vector2 ConvertInchesToPixels(Vector2 inches) {
    return inches * ScreenDpi();
}

AspectRatio CurrentAspectRatio() {
    const Vector2 size = ScreenResolution();
    // Height over width: 1536 / 2048 is 0.75, 1080 / 1920 is 0.5625 and 1200 / 1920 is 0.625. A
    // portrait screen gives more than 1 and so is Unlisted.
    const float ratio = size.y / size.x;
    const auto wide = static_cast<double>(ratio);
    if (ratio > 0.74f && ratio < 0.76f) return AspectRatio::FourByThree;
    if (wide > 0.5525 && wide < 0.5725) return AspectRatio::SixteenByNine;
    if (wide > 0.615 && ratio < 0.635f) return AspectRatio::SixteenByTen;
    return AspectRatio::Unlisted;
}

}  // namespace Halvix::ScreenSizeHelper
