/*
 * Does the arithmetic of 3D points and directions on plain values, following the pattern of
 * Vector2 and adding what needs a third axis: Cross, Angle and Project. Lengths come from Dot
 * through SqrMagnitude, and both Angle and Project test for a zero length before they divide.
 * Quaternion turns vectors with Cross, so the sign convention there also decides which way
 * rotations go.
 */
#pragma once

#include "engine/maths/Vector2.h"

namespace Engine {

/// A point or direction in left-handed space: +x right, +y up, +z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Being explicit, this keeps a Vector2 from turning into a Vector3 unnoticed; z is 0 unless
    // given.
    constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    constexpr Vector2 XY() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    // Index 0 is x, 1 is y, and any other index is z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    // An exact comparison of all three floats, with no tolerance for rounding.
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// Zero for a vector too short to have a direction.
    Vector3 Normalised() const {
        const float length = Magnitude();
        // Lengths of 1e-5 or less give Zero, so callers that need a unit vector must allow for
        // that result.
        return length > 1e-5f ? *this / length : Zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Taken axis by axis. Min and Max of two points are thus the opposite corners of the upright
    // box around them.
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
        // Here `t` is used as it comes, so values below 0 or above 1 extrapolate along the same
        // line.
        return from + (to - from) * t;
    }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
        return LerpUnclamped(from, to, Maths::Clamp01(t));
    }

    /// The unsigned angle in degrees, or 0 when either vector is zero.
    static float Angle(Vector3 a, Vector3 b) {
        const float lengths = a.Magnitude() * b.Magnitude();
        // Rounding can push the quotient for parallel vectors slightly past 1 or -1, where acos
        // gives NaN, hence the clamp. The test on `lengths` avoids dividing 0 by 0.
        return lengths > 0 ? std::acos(Maths::Clamp(Dot(a, b) / lengths, -1, 1)) * Maths::RadiansToDegrees
                           : 0;
    }

    // The result is perpendicular to both inputs, and swapping them flips its sign. Right and Up
    // give Forward: (1, 0, 0) and (0, 1, 0) make (0, 0, 1). Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    /// The part of `vector` that lies along `axis`.
    static constexpr Vector3 Project(Vector3 vector, Vector3 axis) {
        // The axis need not have unit length, because the division by its squared length cancels
        // it. For (3, 4, 0) on (2, 0, 0) the factor is 6 / 4 = 1.5, which gives (3, 0, 0).
        return axis.SqrMagnitude() > 0 ? axis * (Dot(vector, axis) / axis.SqrMagnitude()) : Zero();
    }
};

}  // namespace Engine
