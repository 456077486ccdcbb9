/*
 * Collects quads as indexed triangles in two parallel lists, to which quads are appended until
 * Clear empties them.
 */
#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UiMesh::AddQuad(const Area& area, const Area& uv, Colour32 colour) {
    AddQuad(area.Corners(), uv.Corners(), colour);
}

void UiMesh::AddQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs,
                     Colour32 colour) {
    // Taken before the vertices are added, so a second quad gets indices 4, 5, 6, 6, 7, 4.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (int corner = 0; corner < 4; ++corner)
        vertices.push_back({Vector3(corners[corner]), uvs[corner], colour});
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
}

// An empty mesh gives Area::Nowhere().
Area UiMesh::Extent() const {
    Area extent = Area::Nowhere();
    for (const BatchVertex& vertex : vertices) extent.Include(vertex.position.XY());
    return extent;
}

}  // namespace Engine
