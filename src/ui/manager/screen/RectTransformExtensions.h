#pragma once

#include "core/Vocabulary.h"
#include "engine/ui/RectTransform.h"

namespace Halvix {

/// Conversions between a UI rectangle and screen pixels. The canvas is the one that the rectangle lies on,
/// and may be empty; only a canvas in the world is seen through its camera.
namespace RectTransformExtensions {

enum class Alignment { BottomLeft, TopLeft, TopRight, BottomRight, Centre };

/// Bottom left, top left, top right, bottom right.
std::array<Vector2, 4> GetScreenCorners(const Engine::RectTransform& transform,
                                        const Ref<Engine::Canvas>& canvas);
Rect GetScreenRectangle(const Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas);
Vector2 GetScreenPosition(const Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas,
                          Vector2 pivot);
Vector2 GetScreenPosition(const Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas);

/// These move both anchors to the parent's centre.
void SetScreenRectangle(Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas,
                        const Rect& rectangle);
void SetScreenPosition(Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas, Vector2 position,
                       Vector2 pivot);
void SetScreenPosition(Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas, Vector2 position);
void SetScreenPosition(Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas, Vector2 position,
                       Alignment alignment);

}  // namespace RectTransformExtensions

}  // namespace Halvix
