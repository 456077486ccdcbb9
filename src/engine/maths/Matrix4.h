#pragma once

#include <array>

#include "engine/maths/Quaternion.h"
#include "engine/maths/Vector4.h"

namespace Engine {

/// A transformation of column vectors, stored column by column. `a * b` applies `b` first.
struct Matrix4 {
    std::array<float, 16> data = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4 Identity() { return {}; }
    /// Scales, then rotates, then moves.
    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
    /// Both projections look along +z, and map the near and far planes to depths -1 and 1.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far);

    constexpr float& operator()(int row, int column) { return data[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return data[column * 4 + row]; }
    constexpr Vector4 Column(int column) const {
        return {data[column * 4], data[column * 4 + 1], data[column * 4 + 2], data[column * 4 + 3]};
    }
    constexpr Vector3 Position() const { return {data[12], data[13], data[14]}; }

    constexpr bool operator==(const Matrix4&) const = default;
    Matrix4 operator*(const Matrix4& other) const;
    constexpr Vector4 operator*(Vector4 vector) const {
        return Column(0) * vector.x + Column(1) * vector.y + Column(2) * vector.z + Column(3) * vector.w;
    }

    /// Rotates and scales, but does not move.
    constexpr Vector3 MultiplyVector(Vector3 vector) const {
        return {data[0] * vector.x + data[4] * vector.y + data[8] * vector.z,
                data[1] * vector.x + data[5] * vector.y + data[9] * vector.z,
                data[2] * vector.x + data[6] * vector.y + data[10] * vector.z};
    }
    /// For matrices without perspective.
    constexpr Vector3 MultiplyPoint(Vector3 point) const { return MultiplyVector(point) + Position(); }
    /// For any matrix: divides by the resulting w.
    Vector3 ProjectPoint(Vector3 point) const;

    /// All zeros when there is no inverse.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;
};

}  // namespace Engine
