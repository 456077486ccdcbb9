#pragma once

#include "engine/maths/Vector2.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class TouchType { Direct, Indirect, Stylus };

/// One finger in one frame. Positions are screen pixels.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    Vector2 position;
    Vector2 rawPosition;  ///< Where the finger came down.
    Vector2 deltaPosition;
    float deltaTime = 0;  ///< Since the record last changed.
    int tapCount = 1;     ///< 2 for the second of two quick taps on one spot, and so on.

    // What a screen reports that can measure neither force, nor a finger's size, nor a stylus's tilt.
    float pressure = 1;
    float maximumPossiblePressure = 1;
    float radius = 0;
    float radiusVariance = 0;
    float altitudeAngle = 0;
    float azimuthAngle = 0;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace Engine
