#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphics/SpriteShape.h"
#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// How much of a filled image shows, and from which edge or corner it grows.
struct ImageFill {
    FillMethod method = FillMethod::Radial360;
    float amount = 1;
    bool clockwise = true;
    int origin = 0;

    /// Clamps the amount, and resets an origin that the method does not have.
    void Repair();
};

/// Draws a sprite into a rectangle in each of the ways that an image can. Fill in the members, then call
/// one of the Build functions, which replace what the mesh held.
struct ImageMesh {
    SpriteShape sprite;
    Rect rectangle;  ///< Snapped to pixels, relative to the pivot.
    Vector2 unsnappedSize;
    Vector2 pivot;
    Colour32 colour;
    float pixelsPerUnit = 1;  ///< Sprite pixels in one local unit of a border or a tile.
    bool preserveAspect = false;
    bool fillCentre = true;

    /// One quad that shows `uv`.
    void BuildSimple(UiMesh& mesh, const Area& uv) const;
    /// Nine quads. A sprite without a border is one quad that shows `plainUv`, whatever its aspect.
    void BuildSliced(UiMesh& mesh, const Area& plainUv) const;
    /// False when the tiles had to be enlarged to stay within the vertex limit.
    [[nodiscard]] bool BuildTiled(UiMesh& mesh) const;
    void BuildFilled(UiMesh& mesh, const ImageFill& fill) const;

    /// The rectangle, shrunk about the pivot to the sprite's aspect when that is to be preserved.
    Rect FittedRectangle() const;
    /// The sprite's border in local units, shrunk where opposite sides would overlap.
    Edges FittedBorder() const;

    /// What to log when BuildTiled gives false.
    static std::string TooManyTilesMessage(std::string_view objectName);
};

}  // namespace Engine
