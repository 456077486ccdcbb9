/*
 * Offers a mesh to the draw list if the view sees its box, and manages whether its material is
 * shared or its own. `ownsMaterial` holds that state: SetMaterial clears it and OwnMaterial sets
 * it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Transform.h"

namespace Engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("mesh", &MeshRenderer::mesh)
        .Field("material", &MeshRenderer::material)
        .Field("colour", &MeshRenderer::colour);
}

void MeshRenderer::SetMaterial(Ref<Material> value) {
    // Setting the same material again keeps `ownsMaterial`, so no needless second copy is made.
    if (value == material) return;
    material = std::move(value);
    ownsMaterial = false;
}

const Ref<Material>& MeshRenderer::OwnMaterial() {
    if (!ownsMaterial || !material) material = material ? Clone(material) : CreateAsset<Material>();
    ownsMaterial = true;
    return material;
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform()->LocalToWorld());
}

void MeshRenderer::Render(DrawList& list) {
    if (!mesh) return;
    const Bounds bounds = WorldBounds();
    if (!list.Sees(bounds)) return;
    // Only what blends needs a group, placed by the centre of its box, since its order against
    // other transparent things shows.
    if (material && material->blend != Blend::Opaque) list.BeginGroup(sortingOrder, bounds.centre, this);
    list.AddMesh(*mesh, material.Get(), GetTransform()->LocalToWorld(), colour);
}

}  // namespace Engine
