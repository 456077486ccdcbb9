#pragma once

#include "core/Vocabulary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace Halvix {

/// Keeps its rectangle over the whole of a root canvas, whatever its parents do.
class FullScreenTransform : public Engine::UiBehaviour {
public:
    static void Describe(Engine::Type<FullScreenTransform>& type);

    void HandleFrame() override;

private:
    Ref<Engine::Canvas> canvas;
};

/// Keeps a camera's viewport on the screen area of a UI rectangle.
class CameraViewportFitter : public Engine::Component {
public:
    static void Describe(Engine::Type<CameraViewportFitter>& type);

    void HandleFirstFrame() override;
    void HandleFrame() override;

private:
    Ref<Engine::RectTransform> rectTransform;
    Ref<Engine::Canvas> canvas;
    Ref<Engine::Camera> targetCamera;
};

/// Eases a rectangle towards the screen area of another, or else towards `rectangle`.
class RectTransformFollower : public Engine::Component {
public:
    static void Describe(Engine::Type<RectTransformFollower>& type);

    Rect rectangle;  ///< In screen pixels.

    void HandleFrame() override;

private:
    Ref<Engine::Canvas> canvas;
    Ref<Engine::RectTransform> rectTransform;
    Ref<Engine::RectTransform> followTransform;
    float smoothing = 0.01f;  ///< The share of the way that is left after a second.
    float displacement = 0;   ///< Bends the path.
};

}  // namespace Halvix
