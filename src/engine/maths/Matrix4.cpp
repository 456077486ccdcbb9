/*
 * Builds, multiplies and inverts 4x4 matrices stored column by column. Compose and Perspective
 * give their columns to FromColumns, and Orthographic is a Compose without rotation. Inverse works
 * out rows instead and transposes them at the end.
 */
#include "engine/maths/Matrix4.h"

namespace Engine {
namespace {

Matrix4 FromColumns(Vector4 a, Vector4 b, Vector4 c, Vector4 d) {
    return {{a.x, a.y, a.z, a.w, b.x, b.y, b.z, b.w, c.x, c.y, c.z, c.w, d.x, d.y, d.z, d.w}};
}

}  // namespace

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const auto [x, y, z, w] = rotation;
    // Each of the first three columns is where one axis points after the rotation, times that
    // axis's scale. The formulas hold only for a quaternion of unit length.
    return FromColumns(
        Vector4(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0) * scale.x,
        Vector4(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0) * scale.y,
        Vector4(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0) * scale.z,
        {position, 1});
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    const float focal = 1 / std::tan(verticalDegrees * Maths::DegreesToRadians / 2);
    const float depth = far - near;
    // The 1 in the third column copies z into w, so dividing by w shrinks what is far away. With
    // near 1 and far 3 the depth is (2z - 3) / z: -1 at 1, and 1 at 3.
    return FromColumns({focal / aspect, 0, 0, 0}, {0, focal, 0, 0}, {0, 0, (far + near) / depth, 1},
                       {0, 0, -2 * far * near / depth, 0});
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    const Vector3 size(right - left, top - bottom, far - near);
    // Limits of 0 and 800 give a scale of 2/800 and an offset of -1, so 0 lands on -1 and 800 on
    // 1. The two limits of a pair must differ.
    return Compose({-(right + left) / size.x, -(top + bottom) / size.y, -(far + near) / size.z}, {},
                   {2 / size.x, 2 / size.y, 2 / size.z});
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    Matrix4 product;
    const float* left = data.data();
    const float* right = other.data.data();
    float* out = product.data.data();
    // `right` moves on by one column for each pass, while `out` fills the product in storage
    // order.
    for (int column = 0; column < 4; ++column, right += 4)
        for (int row = 0; row < 4; ++row)
            *out++ = left[row] * right[0] + left[row + 4] * right[1] + left[row + 8] * right[2] +
                     left[row + 12] * right[3];
    return product;
}

Vector3 Matrix4::ProjectPoint(Vector3 point) const {
    const Vector4 projected = *this * Vector4(point, 1);
    // With w at 0 the point has no finite projection, and zero is returned instead.
    return projected.w != 0 ? projected.XYZ() / projected.w : Vector3::Zero();
}

Matrix4 Matrix4::Inverse() const {
    // The cofactors, written with the upper three rows as vectors and the bottom row as scalars.
    const Vector3 a = Column(0).XYZ(), b = Column(1).XYZ(), c = Column(2).XYZ(), d = Column(3).XYZ();
    const float x = data[3], y = data[7], z = data[11], w = data[15];
    const Vector3 s = Vector3::Cross(a, b), t = Vector3::Cross(c, d), u = a * y - b * x, v = c * w - d * z;

    // The bracket is the determinant. For a bottom row of 0, 0, 0, 1 it comes down to Dot(Cross(a,
    // b), c).
    const float scale = 1 / (Vector3::Dot(s, v) + Vector3::Dot(t, u));
    // A determinant of zero, or one too small to invert in a float, ends here, as does NaN.
    if (!std::isfinite(scale)) return FromColumns({}, {}, {}, {});
    return FromColumns(Vector4(Vector3::Cross(b, v) + t * y, -Vector3::Dot(b, t)) * scale,
                       Vector4(Vector3::Cross(v, a) - t * x, Vector3::Dot(a, t)) * scale,
                       Vector4(Vector3::Cross(d, u) + s * w, -Vector3::Dot(d, s)) * scale,
                       Vector4(Vector3::Cross(u, c) - s * z, Vector3::Dot(c, s)) * scale)
        .Transposed();
}

Matrix4 Matrix4::Transposed() const {
    Matrix4 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) result(row, column) = (*this)(column, row);
    return result;
}

}  // namespace Engine
