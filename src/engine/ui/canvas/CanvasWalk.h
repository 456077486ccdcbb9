#pragma once

#include <optional>

#include "engine/object/FunctionRef.h"
#include "engine/render/TriangleBatch.h"

namespace Engine {

class Canvas;
class Graphic;

/// What a graphic inherits from the objects between it and its root canvas.
struct Surroundings {
    const Canvas* canvas = nullptr;  ///< The nearest.
    int sortingOrder = 0;
    float alpha = 1;
    std::optional<Rect> clip;  ///< In the root canvas's local space.
    Stencil stencil;
};

/// Visits the enabled graphics of a root canvas in hierarchy order. A mask's graphic is also visited to push
/// the mask and, after the descendants, to pop it.
void WalkCanvas(const Canvas& root, FunctionRef<void(Graphic&, const Surroundings&)> visit);

}  // namespace Engine
