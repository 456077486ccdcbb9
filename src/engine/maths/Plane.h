#pragma once

#include <optional>

#include "engine/maths/Ray.h"

namespace Engine {

/// The points whose dot product with `normal` is `-distance`.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;

    constexpr Plane() = default;
    Plane(Vector3 facing, Vector3 point)
        : normal(facing.Normalised()), distance(-Vector3::Dot(normal, point)) {}

    /// Positive on the side that the normal points to.
    constexpr float SignedDistance(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }

    /// How far along the ray the plane lies; nothing when it is parallel to the ray or behind it.
    std::optional<float> Raycast(const Ray& ray) const {
        const float approach = Vector3::Dot(normal, ray.direction);
        if (std::abs(approach) < 1e-7f) return std::nullopt;
        const float along = -SignedDistance(ray.origin) / approach;
        return along >= 0 ? std::optional(along) : std::nullopt;
    }
};

}  // namespace Engine
