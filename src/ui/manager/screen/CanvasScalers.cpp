/*
 * Both scalers fill in the framework scaler's settings and leave the rest of the scaling to it.
 * One overwrites its mode and reference resolution on each enable, unless its own mode is Default.
 * The other takes defaults from its subclass once, at creation, and later multiplies the
 * framework's scale factor by a curve over the physical screen size.
 */
#include "ui/manager/screen/CanvasScalers.h"

#include "core/device/ScreenSizeHelper.h"
#include "ui/manager/layout/OrientationLayouts.h"

namespace Halvix {

void HalvixCanvasScaler::Describe(Engine::Type<HalvixCanvasScaler>& type) {
    type.Base<CanvasScaler>().Field("mode", &HalvixCanvasScaler::mode);
}

void HalvixCanvasScaler::HandleEnabled() {
    if (mode != Mode::Default) {
        const Vector2 wide = mode == Mode::Auto1080p ? Vector2(1920, 1080) : Vector2(2560, 1440);
        scaleMode = Engine::CanvasScaleMode::ScaleWithScreenSize;
        matchMode = Engine::ScreenMatchMode::Expand;
        // A portrait screen swaps the sides, so Auto1080p asks for 1080 by 1920 there. The fields
        // are set before the base call, which would otherwise run with the old values.
        referenceResolution = ScreenIsLandscape() ? wide : Vector2(wide.y, wide.x);
    }
    CanvasScaler::HandleEnabled();
}

void VeskCanvasScaler::Describe(Engine::Type<VeskCanvasScaler>& type) {
    type.Base<CanvasScaler>()
        .Field("adjustScaleFromPhysicalScreenSize", &VeskCanvasScaler::adjustScaleFromPhysicalScreenSize)
        .Field("setupWithDefaultValuesOnCreation", &VeskCanvasScaler::setupWithDefaultValuesOnCreation)
        .Field("scaleScreenSizeCurve", &VeskCanvasScaler::scaleScreenSizeCurve);
}

Vector2 VeskCanvasScaler::ScreenResolution() {
    return ScreenSizeHelper::ScreenResolution();
}

float VeskCanvasScaler::PhysicalScreenSizeInInches() {
    return ScreenSizeHelper::PhysicalScreenSizeInInches();
}

void VeskCanvasScaler::HandleCreated() {
    CanvasScaler::HandleCreated();
    if (!setupWithDefaultValuesOnCreation) return;
    const ScaleValues values = DefaultScaleValues();
    scaleMode = Engine::CanvasScaleMode::ScaleWithScreenSize;
    scaleScreenSizeCurve.keys = {{values.minScreenSize, values.scaleMultiplierForMinScreenSize},
                                 {values.referenceScreenSize, 1},
                                 {values.maxScreenSize, values.scaleMultiplierForMaxScreenSize}};
    referenceResolution = DefaultReferenceResolution();
}

float VeskCanvasScaler::ScaleWithScreenSize(Vector2 screenSize) const {
    if (!adjustScaleFromPhysicalScreenSize) return CanvasScaler::ScaleWithScreenSize(screenSize);
    // The argument counts only with the adjustment off; here the resolution comes from
    // ScreenResolution(). A factor of 1.5 and a curve value of 0.8 give 1.2.
    return ScaleFactorFor(ScreenResolution()) * scaleScreenSizeCurve.Evaluate(PhysicalScreenSizeInInches());
}

}  // namespace Halvix
