/*
 * Does arithmetic on four floats, with w treated just like the other three throughout. That holds
 * for sums, scaling, Dot and so for lengths too; nothing here divides by w or keeps it at 1. Code
 * that uses the value as a homogeneous point must therefore look after w itself.
 */
#pragma once

#include "engine/maths/Vector3.h"

namespace Engine {

/// Four floats: a homogeneous point, a tangent, or the four sides of a border.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // Extends a Vector3 with a w that has no default, so the caller has to choose it.
    constexpr Vector4(Vector3 xyz, float w) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    // Drops w without dividing by it, so (2, 4, 6, 2) gives (2, 4, 6).
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    static constexpr Vector4 Zero() { return {}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    // Indices 0, 1 and 2 are x, y and z, and any other index is w.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }

    constexpr bool operator==(const Vector4&) const = default;
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(Vector4 other) const {
        // w is added as well: two points with w = 1 sum to w = 2.
        return {x + other.x, y + other.y, z + other.z, w + other.w};
    }
    constexpr Vector4 operator-(Vector4 other) const {
        // Two points with equal w leave w = 0.
        return {x - other.x, y - other.y, z - other.z, w - other.w};
    }
    constexpr Vector4 operator*(float factor) const {
        return {x * factor, y * factor, z * factor, w * factor};
    }
    constexpr Vector4 operator/(float divisor) const {
        return {x / divisor, y / divisor, z / divisor, w / divisor};
    }
    friend constexpr Vector4 operator*(float factor, Vector4 vector) { return vector * factor; }
    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// Zero for a vector too short to have a direction.
    Vector4 Normalised() const {
        const float length = Magnitude();
        // The length covers all four components: (0, 0, 3, 4) has length 5 and gives (0, 0, 0.6,
        // 0.8). To normalise only the first three, go through XYZ().
        return length > 1e-5f ? *this / length : Zero();
    }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(Vector4 a, Vector4 b) {
        // Each component is chosen on its own, w included, so the result can mix both inputs.
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
    }
    static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) {
        // Blends w along with the rest and does not limit `t`; Lerp does that first.
        return from + (to - from) * t;
    }
    static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) {
        return LerpUnclamped(from, to, Maths::Clamp01(t));
    }
};

}  // namespace Engine
