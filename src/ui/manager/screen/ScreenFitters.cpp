/*
 * Three components that fit something to the screen anew in each frame. The first stretches its
 * own rectangle over the root canvas, the second turns a rectangle's corners into a camera
 * viewport, and the third reads two screen rectangles and writes back a blend of them through
 * RectTransformExtensions. None of them remembers a result between frames, so a change of layout
 * or screen size is picked up by the next one.
 */
#include "ui/manager/screen/ScreenFitters.h"

#include "core/maths/RectExtensions.h"
#include "engine/object/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/window/Screen.h"
#include "ui/manager/screen/RectTransformExtensions.h"

namespace Halvix {

void FullScreenTransform::Describe(Engine::Type<FullScreenTransform>& type) {
    type.Base<UiBehaviour>().Field("canvas", &FullScreenTransform::canvas);
}

void FullScreenTransform::HandleFrame() {
    if (!canvas) return;
    const Ref<Engine::Canvas> root = canvas->RootCanvas();
    const Vector2 pixels = root->PixelRectangle().Size();
    const Vector2 middle{0.5f, 0.5f};
    Engine::RectTransform& rect = GetRectTransform();
    rect.SetAnchors(middle, middle);
    rect.SetPivot(middle);
    rect.SetPosition(Vector3(pixels / 2));
    // Size is in canvas units, so pixels are divided by the scale factor: 1920 pixels at a factor
    // of 1.5 are 1280 units.
    rect.SetSizeDelta(pixels / root->ScaleFactor());
    rect.SetRotation({});

    const Vector3 wanted = root->GetTransform()->LocalScale();
    const Vector3 inherited = rect.Parent()->WorldScale();
    // Dividing by the parents' scale cancels it. With 1.5 wanted and 3 inherited the local scale
    // is 0.5, and 3 times 0.5 is 1.5 again. A parent scaled to zero can't be cancelled, so 1
    // stands in for the division by zero.
    const auto undo = [](float scale, float above) { return above == 0 ? 1 : scale / above; };
    rect.SetLocalScale(
        {undo(wanted.x, inherited.x), undo(wanted.y, inherited.y), undo(wanted.z, inherited.z)});
}

void CameraViewportFitter::Describe(Engine::Type<CameraViewportFitter>& type) {
    type.Base<Component>()
        .Field("rectTransform", &CameraViewportFitter::rectTransform)
        .Field("canvas", &CameraViewportFitter::canvas)
        .Field("targetCamera", &CameraViewportFitter::targetCamera);
}

void CameraViewportFitter::HandleFirstFrame() {
    if (rectTransform && canvas && targetCamera) {
        HandleFrame();
    } else {
        // HandleFrame uses all three references without a check, so the component turns itself off
        // when one is missing.
        SetEnabled(false);
    }
}

void CameraViewportFitter::HandleFrame() {
    const Ref<Engine::Camera> camera = canvas->IsOverlay() ? nullptr : canvas->WorldCamera();
    const Vector2 screen = Service<Engine::Screen>().Size();
    // The area starts inside out, with its minimum at 1 and its maximum at 0, so that the corners
    // pull both into place. On a screen 1920 wide, corners at 480 and 1440 give 0.25 to 0.75.
    Engine::Area area{{1, 1}, {0, 0}};
    for (const Vector3& corner : rectTransform->WorldCorners()) {
        const Vector2 pixel = Engine::RectTransform::WorldToScreen(corner, camera);
        area.Include(Vector2(pixel.x / screen.x, pixel.y / screen.y));
    }
    targetCamera->viewport = Rect::FromMinMax(area.min, area.max);
}

void RectTransformFollower::Describe(Engine::Type<RectTransformFollower>& type) {
    type.Base<Component>()
        .Field("canvas", &RectTransformFollower::canvas)
        .Field("rectTransform", &RectTransformFollower::rectTransform)
        .Field("followTransform", &RectTransformFollower::followTransform)
        .Field("smoothing", &RectTransformFollower::smoothing)
        .Field("displacement", &RectTransformFollower::displacement)
        .Field("rectangle", &RectTransformFollower::rectangle);
}

void RectTransformFollower::HandleFrame() {
    const Rect current = RectTransformExtensions::GetScreenRectangle(*rectTransform, canvas);
    const Rect target =
        followTransform ? RectTransformExtensions::GetScreenRectangle(*followTransform, canvas) : rectangle;
    // Raising to the frame time makes the pace independent of the frame rate. With a smoothing of
    // 0.01, half a second leaves 0.1 of the way, and two halves leave 0.01, the same as one whole
    // second.
    const float alpha = 1 - std::pow(smoothing, Service<Engine::Time>().DeltaTime());
    const Vector2 way = target.Centre() - current.Centre();
    // Swapping x and y pushes a level move up or down and an upright one sideways. For a way of
    // (100, 0), a displacement of 0.5 and an alpha of 0.1, the push is (0, 5). It fades out as the
    // way shrinks.
    const Rect bent = RectExtensions::Offset(current, Vector2(way.y, way.x) * (displacement * alpha));
    RectTransformExtensions::SetScreenRectangle(*rectTransform, canvas,
                                                RectHelper::Lerp(bent, target, alpha));
}

}  // namespace Halvix
