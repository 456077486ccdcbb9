#pragma once

#include "engine/maths/Rect.h"

namespace Halvix::RectExtensions {

/// The same area, with a width and height that are not negative.
inline Engine::Rect NonInverted(const Engine::Rect& rectangle) {
    return Engine::Rect::FromMinMax(Engine::Vector2::Min(rectangle.Min(), rectangle.Max()),
                                    Engine::Vector2::Max(rectangle.Min(), rectangle.Max()));
}

inline Engine::Rect Union(const Engine::Rect& rectangle, const Engine::Rect& other) {
    return Engine::Rect::FromMinMax(Engine::Vector2::Min(rectangle.Min(), other.Min()),
                                    Engine::Vector2::Max(rectangle.Max(), other.Max()));
}

/// Touching counts. For rectangles that are apart, `intersection` gets a negative width or height.
inline bool Intersect(const Engine::Rect& rectangle, const Engine::Rect& other, Engine::Rect& intersection) {
    intersection = Engine::Rect::FromMinMax(Engine::Vector2::Max(rectangle.Min(), other.Min()),
                                            Engine::Vector2::Min(rectangle.Max(), other.Max()));
    return intersection.width >= 0 && intersection.height >= 0;
}

inline Engine::Rect AddPoint(const Engine::Rect& rectangle, Engine::Vector2 point) {
    return Union(rectangle, {point, Engine::Vector2::Zero()});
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
