#pragma once

#include "core/Vocabulary.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Halvix {

/// How a bubble flies: in from the corner of its parent that is farthest from the last touch, from one random
/// point to the next with a pause at each, and out again. Lengths are shares of the parent's shorter side.
class RoamingMotion {
public:
    static void Describe(Engine::Type<RoamingMotion>& type);

protected:
    /// Activates the bubble, or turns it back if it is leaving.
    void Enter(const Engine::Component& bubble);
    /// The bubble is deactivated when it has flown out.
    void Leave(const Engine::Component& bubble);
    /// Starts a flight.
    void Trigger(const Engine::Component& bubble);
    void Step(const Engine::Component& bubble, float deltaTime);

private:
    Vector2 StartCorner() const;
    void GenerateRandomPoints(const Rect& area, int count, Vector2 previous);
    void Move(Vector2 position, Vector2 toTarget, float deltaTime);
    void Place(Vector2 centre);

    float waitTimeMinimum = 2.5f;
    float waitTimeMaximum = 5;
    float minimumSpeed = 0.05f;
    float maximumSpeed = 1;
    float acceleration = 0.15f;
    float deceleration = 0.3f;
    float inset = 0.1f;
    float headingSmoothing = 0.2f;  ///< The share of the old heading that is left after a second.

    Ref<Engine::RectTransform> rectangle;
    Ref<Engine::Canvas> canvas;
    float scale = 0;  ///< In screen pixels, as are the points.
    std::vector<Vector2> pointList;
    std::size_t targetPoint = 0;
    float waitTimer = 0;
    Vector2 heading;
    float speed = 0;
    bool leaving = false;
};

}  // namespace Halvix
