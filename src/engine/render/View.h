#pragma once

#include "engine/maths/Bounds.h"
#include "engine/maths/Matrix4.h"
#include "engine/maths/Rect.h"
#include "engine/render/Bitmap.h"

namespace Engine {

class Camera;

/// How one camera, or the overlay, sees the world in this frame.
class View {
public:
    View() = default;
    explicit View(const Camera& camera);
    /// The overlay, whose world units are pixels.
    explicit View(PixelRect screen);

    PixelRect area;
    Matrix4 worldToClip;
    Vector3 position;
    Vector3 right = Vector3::Right();
    Vector3 up = Vector3::Up();
    Vector3 forward = Vector3::Forward();
    bool orthographic = true;

    /// Along the line of sight.
    float DistanceTo(Vector3 point) const { return Vector3::Dot(point - position, forward); }
    Vector3 ToEye(Vector3 point) const { return orthographic ? -forward : (position - point).Normalised(); }

    /// False only when the box is wholly out of view.
    bool Sees(const Bounds& box) const;
    /// The pixels around a rectangle of the plane z = 0 that `toWorld` places.
    PixelRect PixelsAround(const Rect& rectangle, const Matrix4& toWorld) const;

private:
    void FindPlanes();

    std::array<Vector4, 6> planes;
};

}  // namespace Engine
