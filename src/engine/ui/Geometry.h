#pragma once

#include <array>

#include "engine/maths/Rect.h"

namespace Engine {

struct ContentNode;
struct Matrix4;
template <class T>
class Type;

/// Indexes a Vector2.
enum Axis { AxisX, AxisY };

/// A thickness on each side of a rectangle. Authored as one number, as [horizontal, vertical], as
/// [left, bottom, right, top], or by the names of the sides.
struct Edges {
    static void Describe(Type<Edges>& type);
    static Edges Read(const ContentNode& node);

    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return bottom + top; }
    constexpr float Along(Axis axis) const { return axis == AxisX ? Horizontal() : Vertical(); }
    /// The side from which layouts count: the left or the top.
    constexpr float Leading(Axis axis) const { return axis == AxisX ? left : top; }
    constexpr Rect Inside(const Rect& outer) const {
        return {outer.x + left, outer.y + bottom, outer.width - Horizontal(), outer.height - Vertical()};
    }

    constexpr bool operator==(const Edges&) const = default;
    constexpr Edges operator/(float divisor) const {
        return {left / divisor, bottom / divisor, right / divisor, top / divisor};
    }
};

/// A rectangle given by two corners, so that neighbours share their edges exactly.
struct Area {
    Vector2 min;
    Vector2 max;

    static constexpr Area Of(const Rect& rectangle) { return {rectangle.Min(), rectangle.Max()}; }
    static constexpr Area Unit() { return {{0, 0}, {1, 1}}; }
    /// Overlaps nothing, and is replaced by the first thing that it grows to include.
    static constexpr Area Nowhere() {
        return {{Maths::Infinity, Maths::Infinity}, {-Maths::Infinity, -Maths::Infinity}};
    }

    constexpr Vector2 Size() const { return max - min; }
    /// Bottom left, top left, top right, bottom right.
    constexpr std::array<Vector2, 4> Corners() const { return {{min, {min.x, max.y}, max, {max.x, min.y}}}; }
    constexpr bool Overlaps(const Area& other) const {
        return other.max.x > min.x && other.min.x < max.x && other.max.y > min.y && other.min.y < max.y;
    }
    /// The upright box around it once it is transformed.
    Area Transformed(const Matrix4& matrix) const;
    void Include(Vector2 point) { Include(Area{point, point}); }
    void Include(const Area& other) {
        min = Vector2::Min(min, other.min);
        max = Vector2::Max(max, other.max);
    }

    constexpr bool operator==(const Area&) const = default;
};

}  // namespace Engine
