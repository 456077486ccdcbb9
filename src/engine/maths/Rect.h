#pragma once

#include "engine/maths/Vector2.h"

namespace Engine {

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Position() const { return Min(); }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Centre() const { return Min() + Size() / 2; }

    constexpr bool operator==(const Rect&) const = default;

    /// The lower edges are inside and the upper ones are not, so neighbours never share a point.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }

    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    /// Has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vector2 min = Vector2::Max(Min(), other.Min());
        return FromMinMax(min, Vector2::Max(min, Vector2::Min(Max(), other.Max())));
    }
};

}  // namespace Engine
