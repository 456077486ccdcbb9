/*
 * Tests, transforms and grows axis-aligned boxes, treating a point as a box of zero size so that
 * the box versions serve for points too.
 */
#include "engine/maths/Bounds.h"

#include "engine/maths/Matrix4.h"

namespace Engine {

bool Bounds::Contains(Vector3 point) const {
    return Intersects({point, Vector3::Zero()});
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 min = Vector3::Max(Min(), other.Min());
    const Vector3 max = Vector3::Min(Max(), other.Max());
    return min.x <= max.x && min.y <= max.y && min.z <= max.z;
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    // Starting at 0 rules out a box behind the ray, whose `leave` comes out negative.
    float enter = 0;
    float leave = Maths::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = Min()[axis] - ray.origin[axis];
        const float high = Max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A ray parallel to these faces misses if it starts outside them; otherwise the axis sets
        // no limit.
        if (speed == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        // The last entry and the first exit over the axes count. Faces 2 and 4 away at speed 2
        // give 1 and 2.
        enter = std::max(enter, (speed > 0 ? low : high) / speed);
        leave = std::min(leave, (speed > 0 ? high : low) / speed);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 reach;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            reach[row] += std::abs(matrix(row, column) * extents[column]);
    return {matrix.MultiplyPoint(centre), reach * 2};
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate({point, Vector3::Zero()});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

}  // namespace Engine
