#include "template/widgets/BounceButton.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/maths/Random.h"
#include "engine/object/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "ui/manager/screen/RectTransformExtensions.h"

namespace Halvix::Template {

namespace {

constexpr int RouteLength = 5;
constexpr int MostDraws = 100;
constexpr float ArrivalDistance = 0.01f;

}  // namespace

void BounceButton::Describe(Engine::Type<BounceButton>& type) {
    type.Base<Component>()
        .Field("waitTimeMinimum", &BounceButton::waitTimeMinimum)
        .Field("waitTimeMaximum", &BounceButton::waitTimeMaximum)
        .Field("minimumSpeed", &BounceButton::minimumSpeed)
        .Field("maximumSpeed", &BounceButton::maximumSpeed)
        .Field("acceleration", &BounceButton::acceleration)
        .Field("deceleration", &BounceButton::deceleration)
        .Field("inset", &BounceButton::inset)
        .Field("headingSmoothing", &BounceButton::headingSmoothing);
}

void BounceButton::HandleCreated() {
    canvas = GetComponentInParent<Engine::Canvas>();
}

Engine::RectTransform& BounceButton::Rectangle() const {
    return *GetTransform().Cast<Engine::RectTransform>();
}

Rect BounceButton::ParentOnScreen() const {
    return RectTransformExtensions::GetScreenRectangle(
        *GetTransform()->Parent().Cast<Engine::RectTransform>(), canvas);
}

void BounceButton::Place(Vector2 screenPosition) const {
    RectTransformExtensions::SetScreenPosition(Rectangle(), canvas, screenPosition,
                                               RectTransformExtensions::Alignment::Centre);
}

void BounceButton::Show() {
    if (hideRoutine) {
        hideRoutine.Stop();
        Trigger();
    } else {
        GetSceneObject()->SetActive(true);
    }
}

void BounceButton::Hide() {
    pointList = {StartCorner()};
    targetPoint = 0;
    hideRoutine.Stop();
    hideRoutine = BeginRoutine(HideAtCorner());
}

Routine BounceButton::HideAtCorner() {
    waitTimer = 0;
    while (waitTimer <= Maths::Epsilon) co_await NextFrame();
    GetSceneObject()->SetActive(false);
}

void BounceButton::Trigger() {
    const Rect area = ParentOnScreen();
    scale = std::min(area.width, area.height);
    const Vector2 start = StartCorner();
    Place(start);
    GenerateRandomPoints(area, RouteLength, start);
    heading = (area.Centre() - start).Normalised();
    waitTimer = 0;
}

Vector2 BounceButton::StartCorner() const {
    const auto corners = RectTransformExtensions::GetScreenCorners(
        *GetTransform()->Parent().Cast<Engine::RectTransform>(), canvas);
    const Vector2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) / 4;
    const Vector2 pointer = Service<Engine::Input>().PointerPosition();
    const Vector2 corner =
        std::ranges::max(corners, {}, [=](Vector2 each) { return Vector2::Distance(each, pointer); });
    return corner + (corner - centre).Normalised() * scale * inset;
}

void BounceButton::GenerateRandomPoints(const Rect& screenRectangle, int count, Vector2 previousPoint) {
    auto& random = Service<Engine::Random>();
    const float margin = scale * inset;
    pointList.clear();
    targetPoint = 0;
    while (std::ssize(pointList) < count) {
        Vector2 point;
        for (int draw = 0; draw < MostDraws; ++draw) {
            point.x = random.Range(screenRectangle.XMin() + margin, screenRectangle.XMax() - margin);
            point.y = random.Range(screenRectangle.YMin() + margin, screenRectangle.YMax() - margin);
            if (Vector2::Distance(point, previousPoint) > scale / 2) break;
        }
        pointList.push_back(previousPoint = point);
    }
}

void BounceButton::Refresh() {
    const Vector2 position = RectTransformExtensions::GetScreenPosition(Rectangle(), canvas, {0.5f, 0.5f});
    const Vector2 toTarget = At(pointList, targetPoint) - position;
    const float distance = toTarget.Magnitude() / scale;
    if (distance < ArrivalDistance) {
        waitTimer = Service<Engine::Random>().Range(waitTimeMinimum, waitTimeMaximum);
        targetPoint = (targetPoint + 1) % pointList.size();
    }
    if (waitTimer > 0) {
        waitTimer -= 1;
        return;
    }

    const bool braking = speed / deceleration > distance / speed;
    speed = Maths::Clamp(braking ? speed - deceleration : speed + acceleration, minimumSpeed, maximumSpeed);
    Place(position + heading * scale * speed);
    heading = Vector2::Lerp(heading, toTarget.Normalised(), 1 - headingSmoothing).Normalised();
}

}  // namespace Halvix::Template
