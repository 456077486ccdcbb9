/*
 * Draws the outline by growing the mesh it is handed to five copies of itself, then shifting and
 * tinting the first four. The last copy stays as it was and, as triangles are drawn in index
 * order, lands on top. A setter marks the graphics dirty only when the value differs and the
 * component is active, since an inactive one has nothing to redraw.
 */
#include "engine/ui/graphics/Outline.h"

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

void Outline::Describe(Type<Outline>& type) {
    type.Base<UiBehaviour>()
        .Property("colour", &Outline::EffectColour, &Outline::SetEffectColour)
        .Property("distance", &Outline::Distance, &Outline::SetDistance);
}

void Outline::SetEffectColour(Colour value) {
    if (Replace(colour, value) && ActiveAndEnabled()) MarkGraphicDirty();
}

void Outline::SetDistance(Vector2 value) {
    if (Replace(distance, value) && ActiveAndEnabled()) MarkGraphicDirty();
}

void Outline::MarkGraphicDirty() const {
    for (Graphic* graphic : GetRectTransform().parts.graphics) graphic->SetVerticesDirty();
}

void Outline::ModifyMesh(UiMesh& mesh) {
    const std::size_t vertexCount = mesh.vertices.size(), indexCount = mesh.indices.size();
    const auto offsets = Area{-distance, distance}.Corners();
    mesh.vertices.resize(vertexCount * (offsets.size() + 1));
    mesh.indices.resize(indexCount * (offsets.size() + 1));
    for (std::size_t i = vertexCount; i < mesh.vertices.size(); ++i)
        mesh.vertices[i] = mesh.vertices[i - vertexCount];
    // With 4 vertices, index 2 becomes 6, 10, 14 and 18 in the copies.
    for (std::size_t i = indexCount; i < mesh.indices.size(); ++i) {
        mesh.indices[i] = mesh.indices[i - indexCount] + static_cast<std::uint32_t>(vertexCount);
    }
    for (std::size_t i = 0; i < vertexCount * offsets.size(); ++i) {
        BatchVertex& vertex = mesh.vertices[i];
        vertex.position += Vector3(offsets[i / vertexCount]);
        // Multiplying the alphas lets the outline fade with its graphic.
        vertex.colour = colour.WithAlpha(colour.a * Colour(vertex.colour).a);
    }
}

}  // namespace Engine
