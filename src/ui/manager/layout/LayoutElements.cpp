/*
 * Layout elements that multiply their authored sizes by a factor whenever a layout reads them: a
 * reference scale, an expansion or a unit size. The expansion moves a little each frame towards
 * its target and requests a layout at each step, while the unit sizes come from the canvas scale
 * and the screen's density.
 */
#include "ui/manager/layout/LayoutElements.h"

#include "core/device/DeviceHelper.h"
#include "engine/object/Time.h"
#include "engine/ui/canvas/Canvas.h"

namespace Halvix {

void ScaledLayoutElement::Describe(Engine::Type<ScaledLayoutElement>& type) {
    DescribeScale(type.Base<LayoutElement>());
}

void ResizableLayoutElement::Describe(Engine::Type<ResizableLayoutElement>& type) {
    type.Base<ScaledLayoutElement>().Field("moveSpeed", &ResizableLayoutElement::moveSpeed);
}

void ResizableLayoutElement::Expand() {
    targetExpansion = 1;
    if (expansion == 1) return;
    expansion = 0;
    moving = true;
}

void ResizableLayoutElement::Contract() {
    targetExpansion = 0;
    if (expansion != 0) moving = true;
}

void ResizableLayoutElement::HandleFrame() {
    // This starts out true, so an element that nobody expands still reports ElementHasResized with
    // 0 on its first frame.
    if (!moving) return;
    const float seconds = deltaTimeFunction ? deltaTimeFunction() : Service<Engine::Time>().DeltaTime();
    // At a speed of 3, a frame of 0.1 seconds adds 0.3, and a full expansion takes a third of a
    // second.
    expansion = Maths::MoveTowards(expansion, targetExpansion, moveSpeed * seconds);
    moving = expansion != targetExpansion;
    (moving ? ElementIsResizing : ElementHasResized)(expansion);
    RequestLayout();
}

void PixelLayoutElement::Describe(Engine::Type<PixelLayoutElement>& type) {
    type.Base<LayoutElement>().Field("canvas", &PixelLayoutElement::canvas);
}

float PixelLayoutElement::UnitSize() const {
    // At a scale factor of 2, 100 pixels are 50 canvas units.
    return 1 / canvas->ScaleFactor();
}

void PointLayoutElement::HandleEnabled() {
    devicePointDpi = DeviceHelper::PointDpi();
    PixelLayoutElement::HandleEnabled();
}

float PointLayoutElement::UnitSize() const {
    // A screen of 320 dpi with 160 points to the inch makes a point 2 pixels. If the point density
    // is unknown, a point counts as one pixel.
    return PixelLayoutElement::UnitSize() *
           (devicePointDpi > 0 ? DeviceHelper::ScreenDpi() / devicePointDpi : 1);
}

void IPhoneXNotchLayoutElement::Describe(Engine::Type<IPhoneXNotchLayoutElement>& type) {
    type.Base<PointLayoutElement>()
        .Field("placement", &IPhoneXNotchLayoutElement::placement)
        .Field("orientation", &IPhoneXNotchLayoutElement::orientation);
}

}  // namespace Halvix
