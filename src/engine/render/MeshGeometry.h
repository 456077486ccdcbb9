#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths/Colour.h"
#include "engine/maths/Vector3.h"

namespace Engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal = Vector3::Up();
    Vector2 uv;
    Colour32 colour{255, 255, 255};
    bool tinted = true;    ///< Takes the colours of the material and the renderer.
    bool glowing = false;  ///< Ignores the light.
};

/// Triangles, three indices each, that run clockwise when seen from the front.
struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
