#include "ui/populators/bubble/RoamingMotion.h"

#include <algorithm>
#include <cmath>
#include "engine/input/Input.h"
#include "engine/maths/Random.h"
#include "engine/ui/canvas/Canvas.h"
#include "ui/manager/screen/RectTransformExtensions.h"

namespace Halvix {

namespace {

constexpr int WayPointCount = 5;
constexpr int MostDraws = 100;
constexpr float LeastSpacing = 0.5f;
constexpr float ArrivalDistance = 0.01f;

}  // namespace

void RoamingMotion::Describe(Engine::Type<RoamingMotion>& type) {
    type.Field("waitTimeMinimum", &RoamingMotion::waitTimeMinimum)
        .Field("waitTimeMaximum", &RoamingMotion::waitTimeMaximum)
        .Field("minimumSpeed", &RoamingMotion::minimumSpeed)
        .Field("maximumSpeed", &RoamingMotion::maximumSpeed)
        .Field("acceleration", &RoamingMotion::acceleration)
        .Field("deceleration", &RoamingMotion::deceleration)
        .Field("inset", &RoamingMotion::inset)
        .Field("headingSmoothing", &RoamingMotion::headingSmoothing);
}

void RoamingMotion::Enter(const Engine::Component& bubble) {
    if (leaving && bubble.ActiveAndEnabled()) return Trigger(bubble);
    bubble.GetSceneObject()->SetActive(true);
}

void RoamingMotion::Leave(const Engine::Component& bubble) {
    if (!bubble.ActiveAndEnabled() || pointList.empty()) return;
    pointList = {StartCorner()};
    targetPoint = 0;
    waitTimer = 0;
    leaving = true;
}

void RoamingMotion::Trigger(const Engine::Component& bubble) {
    leaving = false;
    pointList.clear();
    rectangle = bubble.GetTransform().As<Engine::RectTransform>();
    canvas = bubble.GetComponentInParent<Engine::Canvas>();
    if (!rectangle || !rectangle->ParentRect()) return;

    const Rect area = RectTransformExtensions::GetScreenRectangle(*rectangle->ParentRect(), canvas);
    scale = std::min(area.width, area.height);
    if (scale <= 0) return;

    const Vector2 start = StartCorner();
    Place(start);
    GenerateRandomPoints(area, WayPointCount, start);
    targetPoint = 0;
    heading = (area.Centre() - start).Normalised();
    waitTimer = 0;
}

Vector2 RoamingMotion::StartCorner() const {
    const Vector2 pointer = Service<Engine::Input>().PointerPosition();
    const auto corners = RectTransformExtensions::GetScreenCorners(*rectangle->ParentRect(), canvas);
    const Vector2 farthest =
        std::ranges::max(corners, {}, [&](Vector2 corner) { return (corner - pointer).SqrMagnitude(); });
    const Vector2 middle = (corners[0] + corners[1] + corners[2] + corners[3]) / 4;
    return farthest + (farthest - middle).Normalised() * scale * inset;
}

void RoamingMotion::GenerateRandomPoints(const Rect& area, int count, Vector2 previous) {
    auto& random = Service<Engine::Random>();
    const float margin = inset * scale;
    for (int i = 0; i < count; ++i) {
        Vector2 point;
        for (int draw = 0; draw < MostDraws; ++draw) {
            point.x = random.Range(area.x + margin, area.x + area.width - margin);
            point.y = random.Range(area.y + margin, area.y + area.height - margin);
            if (Vector2::Distance(point, previous) > LeastSpacing * scale) break;
        }
        pointList.push_back(point);
        previous = point;
    }
}

void RoamingMotion::Step(const Engine::Component& bubble, float deltaTime) {
    if (pointList.empty()) return Trigger(bubble);  // Its parent had no size yet.

    const Vector2 position = RectTransformExtensions::GetScreenPosition(*rectangle, canvas);
    const Vector2 toTarget = pointList[targetPoint] - position;
    if (toTarget.Magnitude() / scale < ArrivalDistance) {
        if (std::exchange(leaving, false)) return bubble.GetSceneObject()->SetActive(false);
        waitTimer = Service<Engine::Random>().Range(waitTimeMinimum, waitTimeMaximum);
        targetPoint = (targetPoint + 1) % pointList.size();
    }

    if (waitTimer > 0) {
        waitTimer -= deltaTime;
    } else {
        Move(position, toTarget, deltaTime);
    }
}

void RoamingMotion::Move(Vector2 position, Vector2 toTarget, float deltaTime) {
    const bool braking = speed * speed > deceleration * toTarget.Magnitude() / scale;
    speed = Maths::Clamp(speed + (braking ? -deceleration : acceleration) * deltaTime, minimumSpeed,
                         maximumSpeed);
    Place(position + heading * scale * speed * deltaTime);
    heading =
        Vector2::Lerp(heading, toTarget.Normalised(), 1 - std::pow(headingSmoothing, deltaTime)).Normalised();
}

void RoamingMotion::Place(Vector2 centre) {
    RectTransformExtensions::SetScreenPosition(*rectangle, canvas, centre,
                                               RectTransformExtensions::Alignment::Centre);
}

}  // namespace Halvix
