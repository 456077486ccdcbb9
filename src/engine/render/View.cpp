/*
 * Takes a snapshot of a camera or the overlay as one matrix into clip space and six planes drawn
 * from it. Both constructors set the matrix before deriving the planes, which then decide whether
 * a box is in view. A later change to worldToClip leaves the planes as they were.
 */
#include "engine/render/View.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

PixelRect Rounded(const Rect& rectangle) {
    const int x = Maths::RoundToInt(rectangle.x);
    const int y = Maths::RoundToInt(rectangle.y);
    return {x, y, Maths::RoundToInt(rectangle.XMax()) - x, Maths::RoundToInt(rectangle.YMax()) - y};
}

}  // namespace

View::View(const Camera& camera)
    : area(Rounded(camera.PixelArea())),
      worldToClip(camera.Projection() * camera.WorldToView()),
      position(camera.GetTransform()->Position()),
      right(camera.GetTransform()->Right()),
      up(camera.GetTransform()->Up()),
      forward(camera.GetTransform()->Forward()),
      orthographic(camera.orthographic) {
    FindPlanes();
}

View::View(PixelRect screen) : area(screen) {
    constexpr float reach = 100'000;
    worldToClip = Matrix4::Orthographic(0, screen.width, 0, screen.height, -reach, reach);
    FindPlanes();
}

void View::FindPlanes() {
    // A point is inside when -w <= x <= w, so the w row plus or minus each axis row gives planes
    // that face inwards.
    const Matrix4 rows = worldToClip.Transposed();
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows.Column(3) + rows.Column(axis);
        planes[axis * 2 + 1] = rows.Column(3) - rows.Column(axis);
    }
}

bool View::Sees(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](Vector4 plane) {
        // Adds the box's reach along the plane's normal, which gives the value at its innermost
        // corner; below zero, every corner is outside.
        const Vector3 steepness(std::abs(plane.x), std::abs(plane.y), std::abs(plane.z));
        return Vector4::Dot(plane, {box.centre, 1}) + Vector3::Dot(steepness, box.extents) >= 0;
    });
}

PixelRect View::PixelsAround(const Rect& rectangle, const Matrix4& toWorld) const {
    if (rectangle.width <= 0 || rectangle.height <= 0) return {};
    const Matrix4 toClip = worldToClip * toWorld;
    const Rect whole(area.x, area.y, area.width, area.height);
    Vector2 min = whole.Max();
    Vector2 max = whole.Min();
    for (const float x : {rectangle.XMin(), rectangle.XMax()}) {
        for (const float y : {rectangle.YMin(), rectangle.YMax()}) {
            const Vector4 clip = toClip * Vector4(x, y, 0, 1);
            // A corner level with the eye or behind it has no usable pixel, so the answer widens
            // to the whole area.
            if (clip.w <= 0) return area;
            const Vector2 pixel =
                whole.Centre() + Vector2::Scale({clip.x, clip.y}, whole.Size()) / (2 * clip.w);
            min = Vector2::Min(min, pixel);
            max = Vector2::Max(max, pixel);
        }
    }
    return Rounded(Rect::FromMinMax(min, max).Intersection(whole));
}

}  // namespace Engine
