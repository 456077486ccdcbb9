/*
 * Relates distance, time and velocity under constant acceleration. Formulas give a time or a
 * starting velocity, while the final position is summed step by step, and the debug line ends at
 * that sum.
 */
#include "core/maths/NewtonianMotion.h"

#include "core/maths/DebugHelper.h"
#include "engine/object/Errors.h"

namespace Halvix::NewtonianMotion {

using Engine::Vector3;

float CalculateTime(float initialVelocity, float distance, float acceleration) {
    if (acceleration != 0)
        throw Engine::NotImplementedError("The time is only worked out for constant velocity");
    return distance / initialVelocity;
}

float CalculateInitialVelocity(float distance, float acceleration, float time) {
    // Solves distance = v * time + acceleration * time * time / 2 for v: 10, 2 and 2 give 5 - 2 =
    // 3.
    return distance / time - acceleration * 0.5f * time;
}

Vector3 CalculateInitialVelocity(Vector3 distance, Vector3 acceleration, float time) {
    return distance / time - acceleration * 0.5f * time;
}

Vector3 CalculateFinalPosition(Vector3 initialPosition, Vector3 initialVelocity, Vector3 acceleration,
                               float time) {
    constexpr float step = 0.1f;
    // Above about two million, taking 0.1 from a float leaves it unchanged, so the loop below
    // would never end.
    if (time > step && time - step == time)
        throw Engine::OutOfRangeError("The time is too long to count down in steps");

    Vector3 position = initialPosition + initialVelocity * step;
    Vector3 velocity = initialVelocity;
    // A part step counts as a whole one: time 0.25 takes the step above and two here. From rest
    // with acceleration 10, these two add 0.1 and 0.2.
    for (float remaining = time; remaining > step; remaining -= step) {
        velocity += acceleration * step;
        position += velocity * step;
    }
    return position;
}

void DebugRender(Vector3 initialPosition, Vector3 initialVelocity, Vector3 acceleration, float time) {
    DebugHelper::DrawLine(initialPosition,
                          CalculateFinalPosition(initialPosition, initialVelocity, acceleration, time));
}

}  // namespace Halvix::NewtonianMotion
