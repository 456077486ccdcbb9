/*
 * Moves an object between its own place on screen and the one its node asks for, then reports the
 * resulting place to the node under an id. Setup measures the object's own place as the default of
 * the wrapped values, and OnAnimate offers a fresh measurement. Normal and late updates both reach
 * the subclass's RefreshTransform without parameters, which ends in the base overload that applies
 * rotation, position and scale and then publishes. The subclasses supply the reading and writing
 * of a screen position, through a canvas or a camera.
 */
#include "ui/populators/placement/TransformPopulators.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/window/Screen.h"
#include "ui/manager/screen/RectTransformExtensions.h"

namespace Halvix {

void UiBaseTransformPopulator::Describe(Engine::Type<UiBaseTransformPopulator>& type) {
    type.Base<UiNodePopulator>()
        .Field("ignoreMovement", &UiBaseTransformPopulator::ignoreMovement)
        .Field("ignoreRotation", &UiBaseTransformPopulator::ignoreRotation)
        .Field("id", &UiBaseTransformPopulator::id)
        .Field("scaleCurve", &UiBaseTransformPopulator::scaleCurve)
        .Field("lateRefresh", &UiBaseTransformPopulator::lateRefresh);
}

bool UiBaseTransformPopulator::Setup() {
    if (!node) return false;
    RetakeDefaultPosition();
    rotation = Wrap(node->rotation, CurrentRotation());
    return true;
}

void UiBaseTransformPopulator::RetakeDefaultPosition() {
    screenPosition = Wrap(node->screenPosition, DefaultScreenPosition());
}

void UiBaseTransformPopulator::OnAnimate() {
    screenPosition.UpdateDefault(DefaultScreenPosition());
    rotation.UpdateDefault(CurrentRotation());
}

void UiBaseTransformPopulator::RegisterForUpdate() {
    UiPopulator::RegisterForUpdate();
    // The late frame is a second registration beside the normal one. The same flag decides on its
    // removal, so it must not change between the two calls.
    if (lateRefresh) UiPopulator::RegisterForUpdate(UpdateType::LateFrame);
}

void UiBaseTransformPopulator::UnregisterForUpdate() {
    UiPopulator::UnregisterForUpdate();
    if (lateRefresh) UiPopulator::UnregisterForUpdate(UpdateType::LateFrame);
}

UpdateState UiBaseTransformPopulator::OnLateFrame() {
    RefreshTransform();
    return UpdateState::Updating;
}

void UiBaseTransformPopulator::HandleDisabled() {
    // Reports the last place as no longer shown. Without a completed Setup the rectangle or camera
    // needed for measuring may be empty, so nothing is reported.
    if (WasSetup()) Publish(false);
    UiNodePopulator::HandleDisabled();
}

void UiBaseTransformPopulator::Shutdown() {
    if (node.Readable()) node->UnregisterInstance(id);
}

void UiBaseTransformPopulator::RefreshTransform(bool allowChanges) {
    // A weight of 0 gives the object's own place and 1 gives the node's: with a default x of 100,
    // a node x of 300 and a weight of 0.25, the object goes to x 150.
    const float weight = node->screenPositionWeight;
    if (allowChanges && !ignoreRotation) {
        SetCurrentRotation(Engine::Maths::Lerp(rotation.Default(), rotation.Value(), weight));
    }
    if (allowChanges && !ignoreMovement) {
        SetCurrentScreenPosition(Vector3::Lerp(screenPosition.Default(), screenPosition.Value(), weight));
        if (node->scaleCamera) ScaleForDistance(*node->scaleCamera);
    }
    // Follows the changes, so that the node hears of the place as it is now. It also runs when
    // changes are not allowed.
    Publish(true);
}

// Derives the scale from how much of the world a fixed step on screen covers, which under a
// perspective camera grows with distance. If scaleOffset spans 4 world units, nearness is 0.25,
// and a multiplier of 2 without a curve gives a scale of 0.5.
void UiBaseTransformPopulator::ScaleForDistance(const Engine::Camera& camera) {
    // This is the position before blending, so the scale does not vary with screenPositionWeight.
    const Vector3 point = screenPosition.Value();
    const Vector3 span =
        camera.ScreenToWorldPoint(point + node->scaleOffset) - camera.ScreenToWorldPoint(point);
    float nearness = 1 / span.Magnitude();
    if (!scaleCurve.keys.empty()) nearness = scaleCurve.Evaluate(nearness);
    const float scale = node->scaleMultiplier * nearness;
    // A span of zero makes the nearness infinite. The scale then falls back to one, so that no
    // infinite or NaN value reaches the transform.
    GetTransform()->SetLocalScale(std::isfinite(scale) ? Vector3(scale, scale, 1) : Vector3::One());
}

void UiBaseTransformPopulator::Publish(bool shown) {
    if (!UsesPosition() || !node.Readable()) return;
    node->RegisterInstance(id, shown, CurrentScreenPosition(), CurrentScreenRectangle(), CurrentRotation());
}

float UiBaseTransformPopulator::CurrentRotation() const {
    return GetTransform()->EulerAngles().z;
}

void UiBaseTransformPopulator::SetCurrentRotation(float degrees) {
    const Vector3 angles = GetTransform()->EulerAngles();
    // Keeps the x and y angles, and leaves the transform untouched if the angle is already right.
    if (angles.z != degrees) GetTransform()->SetEulerAngles({angles.x, angles.y, degrees});
}

void UiTransformPopulator::Describe(Engine::Type<UiTransformPopulator>& type) {
    type.Base<UiBaseTransformPopulator>()
        .Field("moveRectangle", &UiTransformPopulator::moveRectangle)
        .Field("canvas", &UiTransformPopulator::canvas)
        .Field("forceUpdateCanvases", &UiTransformPopulator::forceUpdateCanvases);
}

bool UiTransformPopulator::Setup() {
    // The rectangle and the canvas must be found before the base Setup runs, because that measures
    // the default position through both of them.
    if (!FindWidget(rectTransform)) return false;
    if (!canvas) canvas = Engine::Canvas::Above(rectTransform);
    if (!UiBaseTransformPopulator::Setup()) return false;
    // Recorded before the first refresh, since placing the rectangle overwrites these values and
    // FollowScreenSize needs them back.
    authoredAnchors = {rectTransform->AnchorMin(), rectTransform->AnchorMax()};
    authoredPosition = rectTransform->AnchoredPosition();
    screenSize = Service<Engine::Screen>().Size();
    screenRectangle = Wrap(node->screenRectangle, CurrentScreenRectangle());
    return true;
}

void UiTransformPopulator::OnAnimate() {
    UiBaseTransformPopulator::OnAnimate();
    screenRectangle.UpdateDefault(CurrentScreenRectangle());
}

Vector3 UiTransformPopulator::DefaultScreenPosition() const {
    // Brings the layout up to date first, as a position measured with changes still pending would
    // be stale.
    Engine::Canvas::UpdateAll();
    return CurrentScreenPosition();
}

Vector3 UiTransformPopulator::CurrentScreenPosition() const {
    const Vector2 point = RectTransformExtensions::GetScreenPosition(*rectTransform, canvas);
    return {point.x, point.y, 0};
}

void UiTransformPopulator::SetCurrentScreenPosition(Vector3 value) {
    RectTransformExtensions::SetScreenPosition(*rectTransform, canvas, {value.x, value.y});
}

Rect UiTransformPopulator::CurrentScreenRectangle() const {
    return RectTransformExtensions::GetScreenRectangle(*rectTransform, canvas);
}

void UiTransformPopulator::FollowScreenSize() {
    const Vector2 size = Service<Engine::Screen>().Size();
    // Stores the new size and compares the old one with it in one step, so the work below is done
    // once for each change of size.
    if (std::exchange(screenSize, size) == size) return;
    rectTransform->SetAnchors(authoredAnchors.first, authoredAnchors.second);  // Placing it centres them.
    rectTransform->SetAnchoredPosition(authoredPosition);
    // Has to follow the restoring above: otherwise the default would be the place where the last
    // refresh put the rectangle, not the authored one.
    RetakeDefaultPosition();
}

void UiTransformPopulator::RefreshTransform() {
    // The authored place matters only when a position is blended from it, so it is not restored
    // when a whole rectangle is set or movement is ignored.
    if (!moveRectangle && !ignoreMovement) FollowScreenSize();
    if (UsesPosition() && forceUpdateCanvases) Engine::Canvas::UpdateAll();
    if (moveRectangle && !ignoreMovement) {
        RectTransformExtensions::SetScreenRectangle(*rectTransform, canvas, screenRectangle.Value());
    }
    // In moveRectangle mode the rectangle has just been set without any blending. The base then
    // leaves rotation, position and scale alone and only publishes.
    UiBaseTransformPopulator::RefreshTransform(!moveRectangle);
}

void Ui3dTransformPopulator::Describe(Engine::Type<Ui3dTransformPopulator>& type) {
    type.Base<UiBaseTransformPopulator>().Field("ui3dCamera", &Ui3dTransformPopulator::ui3dCamera);
}

Vector3 Ui3dTransformPopulator::CurrentScreenPosition() const {
    return ui3dCamera->WorldToScreenPoint(GetTransform()->Position());
}

void Ui3dTransformPopulator::SetCurrentScreenPosition(Vector3 value) {
    // Uses z as well as x and y, unlike the canvas version. Reading and writing must go through
    // the same camera to share one set of screen coordinates.
    GetTransform()->SetPosition(ui3dCamera->ScreenToWorldPoint(value));
}

}  // namespace Halvix
