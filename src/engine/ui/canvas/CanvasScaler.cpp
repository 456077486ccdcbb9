/*
 * Turns a screen size, or a fixed number, into the scale factor of the canvas on the same object.
 * Apply pushes the current settings into the canvas it is given, going through the virtual
 * ScaleWithScreenSize in that mode. Enabling refits the canvas at once, and disabling puts its
 * scale back to 1.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/ui/canvas/Canvas.h"

namespace Engine {

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Base<UiBehaviour>()
        .Field("scaleMode", &CanvasScaler::scaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchMode", &CanvasScaler::matchMode)
        .Field("match", &CanvasScaler::match)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    const float across = screenSize.x / referenceResolution.x, up = screenSize.y / referenceResolution.y;
    switch (matchMode) {
        case ScreenMatchMode::Expand: return std::min(across, up);
        case ScreenMatchMode::Shrink: return std::max(across, up);
        // Blending logarithms treats doubling and halving as equals: ratios 2 and 0.5 with match
        // 0.5 give 1, where a plain average gives 1.25.
        default: return std::exp2(Maths::Lerp(std::log2(across), std::log2(up), match));
    }
}

void CanvasScaler::Apply(Canvas& canvas) {
    canvas.SetReferencePixelsPerUnit(referencePixelsPerUnit);
    // A world canvas takes the pixels per unit but keeps its scale factor.
    if (canvas.Mode() == CanvasMode::World) return;
    canvas.SetScaleFactor(scaleMode == CanvasScaleMode::ScaleWithScreenSize
                              ? ScaleWithScreenSize(canvas.PixelRectangle().Size())
                              : scaleFactor);
}

void CanvasScaler::HandleEnabled() {
    if (Canvas* canvas = GetRectTransform().parts.canvas) canvas->Fit();
}

void CanvasScaler::HandleDisabled() {
    Canvas* canvas = GetRectTransform().parts.canvas;
    // The scale is reset only when the scaler alone is switched off, not when its whole object
    // goes inactive.
    if (!canvas || !GetSceneObject()->ActiveInHierarchy()) return;
    canvas->SetScaleFactor(1);
}

}  // namespace Engine
