/*
 * Compares two vectors by distance, or two rotations by the angle between them, and on failure
 * gives the message what the check needs to be understood.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/maths/Quaternion.h"

namespace Engine {

inline testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    // A distance that is NaN compares false, and so fails.
    if (Vector3::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

inline testing::AssertionResult Near(Quaternion actual, Quaternion expected, float degrees = 0.01f) {
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= degrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "they are " << angle << " degrees apart";
}

}  // namespace Engine
