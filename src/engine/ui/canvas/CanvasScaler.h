#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Engine {

class Canvas;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// What gives when the screen has another shape than the reference resolution.
enum class ScreenMatchMode {
    MatchWidthOrHeight,
    Expand,  ///< The canvas is never smaller than the reference.
    Shrink,  ///< The canvas is never larger than the reference.
};

/// Sets the scale of the root canvas beside it, so that a screen made for one resolution fits every other.
/// Its settings are read every frame.
class CanvasScaler : public UiBehaviour {
public:
    static void Describe(Type<CanvasScaler>& type);

    void Apply(Canvas& canvas);
    /// The scale factor that the match mode gives on a screen of this size.
    float ScaleFactorFor(Vector2 screenSize) const;

    void HandleEnabled() override;
    void HandleDisabled() override;

    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode matchMode = ScreenMatchMode::Expand;
    float match = 0;        ///< From 0, the width, to 1, the height.
    float scaleFactor = 1;  ///< For a constant pixel size.
    float referencePixelsPerUnit = 100;

protected:
    /// The step that gives the scale factor in the mode ScaleWithScreenSize.
    virtual float ScaleWithScreenSize(Vector2 screenSize) const { return ScaleFactorFor(screenSize); }
};

}  // namespace Engine
