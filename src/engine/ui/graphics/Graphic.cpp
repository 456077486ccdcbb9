/*
 * Keeps a graphic's mesh behind a dirty flag and decides whether a screen point touches it.
 * Changes of colour, rectangle or canvas only mark the mesh; CurrentMesh refills it when it is
 * next asked for, lets the enabled mesh effects alter it, and derives the extent and transparency
 * from the result. A raycast starts with the padded rectangle and goes on to the parents and the
 * subclass's check only if that is hit.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/events/Handlers.h"

namespace Engine {
namespace {

struct PlainMaterial {
    Ref<Material> material;
};

// A point that cannot be brought into the rectangle's space counts as outside.
bool Holds(const RectTransform& rect, const Rect& area, Vector2 screenPoint, const Ref<Camera>& camera) {
    const auto local = rect.ScreenToLocal(screenPoint, camera);
    return local && area.Contains(*local);
}

}  // namespace

void Graphic::Describe(Type<Graphic>& type) {
    // The colour is read as it is stored, whatever a subclass lays over it.
    type.Base<UiBehaviour>()
        .Property(
            "colour", [](const Graphic& graphic) { return graphic.colour; }, &Graphic::SetColour)
        .Field("material", &Graphic::material)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("raycastPadding", &Graphic::raycastPadding);
}

void Graphic::SetColour(Colour value) {
    if (Replace(colour, value)) SetVerticesDirty();
}

Ref<Material> Graphic::GetMaterial() const {
    return material ? material : DefaultMaterial();
}

Ref<Material> Graphic::DefaultMaterial() const {
    // The reference is into the service, so the material made at the first request is the one that
    // later requests get.
    Ref<Material>& plain = Service<PlainMaterial>().material;
    if (!plain) plain = CreateAsset<Material>();
    return plain;
}

void Graphic::SetMaterial(const Ref<Material>& value) {
    material = value;
}

Ref<Texture> Graphic::MainTexture() const {
    return nullptr;
}

Ref<Canvas> Graphic::GetCanvas() const {
    return GetSceneObject() ? Canvas::Above(GetTransform()) : nullptr;
}

Rect Graphic::PixelAdjustedRectangle() const {
    const RectTransform& rect = GetRectTransform();
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas || !canvas->PixelPerfect()) return rect.Rectangle();
    // Rounds the corner's transformed x and y to whole pixels and brings it back: corners at 10.4
    // and 20.6 land on 10 and 21. A corner that cannot be brought back stays unsnapped.
    const auto snap = [&](Vector2 local) {
        const Vector3 pixel = rect.TransformPoint(Vector3(local));
        return rect.ScreenToLocal({std::round(pixel.x), std::round(pixel.y)}).value_or(local);
    };
    return Rect::FromMinMax(snap(rect.Rectangle().Min()), snap(rect.Rectangle().Max()));
}

bool Graphic::Raycast(Vector2 screenPoint, const Ref<Camera>& camera) const {
    const RectTransform& rect = GetRectTransform();
    return Holds(rect, raycastPadding.Inside(rect.Rectangle()), screenPoint, camera) &&
           CanvasGroup::AllowRaycasts(GetTransform()) && !IsMaskedAt(screenPoint, camera) &&
           IsRaycastLocationValid(screenPoint, camera);
}

bool Graphic::IsMaskedAt(Vector2 screenPoint, const Ref<Camera>& camera) const {
    const RectTransform* const own = &GetRectTransform();
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
        const RectTransform* rect = RectTransform::From(at);
        if (!rect) continue;
        const RectTransform::Parts& parts = rect->parts;
        // A mask on the graphic's own object does not limit where it can be touched; only those on
        // its parents do.
        if (rect != own) {
            if (parts.rectMask && !Holds(*rect, parts.rectMask->Window(), screenPoint, camera)) return true;
            if (parts.mask && !rect->ContainsScreenPoint(screenPoint, camera)) return true;
        }
        // Comes after the mask tests, so masks on a parent canvas that overrides sorting still
        // count, and those above it do not.
        if (parts.canvas && parts.canvas->OverrideSorting()) break;
    }
    return false;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::FollowPixels() {
    if (Replace(snappedPose, GetTransform()->PoseVersion())) SetVerticesDirty();
}

const UiMesh& Graphic::CurrentMesh() {
    if (!verticesDirty) return builtMesh;
    builtMesh.Clear();
    const Vector2 size = GetRectTransform().Size();
    Runtime::Current().Guard([&] {
        // A negative size leaves the mesh empty and skips the effects as well.
        if (size.x < 0 || size.y < 0) return;
        FillMesh(builtMesh);
        ForEachEnabled<IMeshEffect>(*GetSceneObject(),
                                    [&](IMeshEffect& effect) { effect.ModifyMesh(builtMesh); });
    });
    meshExtent = builtMesh.Extent();
    // This is also true of a mesh without vertices, so an empty graphic counts as clear.
    meshIsClear = std::ranges::all_of(builtMesh.vertices,
                                      [](const BatchVertex& vertex) { return vertex.colour.a == 0; });
    // Reset after the fill, so a mark that the fill or an effect sets meanwhile does not last.
    verticesDirty = false;
    return builtMesh;
}

void Graphic::FillMesh(UiMesh& mesh) {
    mesh.AddQuad(Area::Of(PixelAdjustedRectangle()), Area::Unit(), GetColour());
}

void Graphic::HandleEnabled() {
    GetRectTransform().parts.graphics.push_back(this);
    // The mesh was kept while the graphic was disabled, so it is marked here to be filled afresh.
    SetAllDirty();
}

void Graphic::HandleDisabled() {
    std::erase(GetRectTransform().parts.graphics, this);
    RequestLayout();
}

void Graphic::HandleRectangleChanged() {
    SetVerticesDirty();
}

void Graphic::HandleCanvasChanged() {
    SetAllDirty();
}

}  // namespace Engine
