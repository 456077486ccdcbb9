#pragma once

#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/TriangleBatch.h"

namespace Engine {

class Mesh;

/// A batch's vertex in the world, with all that its material adds, so that materials need not split draws.
struct StyledVertex {
    struct Style {
        Colour32 outline;
        std::uint8_t fillEdge = 0, outlineEdge = 0, softness = 0, glyph = 0;
        std::uint8_t saturation = 255, withoutPicture = 0, additive = 0;
    };

    BatchVertex vertex;
    Style style;
};

struct MeshInstance {
    std::array<Vector4, 3> rows;  ///< Of the matrix into the world.
    Colour tint;
};

/// One call to the graphics driver: instances of a mesh, or else a run of batch triangles.
struct DrawCall {
    std::size_t first = 0;  ///< Instance or index.
    std::size_t count = 0;

    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    bool mirrored = false;

    const Texture* picture = nullptr;
    const Texture* glyphs = nullptr;
    bool large =
        false;  ///< Covers so many pixels that reading a texture in vain costs more than another call.
    bool desaturated = false;
    bool depthTest = true;
    PixelRect clip;
    Stencil stencil;

    /// Takes in the call that follows, if one call can do the work of both.
    bool Absorb(const DrawCall& next);
};

/// All that one view draws, in order.
struct DrawCalls {
    std::vector<DrawCall> calls;
    std::vector<MeshInstance> instances;
    std::vector<StyledVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
