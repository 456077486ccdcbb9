#pragma once

#include "engine/maths/Bounds.h"
#include "engine/maths/Colour.h"
#include "engine/maths/Vector4.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Material;
class Mesh;

/// Draws a mesh at its object. All that have one mesh, and materials that differ only in colour, share a
/// draw call.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Ref<Mesh> mesh;
    /// Multiplies the material's colour, on the parts of the mesh that take a tint.
    Colour colour = Colour::White();
    /// Its place in baked lighting, if it has one. Only tools read these: meshes are always lit directly.
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset;

    /// It may be shared with others. Without one the mesh is plainly lit.
    const Ref<Material>& GetMaterial() const { return material; }
    void SetMaterial(Ref<Material> value);
    /// A copy that only this renderer has, made at the first call after the material was set.
    const Ref<Material>& OwnMaterial();

    Bounds WorldBounds() const;

private:
    void Render(DrawList& list) override;

    Ref<Material> material;
    bool ownsMaterial = false;
};

}  // namespace Engine
