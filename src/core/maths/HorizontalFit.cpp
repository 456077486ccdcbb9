/*
 * Derives a camera's vertical extent from the wanted horizontal one and the shape of its pixel
 * area, when enabled and on each frame. The base class finds the camera and measures the area, and
 * the subclasses do the arithmetic for their projection.
 */
#include "core/maths/HorizontalFit.h"

#include "core/maths/Angle.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Halvix {

void HorizontalFit::HandleCreated() {
    targetCamera = GetComponent<Engine::Camera>();
    if (!targetCamera) SetEnabled(false);
}

void HorizontalFit::Refresh() {
    const Engine::Rect area = targetCamera->PixelArea();
    // Both versions of Fit divide by the width.
    if (area.width > 0) Fit(*targetCamera, area.width, area.height);
}

void HorizontalFov::Describe(Engine::Type<HorizontalFov>& type) {
    type.Base<Component>().Field("fieldOfView", &HorizontalFov::fieldOfView);
}

void HorizontalFov::Fit(Engine::Camera& camera, float width, float height) const {
    const float halfWidth = Angle::FromDegrees(fieldOfView * 0.5f).Tan();
    // 90 degrees across an area of 1600 by 900 gives twice atan(0.5625), about 58.7 degrees from
    // top to bottom.
    camera.fieldOfView = 2 * Angle::Atan(height / (width / halfWidth)).ToDegrees();
}

void HorizontalSize::Describe(Engine::Type<HorizontalSize>& type) {
    type.Base<Component>().Field("size", &HorizontalSize::size);
}

void HorizontalSize::Fit(Engine::Camera& camera, float width, float height) const {
    // A size of 5 on an area of 1000 by 2000 gives 10.
    camera.orthographicSize = size * (height / width);
}

}  // namespace Halvix
