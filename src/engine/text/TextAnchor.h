#pragma once

#include "engine/maths/Vector2.h"

namespace Engine {

/// Where a text, or a layout's children, sit in a box.
enum class TextAnchor {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight
};

/// The share of the spare room that lies to the left of the content and above it.
constexpr Vector2 AlignmentOf(TextAnchor anchor) {
    return Vector2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) / 2;
}

}  // namespace Engine
