/*
 * Draws a ribbon behind a moving object, in the world or on a canvas. Each late frame, Follow()
 * passes the object's transform to the ribbon, and Render() or FillMesh() later turns its points
 * into a mesh. Disabling clears the points, so the next strip starts afresh.
 */
#include "engine/particles/TrailRenderers.h"

#include "engine/object/Time.h"
#include "engine/particles/EffectMesh.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace Engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<Renderer>().Base<Ribbon>().Field("material", &TrailRenderer::material);
}

void TrailRenderer::HandleLateFrame() {
    Follow(*GetTransform(), Service<Time>().DeltaTime());
}

void TrailRenderer::HandleDisabled() {
    Renderer::HandleDisabled();
    Clear();
}

void TrailRenderer::Render(DrawList& list) {
    if (!Visible()) return;
    mesh.Clear();
    Fill(mesh, Matrix4(), [&](Vector3 point) { return list.GetView().ToEye(point); });
    SubmitEffect(list, *this, mesh, material.Get(), nullptr);
}

void CanvasTrail::Describe(Type<CanvasTrail>& type) {
    type.Base<Graphic>().Base<Ribbon>();
}

void CanvasTrail::HandleLateFrame() {
    Follow(*GetTransform(), Service<Time>().DeltaTime());
    // Last frame's answer counts too, so the frame in which the strip vanishes still rebuilds the
    // mesh and empties it.
    if (std::exchange(showing, Visible()) || Visible()) SetVerticesDirty();
}

void CanvasTrail::HandleDisabled() {
    Graphic::HandleDisabled();
    Clear();
}

void CanvasTrail::FillMesh(UiMesh& mesh) {
    // The points are in world space, whereas a canvas mesh is local to its object.
    Fill(mesh, GetTransform()->WorldToLocal(), [](Vector3) { return Vector3::Back(); });
    Flatten(mesh, GetColour());
}

}  // namespace Engine
