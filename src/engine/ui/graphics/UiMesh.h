#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/TriangleBatch.h"
#include "engine/ui/Geometry.h"

namespace Engine {

/// The triangles of one graphic, in its local space.
struct UiMesh {
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Keeps the memory.
    void Clear();
    void AddQuad(const Area& area, const Area& uv, Colour32 colour);
    /// The corners go round the quad.
    void AddQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Colour32 colour);
    Area Extent() const;
};

/// A component that alters the mesh of the graphic beside it after each filling.
class IMeshEffect {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

protected:
    ~IMeshEffect() = default;
};

}  // namespace Engine
