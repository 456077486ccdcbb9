#pragma once

#include "engine/ui/Geometry.h"

namespace Engine {

/// The measurements of a sprite that meshes are built from.
struct SpriteShape {
    Vector2 size;   ///< In pixels, with the padding.
    Edges border;   ///< The pixels that slicing does not stretch.
    Edges padding;  ///< The transparent pixels that packing trimmed.
    Area outerUv;
    Area innerUv;                 ///< The part inside the border.
    bool textureRepeats = false;  ///< It has a texture to itself, and that wraps by repeating.

    bool HasBorder() const { return border != Edges{}; }
};

}  // namespace Engine
