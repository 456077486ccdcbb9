/*
 * Builds normals from checked vectors, and turns, flattens and compares them. Resulting directions
 * are normalised again, so they keep unit length or become zero.
 */
#include "core/maths/Normal.h"

#include "engine/format/Format.h"
#include "engine/object/Errors.h"

namespace Halvix {

using Engine::Quaternion;

Normal Normal::FromNormalisedVector(Vector3 vector) {
    const float magnitudeSquared = vector.SqrMagnitude();
    if (magnitudeSquared < 0.999f || magnitudeSquared > 1.001f)
        throw Engine::OutOfRangeError(
            Engine::Format("vector is non-normalised. magnitudeSquared={0}", magnitudeSquared));
    // Normalises again, so that the error the check lets through is not kept.
    return FromNonNormalisedVector(vector);
}

std::string Normal::ToString() const {
    return Engine::Format("({0:F1}, {1:F1}, {2:F1})", X(), Y(), Z());
}

Normal Normal::SlerpUnclamped(Normal a, Normal b, float t) {
    if (a == Normal() || b == Normal()) return FromNonNormalisedVector(Vector3::LerpUnclamped(a, b, t));
    // Applies the share t of the rotation from a to b: right to up at 0.5 gives the direction at
    // 45 degrees.
    return Quaternion::SlerpUnclamped(Quaternion::Identity(), Quaternion::FromToRotation(a, b), t) * a;
}

Normal Normal::ProjectOnPlane(Normal direction, Normal planeNormal) {
    // With plane normal (0, 1, 0), (0.6, 0.8, 0) loses its y and becomes (1, 0, 0). A direction
    // along the plane normal gives zero.
    return FromNonNormalisedVector(direction.components - Vector3::Project(direction, planeNormal));
}

Angle Normal::AngleBetween(Normal from, Normal to) {
    // Rounding can take the dot product of equal directions just past 1.
    return Angle::Acos(Engine::Maths::Clamp(Dot(from, to), -1, 1));
}

}  // namespace Halvix
