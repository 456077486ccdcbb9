/*
 * Reads a UI rectangle's place on the screen and writes one back. Reading projects the four
 * corners to pixels and takes the upright box around them, and positions are then picked inside
 * that box. Writing goes the other way: it fixes the anchors and pivot, converts screen points to
 * the transform's local space, and shifts the transform by the result. The order matters there,
 * since the local space depends on the pivot and moves with the transform.
 */
#include "ui/manager/screen/RectTransformExtensions.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"

namespace Halvix {

namespace RectTransformExtensions {

using Engine::Canvas;
using Engine::RectTransform;

namespace {

constexpr Vector2 Middle{0.5f, 0.5f};

Ref<Engine::Camera> GetWorldCamera(const Ref<Canvas>& canvas) {
    return canvas && canvas->Mode() == Engine::CanvasMode::World ? canvas->WorldCamera() : nullptr;
}

Vector2 ToLocal(const RectTransform& transform, const Ref<Canvas>& canvas, Vector2 screenPoint) {
    // A screen point that can't be converted counts as the local origin, so SetScreenPosition then
    // leaves the transform where it is.
    return transform.ScreenToLocal(screenPoint, GetWorldCamera(canvas)).value_or(Vector2());
}

Vector2 PivotOf(Alignment alignment) {
    switch (alignment) {
        case Alignment::BottomLeft: return {0, 0};
        case Alignment::TopLeft: return {0, 1};
        case Alignment::TopRight: return {1, 1};
        case Alignment::BottomRight: return {1, 0};
        case Alignment::Centre: return Middle;
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    throw NotImplementedError("Unknown alignment: " + EnumName(alignment));
}

}  // namespace

std::array<Vector2, 4> GetScreenCorners(const RectTransform& transform, const Ref<Canvas>& canvas) {
    const Ref<Engine::Camera> camera = GetWorldCamera(canvas);
    std::array<Vector2, 4> corners;
    std::ranges::transform(transform.WorldCorners(), corners.begin(),
                           [&](Vector3 corner) { return RectTransform::WorldToScreen(corner, camera); });
    return corners;
}

Rect GetScreenRectangle(const RectTransform& transform, const Ref<Canvas>& canvas) {
    Engine::Area area = Engine::Area::Nowhere();
    // A turned rectangle gives the box around it, which is larger: a square of 100 pixels turned
    // by 45 degrees gives about 141 by 141.
    for (const Vector2 corner : GetScreenCorners(transform, canvas)) area.Include(corner);
    return Rect::FromMinMax(area.min, area.max);
}

Vector2 GetScreenPosition(const RectTransform& transform, const Ref<Canvas>& canvas, Vector2 pivot) {
    const Rect area = GetScreenRectangle(transform, canvas);
    // The pivot is a share of the box and not of the turned rectangle. With a box from 100 to 300
    // across, a pivot x of 0.25 gives 150.
    return {Maths::Lerp(area.XMin(), area.XMax(), pivot.x), Maths::Lerp(area.YMin(), area.YMax(), pivot.y)};
}

Vector2 GetScreenPosition(const RectTransform& transform, const Ref<Canvas>& canvas) {
    return GetScreenPosition(transform, canvas, transform.Pivot());
}

void SetScreenRectangle(RectTransform& transform, const Ref<Canvas>& canvas, const Rect& rectangle) {
    transform.SetAnchors(Middle, Middle);
    transform.SetPivot(Middle);
    const Vector2 min = ToLocal(transform, canvas, rectangle.Min());
    const Vector2 max = ToLocal(transform, canvas, rectangle.Max());
    // Both corners were converted before this move, as they are relative to the place that the
    // transform had. Corners at (-50, -20) and (150, 80) shift it by (50, 30) and make it 200 by
    // 100.
    transform.SetLocalPosition(transform.LocalPosition() + Vector3((min + max) / 2));
    transform.SetSizeDelta(max - min);
}

void SetScreenPosition(RectTransform& transform, const Ref<Canvas>& canvas, Vector2 position, Vector2 pivot) {
    transform.SetAnchors(Middle, Middle);
    // The pivot stays changed after the call. It is set before the conversion so that the local
    // point is the distance from the new pivot to the wanted position.
    transform.SetPivot(pivot);
    transform.SetLocalPosition(transform.LocalPosition() + Vector3(ToLocal(transform, canvas, position)));
}

void SetScreenPosition(RectTransform& transform, const Ref<Canvas>& canvas, Vector2 position) {
    SetScreenPosition(transform, canvas, position, transform.Pivot());
}

void SetScreenPosition(RectTransform& transform, const Ref<Canvas>& canvas, Vector2 position,
                       Alignment alignment) {
    // TopRight becomes the pivot (1, 1), so it is the top right corner that lands on the position.
    SetScreenPosition(transform, canvas, position, PivotOf(alignment));
}

}  // namespace RectTransformExtensions

}  // namespace Halvix
