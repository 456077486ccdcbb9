#pragma once

#include <optional>

#include "engine/maths/Rect.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The surface that the game is shown on, in pixels from its bottom left. A runtime service: the window
/// keeps it up to date, and without a window it is whatever a test sets.
class Screen {
public:
    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Rect Area() const { return {{}, Size()}; }
    void SetSize(int newWidth, int newHeight);

    /// Until it is set, the density of a hand-sized phone with this many pixels. 0 means unknown.
    float Dpi() const;
    void SetDpi(float value) { dpi = value; }

    /// The part that no notch or rounded corner covers.
    Rect SafeArea() const { return safeArea ? safeArea->Intersection(Area()) : Area(); }
    void SetSafeArea(Rect value) { safeArea = value; }

    ScreenOrientation Orientation() const {
        return width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }

private:
    int width = 540;
    int height = 960;
    std::optional<float> dpi;
    std::optional<Rect> safeArea;
};

}  // namespace Engine
