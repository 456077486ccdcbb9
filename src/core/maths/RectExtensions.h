#pragma once

#include "engine/maths/Rect.h"

namespace Halvix::RectExtensions {
namespace Detail {

// A tie, or a comparison with NaN, gives the second operand.
constexpr Engine::Vector2 Smaller(Engine::Vector2 a, Engine::Vector2 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}

constexpr Engine::Vector2 Larger(Engine::Vector2 a, Engine::Vector2 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}

}  // namespace Detail

/// The same area, with a width and height that are not negative.
constexpr Engine::Rect NonInverted(const Engine::Rect& rectangle) {
    return Engine::Rect::FromMinMax(Detail::Smaller(rectangle.Min(), rectangle.Max()),
                                    Detail::Larger(rectangle.Min(), rectangle.Max()));
}

constexpr Engine::Rect Union(const Engine::Rect& rectangle, const Engine::Rect& other) {
    return Engine::Rect::FromMinMax(Detail::Smaller(rectangle.Min(), other.Min()),
                                    Detail::Larger(rectangle.Max(), other.Max()));
}

/// Touching counts. For rectangles that are apart, `intersection` gets a negative width or height.
constexpr bool Intersect(const Engine::Rect& rectangle, const Engine::Rect& other,
                         Engine::Rect& intersection) {
    const Engine::Vector2 min = Detail::Larger(rectangle.Min(), other.Min());
    const Engine::Vector2 max = Detail::Smaller(rectangle.Max(), other.Max());
    intersection = Engine::Rect::FromMinMax(min, max);
    return max.x >= min.x && max.y >= min.y;
}

constexpr Engine::Rect AddPoint(const Engine::Rect& rectangle, Engine::Vector2 point) {
    return Engine::Rect::FromMinMax(Detail::Smaller(rectangle.Min(), point),
                                    Detail::Larger(rectangle.Max(), point));
}

constexpr Engine::Rect Offset(const Engine::Rect& rectangle, Engine::Vector2 offset) {
    return Engine::Rect::FromMinMax(rectangle.Min() + offset, rectangle.Max() + offset);
}

}  // namespace Halvix::RectExtensions

namespace Halvix::RectHelper {

constexpr Engine::Rect Lerp(const Engine::Rect& source, const Engine::Rect& destination, float alpha) {
    return Engine::Rect::FromMinMax(Engine::Vector2::Lerp(source.Min(), destination.Min(), alpha),
                                    Engine::Vector2::Lerp(source.Max(), destination.Max(), alpha));
}

}  // namespace Halvix::RectHelper
