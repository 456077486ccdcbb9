#pragma once

#include <span>

#include "engine/render/Bitmap.h"
#include "engine/text/Typeface.h"

namespace Engine {

/// A shape stored as each pixel's distance to its edge, which stays sharp at any scale. A pixel is one half
/// on the edge, and reaches 0 at `range` pixels outside it.
struct DistanceField {
    Bitmap pixels;
    Vector2 corner;  ///< Where the bottom left of the pixels lies among the outline's coordinates.

    /// `spread` grows the shape on every side, with round corners.
    static DistanceField Of(std::span<const OutlineEdge> outline, int range, float spread);
};

}  // namespace Engine
