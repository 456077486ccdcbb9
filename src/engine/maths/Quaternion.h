#pragma once

#include "engine/maths/Vector3.h"

namespace Engine {

/// A rotation. Angles are in degrees, and `a * b` turns by `b` first.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {}; }
    /// Turns about z, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Points +z along `forward`, with +y as near to `up` as it can be. A zero `forward` gives no rotation.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// The shortest rotation that turns one direction into the other.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Each angle is at least 0 and below 360.
    Vector3 EulerAngles() const;
    Quaternion Normalised() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    constexpr bool operator==(const Quaternion&) const = default;

    constexpr Quaternion operator*(Quaternion other) const {
        return {w * other.x + x * other.w + y * other.z - z * other.y,
                w * other.y + y * other.w + z * other.x - x * other.z,
                w * other.z + z * other.w + x * other.y - y * other.x,
                w * other.w - x * other.x - y * other.y - z * other.z};
    }

    constexpr Quaternion& operator*=(Quaternion other) { return *this = *this * other; }

    constexpr Vector3 operator*(Vector3 vector) const {
        const Vector3 axis(x, y, z);
        const Vector3 twice = Vector3::Cross(axis, vector) * 2;
        return vector + twice * w + Vector3::Cross(axis, twice);
    }

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
};

}  // namespace Engine
