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
    if (area.width > 0) Fit(*targetCamera, area.height / area.width);
}

void HorizontalFov::Describe(Engine::Type<HorizontalFov>& type) {
    type.Base<Component>().Field("fieldOfView", &HorizontalFov::fieldOfView);
}

void HorizontalFov::Fit(Engine::Camera& camera, float heightOverWidth) const {
    camera.fieldOfView =
        2 * Angle::Atan(heightOverWidth * Angle::FromDegrees(fieldOfView / 2).Tan()).ToDegrees();
}

void HorizontalSize::Describe(Engine::Type<HorizontalSize>& type) {
    type.Base<Component>().Field("size", &HorizontalSize::size);
}

void HorizontalSize::Fit(Engine::Camera& camera, float heightOverWidth) const {
    camera.orthographicSize = size * heightOverWidth;
}

}  // namespace Halvix
