#pragma once

#include <optional>

#include "engine/maths/Ray.h"

namespace Engine {

struct Matrix4;

/// An axis-aligned box. Its faces count as inside.
struct Bounds {
    Vector3 centre;
    Vector3 extents;  ///< Half the size.

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 centre, Vector3 size) : centre(centre), extents(size / 2) {}
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vector3 Size() const { return extents * 2; }
    constexpr Vector3 Min() const { return centre - extents; }
    constexpr Vector3 Max() const { return centre + extents; }

    constexpr bool operator==(const Bounds&) const = default;

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    /// How far along the ray it enters the box: 0 from inside, nothing for a miss.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The smallest axis-aligned box around the transformed one.
    Bounds Transformed(const Matrix4& matrix) const;

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
};

}  // namespace Engine
