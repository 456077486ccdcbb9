#pragma once

#include "engine/maths/Vector2.h"
#include "engine/object/Ref.h"

namespace Engine {

class Camera;
class SceneObject;

/// Touches count as the left button.
enum class PointerButton { Left, Right, Middle };

/// A UI object under a screen point.
struct UiHit {
    Ref<SceneObject> object;  ///< Empty for a miss.
    Ref<Camera> camera;       ///< Empty on an overlay.
    int sortingOrder = 0;
    float distance = 0;   ///< From the camera to the root canvas.
    int canvasIndex = 0;  ///< Root canvases that were enabled later are in front.
    int depth = 0;        ///< The place in its root canvas's drawing.

    bool IsInFrontOf(const UiHit& other) const;
};

/// The state of one finger, as handlers see it. It is a plain value: copy it to keep it.
struct PointerEvent {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    UiHit currentHit;
    UiHit pressHit;
    int clickCount = 0;
    bool dragging = false;
};

}  // namespace Engine
