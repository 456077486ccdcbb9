/*
 * Gives directions their own type, so that code taking one need not normalise it. Outside values
 * come in through factories that normalise. The way back to Vector3 is implicit, so vector
 * arithmetic works on a Normal, but its plain result must pass through a factory to become a
 * Normal again. Operations can yield zero, which callers must allow for.
 */
#pragma once

#include "core/maths/Angle.h"
#include "engine/maths/Quaternion.h"

namespace Halvix {

/// A direction of unit length, or zero when it was made from a vector too short to have one.
class Normal {
public:
    using Vector3 = Engine::Vector3;

    static const Normal up, down, left, right, forward, back;

    constexpr Normal() = default;
    /// Throws OutOfRangeError unless the squared magnitude is within 0.001 of 1.
    static Normal FromNormalisedVector(Vector3 vector);
    static Normal FromNormalisedVector(float x, float y, float z) { return FromNormalisedVector({x, y, z}); }
    static Normal FromNonNormalisedVector(Vector3 vector) { return Normal(vector.Normalised()); }
    static Normal FromNonNormalisedVector(float x, float y, float z) {
        return FromNonNormalisedVector({x, y, z});
    }
    static Normal FromVectorBetween(Vector3 from, Vector3 to) { return FromNonNormalisedVector(to - from); }

    constexpr float X() const { return components.x; }
    constexpr float Y() const { return components.y; }
    constexpr float Z() const { return components.z; }
    constexpr Vector3 ToVector3() const { return components; }
    constexpr operator Vector3() const { return components; }
    /// "(0.0, 1.0, 0.0)"
    std::string ToString() const;

    /// Forgives rounding.
    constexpr bool operator==(const Normal& other) const {
        // The limit is on the squared distance, so normals less than about 0.00001 apart match.
        // Hence a may equal b, and b equal c, while a differs from c.
        return (components - other.components).SqrMagnitude() < 9.9999994e-11f;
    }
    constexpr Vector3 operator*(float scale) const { return components * scale; }
    friend Normal operator*(Engine::Quaternion rotation, Normal normal) {
        // Normalising here keeps rounding from building up over repeated rotations.
        return FromNonNormalisedVector(rotation * normal.components);
    }

    static constexpr float Dot(Normal lhs, Normal rhs) { return Vector3::Dot(lhs, rhs); }
    // The length, which would tell the sine of the angle, is lost. Parallel directions give zero.
    static Normal Cross(Normal lhs, Normal rhs) { return FromNonNormalisedVector(Vector3::Cross(lhs, rhs)); }
    static Normal Slerp(Normal a, Normal b, float t) {
        return SlerpUnclamped(a, b, Engine::Maths::Clamp01(t));
    }
    static Normal SlerpUnclamped(Normal a, Normal b, float t);
    static Normal ProjectOnPlane(Normal direction, Normal planeNormal);
    static Angle AngleBetween(Normal from, Normal to);

private:
    // Does not normalise, so its callers must pass a unit vector or zero.
    constexpr explicit Normal(Vector3 unit) : components(unit) {}

    Vector3 components;
};

// Defined out here because Normal is still incomplete inside its own body, where no constant of it
// could be built.
inline constexpr Normal Normal::up{Vector3::Up()};
inline constexpr Normal Normal::down{Vector3::Down()};
inline constexpr Normal Normal::left{Vector3::Left()};
inline constexpr Normal Normal::right{Vector3::Right()};
inline constexpr Normal Normal::forward{Vector3::Forward()};
inline constexpr Normal Normal::back{Vector3::Back()};

namespace QuaternionExtensions {

inline Normal GetForward(Engine::Quaternion quaternion) {
    return quaternion * Normal::forward;
}

inline Normal GetRight(Engine::Quaternion quaternion) {
    return quaternion * Normal::right;
}

}  // namespace QuaternionExtensions
}  // namespace Halvix
