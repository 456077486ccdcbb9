/*
 * Fits root canvases to the screen or a camera's view and tells the UI components below when a
 * canvas changes. Nested canvases find the outermost one by walking up the parents, and read mode,
 * camera and scale from it. Enabling a canvas adds it to the canvas system, fits it and then
 * broadcasts the change; disabling removes it before broadcasting.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/events/Handlers.h"
#include "engine/window/Screen.h"

namespace Engine {

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<UiBehaviour>()
        .Field("mode", &Canvas::mode)
        .Field("camera", &Canvas::camera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("pixelPerfect", &Canvas::pixelPerfect);
}

Canvas* Canvas::Above(const Ref<Transform>& transform) {
    return transform ? transform->GetComponentInParent<Canvas>(Search::All).Get() : nullptr;
}

void Canvas::UpdateAll() {
    Service<CanvasSystem>().Update();
}

Canvas& Canvas::Outermost() const {
    Canvas* outer = Above(GetTransform()->Parent());
    return outer ? outer->Outermost() : const_cast<Canvas&>(*this);
}

void Canvas::SetMode(CanvasMode value) {
    if (Replace(mode, value)) Fit();
}

void Canvas::SetWorldCamera(const Ref<Camera>& value) {
    if (Replace(camera, value)) Fit();
}

bool Canvas::IsOverlay() const {
    const Canvas& root = Outermost();
    // A root in camera mode without a camera counts as an overlay, which is why Fit can use the
    // camera once it has ruled out overlays.
    return root.mode == CanvasMode::Overlay || (root.mode == CanvasMode::Camera && !root.camera);
}

Ref<Camera> Canvas::EventCamera() const {
    if (IsOverlay()) return nullptr;
    return WorldCamera() ? WorldCamera() : Camera::Main();
}

void Canvas::SetScaleFactor(float value) {
    // Zero and negative factors are ignored, since Cover divides by the factor.
    if (value > 0 && Replace(scaleFactor, value)) Broadcast(&UiBehaviour::HandleCanvasChanged);
}

void Canvas::SetReferencePixelsPerUnit(float value) {
    if (Replace(referencePixelsPerUnit, value)) Broadcast(&UiBehaviour::HandleCanvasChanged);
}

Rect Canvas::PixelRectangle() const {
    const Ref<Camera> through = EventCamera();
    return through ? through->PixelArea() : Service<Screen>().Area();
}

void Canvas::Fit() {
    if (!ActiveAndEnabled() || !IsRootCanvas()) return;
    // Scalers go first, as they may change the scale factor that Cover uses. World canvases get
    // this step too, but keep their own size and place.
    ForEachEnabled<CanvasScaler>(*GetSceneObject(), [&](CanvasScaler& scaler) { scaler.Apply(*this); });
    const Rect pixels = PixelRectangle();
    if (mode == CanvasMode::World || pixels.height <= 0) return;
    if (IsOverlay()) return Cover(Vector3(pixels.Centre()), Quaternion(), 1);

    const Transform& eye = *camera->GetTransform();
    // World units per pixel at the plane's distance: a half height of 50 over 1000 pixels gives
    // 0.1.
    Cover(eye.Position() + eye.Forward() * planeDistance, eye.Rotation(),
          2 * camera->HalfHeightAt(planeDistance) / pixels.height);
}

void Canvas::Cover(Vector3 centre, Quaternion rotation, float pixelSize) {
    RectTransform& rect = GetRectTransform();
    const Ref<Transform> parent = rect.Parent();
    // The parent's scale is divided out so that the canvas keeps its intended world size; a scale
    // of 0 counts as 1 to avoid dividing by it.
    const float inherited = parent && parent->WorldScale().y != 0 ? parent->WorldScale().y : 1;
    rect.SetAnchors({}, {});
    rect.SetPivot({0.5f, 0.5f});
    // With 1920 pixels and a factor of 2 the canvas is 960 units wide, and the scale below brings
    // it back to 1920 pixels.
    rect.SetSizeDelta(PixelRectangle().Size() / scaleFactor);
    rect.SetLocalScale(Vector3::One() * (pixelSize * scaleFactor / inherited));
    rect.SetRotation(rotation);
    // Comes last because the anchor and pivot setters above resolve the rectangle, which can move
    // it.
    rect.SetPosition(centre);
}

void Canvas::HandleEnabled() {
    Service<CanvasSystem>().Add(*this);
    Fit();
    Broadcast(&UiBehaviour::HandleCanvasChanged);
}

void Canvas::HandleDisabled() {
    Service<CanvasSystem>().Remove(*this);
    Broadcast(&UiBehaviour::HandleCanvasChanged);
}

}  // namespace Engine
