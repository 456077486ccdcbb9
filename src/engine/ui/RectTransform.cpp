/*
 * Keeps a UI rectangle and its local position in step with its anchors, pivot, size delta and
 * anchored position. The setters store those inputs and then call Resolve, which derives the
 * results from the parent's rectangle. A changed rectangle is passed down to child rectangles
 * first, and then to the layout and the enabled UI components of this object. The remaining
 * methods read the resolved rectangle to convert between local, world and screen space.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/ui/Placement.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Base<Transform>()
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property(
            "rect", [](const RectTransform&) { return ContentNode(); }, &ApplyPlacement);
}

RectTransform* RectTransform::From(const Ref<Transform>& transform) {
    Transform* any = transform.Get();
    // RectTransform is final, so comparing the exact type finds every one and makes the static
    // cast valid.
    return any && typeid(*any) == typeid(RectTransform) ? static_cast<RectTransform*>(any) : nullptr;
}

void RectTransform::Change(Vector2& member, Vector2 value) {
    if (member == value) return;
    member = value;
    Resolve();
}

// Stores both anchors before resolving once, so that children and components never see one new
// anchor paired with an old one.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    Resolve();
}

void RectTransform::SetLocalPosition(Vector3 value) {
    // Works back to the anchored position that yields this local position; otherwise the next
    // Resolve would move the rectangle back.
    anchoredPosition = value.XY() - AnchorPoint(ParentRectangle());
    Transform::SetLocalPosition(value);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    if (min == OffsetMin() && max == OffsetMax()) return;
    sizeDelta = max - min;
    // Offsets of 10 and -20 give a size delta of -30 and, with a pivot of 0.5, a position of 10 -
    // 15 = -5.
    anchoredPosition = min + Vector2::Scale(sizeDelta, pivot);
    Resolve();
}

void RectTransform::SetSize(Axis axis, float size) {
    Vector2 delta = sizeDelta;
    // Takes off what the anchors already span: in a parent 400 wide with anchors at 0 and 1, a
    // width of 300 needs a delta of -100.
    delta[axis] = size - ParentRectangle().Size()[axis] * (anchorMax[axis] - anchorMin[axis]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSize(RectEdge edge, float inset, float size) {
    const Axis axis = edge == RectEdge::Left || edge == RectEdge::Right ? AxisX : AxisY;
    const bool far = edge == RectEdge::Right || edge == RectEdge::Top;
    anchorMin[axis] = anchorMax[axis] = far ? 1 : 0;
    sizeDelta[axis] = size;
    // The position is that of the pivot, not of the edge. For a right inset of 10, a size of 100
    // and a pivot of 0.5 it is -10 - 50 = -60, which leaves the right edge at -10.
    anchoredPosition[axis] = far ? -inset - size * (1 - pivot[axis]) : inset + size * pivot[axis];
    Resolve();
}

Rect RectTransform::ParentRectangle() const {
    const RectTransform* above = ParentRect();
    return above ? above->rectangle : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parentRectangle) const {
    // The pivot also picks the point between the anchors: with anchors at 0 and 1 and a pivot of
    // 0.25, it lies a quarter of the way across the parent.
    const Vector2 share = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parentRectangle.Min() + Vector2::Scale(parentRectangle.Size(), share);
}

void RectTransform::Resolve() {
    const Rect outer = ParentRectangle();
    const Vector3 position(AnchorPoint(outer) + anchoredPosition, LocalPosition().z);
    // Calls the base setter, because the override would recompute the anchored position that this
    // is derived from.
    if (position != LocalPosition()) Transform::SetLocalPosition(position);

    const Vector2 size = Vector2::Scale(outer.Size(), anchorMax - anchorMin) + sizeDelta;
    const Rect resolved(-Vector2::Scale(size, pivot), size);
    // A mere move ends here. Children depend on this rectangle in local space, which a move leaves
    // unchanged.
    if (resolved == rectangle) return;
    rectangle = resolved;
    for (int i = 0; i < ChildCount(); ++i) {
        if (RectTransform* child = From(Child(i))) child->Resolve();
    }
    // Inactive objects still get correct rectangles, and so do their children, but they neither
    // mark the layout nor notify components.
    if (!ActiveAndEnabled()) return;
    Layout::MarkForRebuild(*this);
    ForEachEnabled<UiBehaviour>(*GetSceneObject(), [](UiBehaviour& behaviour) {
        Runtime::Current().Guard([&] { behaviour.HandleRectangleChanged(); });
    });
}

void RectTransform::HandleEnabled() {
    Resolve();
    // Marked here as well, since Resolve returns early when the rectangle is unchanged.
    Layout::MarkForRebuild(*this);
}

void RectTransform::HandleDisabled() {
    Layout::MarkForRebuild(*this);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners;
    std::ranges::transform(Area::Of(rectangle).Corners(), corners.begin(),
                           [&](Vector2 corner) { return TransformPoint(Vector3(corner)); });
    return corners;
}

Rect RectTransform::RectangleIn(const Transform& space) const {
    // For a child, the shorter way is exact and holds while everything above is scaled to nothing.
    const Matrix4 toSpace = Parent().Get() == &space
                                ? Matrix4::Compose(LocalPosition(), LocalRotation(), LocalScale())
                                : space.WorldToLocal() * LocalToWorld();
    const Area box = Area::Of(rectangle).Transformed(toSpace);
    return Rect::FromMinMax(box.min, box.max);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint, const Ref<Camera>& camera) const {
    const Ray ray =
        camera ? camera->ScreenPointToRay(screenPoint) : Ray(Vector3(screenPoint), Vector3::Forward());
    // The plane's own axes are used, not the inverse matrix, so that a z scale of 0 does no harm.
    const Matrix4& toWorld = LocalToWorld();
    const Vector3 across = toWorld.MultiplyVector(Vector3::Right()),
                  up = toWorld.MultiplyVector(Vector3::Up());
    const Vector3 normal = Vector3::Cross(across, up);
    const float approach = Vector3::Dot(normal, ray.direction);
    if (approach == 0) return std::nullopt;
    const Vector3 start = ray.origin - toWorld.Position();
    // The plane then lies behind the ray's start. Without a camera this is allowed, since an
    // overlay may have any depth.
    if (camera && Vector3::Dot(normal, start) / approach > 0) return std::nullopt;
    // Solves start + t * direction = x * across + y * up by Cramer's rule. For an unscaled,
    // unrotated rectangle with its pivot at (100, 50), screen point (130, 70) gives (30, 20).
    return Vector2(Vector3::Dot(Vector3::Cross(start, up), ray.direction),
                   Vector3::Dot(Vector3::Cross(across, start), ray.direction)) /
           approach;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Ref<Camera>& camera) const {
    const auto local = ScreenToLocal(screenPoint, camera);
    return local && rectangle.Contains(*local);
}

Vector2 RectTransform::WorldToScreen(Vector3 worldPoint, const Ref<Camera>& camera) {
    return (camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint).XY();
}

}  // namespace Engine
