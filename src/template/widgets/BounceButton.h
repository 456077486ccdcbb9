#pragma once

#include "core/Vocabulary.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Halvix::Template {

/// Makes a button wander over its parent. It comes in from the corner farthest from the pointer, and goes out
/// to one again before it hides. It moves one step for each call of Refresh, and its waits count steps.
class BounceButton : public Engine::Component {
public:
    static void Describe(Engine::Type<BounceButton>& type);

    void Show();
    void Hide();
    void Refresh();
    /// Goes to the start corner, and plans a new route from there.
    void Trigger();

    /// On the screen, just outside the parent.
    Vector2 StartCorner() const;
    /// Replaces the route. Each point is far from the one before, where there is room for that.
    void GenerateRandomPoints(const Rect& screenRectangle, int count, Vector2 previousPoint);

    void HandleCreated() override;
    void HandleEnabled() override { Trigger(); }

private:
    Engine::RectTransform& Rectangle() const;
    Rect ParentOnScreen() const;
    void Place(Vector2 screenPosition) const;
    Routine HideAtCorner();

    float waitTimeMinimum = 2.5f;
    float waitTimeMaximum = 5;
    float minimumSpeed = 0.05f;  ///< Speeds, and the inset, are shares of `scale`.
    float maximumSpeed = 1;
    float acceleration = 0.15f;
    float deceleration = 0.3f;
    float inset = 0.1f;
    float headingSmoothing = 0.2f;  ///< The share of the old heading that a step keeps.

    Ref<Engine::Canvas> canvas;
    std::vector<Vector2> pointList;
    std::size_t targetPoint = 0;
    float waitTimer = 0;
    Vector2 heading;
    float speed = 0;
    float scale = 0;  ///< The parent's shorter side, in pixels.
    RoutineHandle hideRoutine;
};

}  // namespace Halvix::Template
