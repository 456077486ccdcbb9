/*
 * Finishes effect meshes: SubmitEffect boxes world-space vertices and queues them if the list sees
 * the box, while Flatten fits a mesh to a graphic.
 */
#include "engine/particles/EffectMesh.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace Engine {

void SubmitEffect(DrawList& list, const Renderer& owner, const UiMesh& mesh, const Material* material,
                  const Texture* texture) {
    // This needs a vertex, so callers must return early when they have none.
    Vector3 min = mesh.vertices.front().position;
    Vector3 max = min;
    for (const BatchVertex& vertex : mesh.vertices) {
        min = Vector3::Min(min, vertex.position);
        max = Vector3::Max(max, vertex.position);
    }
    const Bounds box = Bounds::FromMinMax(min, max);
    if (!list.Sees(box)) return;
    list.BeginGroup(owner.sortingOrder, box.centre, &owner);
    list.Add({.vertices = mesh.vertices, .indices = mesh.indices, .material = material, .texture = texture});
}

void Flatten(UiMesh& mesh, Colour colour) {
    for (BatchVertex& vertex : mesh.vertices) {
        vertex.position.z = 0;
        // Multiplying keeps each vertex's own tint and fade.
        vertex.colour = colour * vertex.colour;
    }
}

}  // namespace Engine
