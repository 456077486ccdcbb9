#pragma once

#include "core/Vocabulary.h"
#include "engine/maths/Curve.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace Halvix {

/// A scaler that can take a usual resolution, turned to match the screen, each time that it is enabled.
class HalvixCanvasScaler : public Engine::CanvasScaler {
public:
    enum class Mode { Default, Auto1080p, Auto1440p };

    static void Describe(Engine::Type<HalvixCanvasScaler>& type);

    void HandleEnabled() override;

private:
    Mode mode = Mode::Default;
};

/// A scaler that also heeds how large the screen really is. A subclass gives the defaults.
class VeskCanvasScaler : public Engine::CanvasScaler {
public:
    /// Sizes are diagonals in inches. At the reference size the multiplier is 1.
    struct ScaleValues {
        float minScreenSize;
        float scaleMultiplierForMinScreenSize;
        float maxScreenSize;
        float scaleMultiplierForMaxScreenSize;
        float referenceScreenSize;
    };

    static void Describe(Engine::Type<VeskCanvasScaler>& type);

    static Vector2 ScreenResolution();
    static float PhysicalScreenSizeInInches();

    void HandleCreated() override;

protected:
    virtual ScaleValues DefaultScaleValues() const = 0;
    virtual Vector2 DefaultReferenceResolution() const = 0;

    float ScaleWithScreenSize(Vector2 screenSize) const override;

private:
    bool adjustScaleFromPhysicalScreenSize = true;
    bool setupWithDefaultValuesOnCreation = true;
    Engine::Curve scaleScreenSizeCurve;
};

}  // namespace Halvix
