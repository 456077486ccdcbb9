/*
 * Converts points between the world, the viewport and the screen, and builds the matrices for
 * drawing. The conversions share HalfHeightAt and Aspect, which cover both perspective and
 * orthographic views, so each direction undoes the other. Enabled cameras list themselves with the
 * render system, where Main looks for them.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/window/Screen.h"

namespace Engine {

void Camera::Describe(Type<Camera>& type) {
    type.Base<Component>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("viewport", &Camera::viewport)
        .Field("depth", &Camera::depth)
        .Field("antiAliasing", &Camera::antiAliasing)
        .Field("targetTexture", &Camera::targetTexture);
}

Ref<Camera> Camera::Main() {
    // The list is in the order of enabling, so among several tagged cameras the one enabled
    // earliest wins.
    for (Camera* camera : Service<RenderSystem>().cameras) {
        if (camera->GetSceneObject()->Tag() == MainTag) return camera;
    }
    return nullptr;
}

Rect Camera::PixelArea() const {
    const Vector2 size = targetTexture ? targetTexture->Size() : Service<Screen>().Size();
    const Rect visible = viewport.Intersection({0, 0, 1, 1});
    const auto toPixels = [&](Vector2 point) {
        return Vector2(std::round(point.x * size.x), std::round(point.y * size.y));
    };
    // Rounding the corners rather than the size lets neighbouring viewports meet exactly. On a
    // screen 101 wide, halves become 0 to 51 and 51 to 101, with no gap or overlap.
    return Rect::FromMinMax(toPixels(visible.Min()), toPixels(visible.Max()));
}

float Camera::Aspect() const {
    const Rect area = PixelArea();
    // At least one pixel is assumed each way, so an empty area, as of a minimised window, does not
    // divide by zero.
    return std::max(area.width, 1.0f) / std::max(area.height, 1.0f);
}

float Camera::HalfHeightAt(float distance) const {
    // At 60 degrees and a distance of 10 this is tan(30°) * 10, about 5.77. An orthographic view
    // has the same height at any distance.
    return orthographic ? orthographicSize : std::tan(fieldOfView / 2 * Maths::DegreesToRadians) * distance;
}

Matrix4 Camera::WorldToView() const {
    // Leaving out the scale keeps this the inverse of ViewportToWorldPoint, which uses position
    // and rotation alone.
    return Matrix4::Compose(GetTransform()->Position(), GetTransform()->Rotation(), Vector3::One()).Inverse();
}

Matrix4 Camera::Projection() const {
    if (!orthographic) return Matrix4::Perspective(fieldOfView, Aspect(), nearClip, farClip);
    const float halfWidth = orthographicSize * Aspect();
    return Matrix4::Orthographic(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip,
                                 farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = WorldToView().MultiplyPoint(world);
    const float height = HalfHeightAt(seen.z) * 2;
    // In perspective, the view has no height at the camera itself, so the centre stands in. Behind
    // the camera the height is negative and the point comes out mirrored; callers can tell by the
    // negative z.
    if (height == 0) return {0.5f, 0.5f, seen.z};
    return {seen.x / (height * Aspect()) + 0.5f, seen.y / height + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const float height = HalfHeightAt(point.z) * 2;
    const Vector3 seen((point.x - 0.5f) * height * Aspect(), (point.y - 0.5f) * height, point.z);
    return GetTransform()->Position() + GetTransform()->Rotation() * seen;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect area = PixelArea();
    return Vector3(area.Min() + Vector2::Scale(point.XY(), area.Size()), point.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect area = PixelArea();
    return {(point.x - area.x) / std::max(area.width, 1.0f), (point.y - area.y) / std::max(area.height, 1.0f),
            point.z};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    // Joining the same pixel on both clip planes works for either projection: perspective rays
    // spread out, orthographic ones stay parallel.
    const Vector3 start = ScreenToWorldPoint(Vector3(point, nearClip));
    return {start, ScreenToWorldPoint(Vector3(point, farClip)) - start};
}

void Camera::Render() {
    Service<RenderSystem>().RenderNow(*this);
}

void Camera::HandleEnabled() {
    Service<RenderSystem>().cameras.push_back(this);
}

void Camera::HandleDisabled() {
    std::erase(Service<RenderSystem>().cameras, this);
}

}  // namespace Engine
