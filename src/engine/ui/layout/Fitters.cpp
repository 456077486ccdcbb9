/*
 * Two components that set their own object's size, one from its layout elements and the other from
 * a ratio. The first acts only when the layout arranges an axis. The second also acts at once when
 * it is enabled, changed or resized.
 */
#include "engine/ui/layout/Fitters.h"

namespace Engine {

void ContentFitter::Describe(Type<ContentFitter>& type) {
    type.Base<UiBehaviour>().Field("width", &ContentFitter::width).Field("height", &ContentFitter::height);
}

void ContentFitter::Arrange(Axis axis) {
    const ContentFit fit = axis == AxisX ? width : height;
    if (fit == ContentFit::None) return;
    const LayoutSizes sizes = Layout::SizesOf(GetRectTransform(), axis);
    GetRectTransform().SetSize(axis, fit == ContentFit::Min ? sizes.min : sizes.preferred);
}

void AspectFitter::Describe(Type<AspectFitter>& type) {
    type.Base<UiBehaviour>()
        .Property("aspectMode", &AspectFitter::GetAspectMode, &AspectFitter::SetAspectMode)
        .Property("aspectRatio", &AspectFitter::AspectRatio, &AspectFitter::SetAspectRatio);
}

void AspectFitter::SetAspectMode(AspectMode value) {
    if (Replace(aspectMode, value)) Fit();
}

void AspectFitter::SetAspectRatio(float value) {
    if (Replace(aspectRatio, value)) Fit();
}

void AspectFitter::Fit() {
    // Written as a negation so that NaN is refused along with zero and negative ratios.
    if (!ActiveAndEnabled() || fitting || !(aspectRatio > 0)) return;
    RectTransform& rect = GetRectTransform();
    const RectTransform* parent = rect.ParentRect();
    // Resizing below can call HandleRectangleChanged, which would enter Fit again.
    fitting = true;
    if (aspectMode == AspectMode::WidthControlsHeight) {
        rect.SetSize(AxisY, rect.Size().x / aspectRatio);
    } else if (aspectMode == AspectMode::HeightControlsWidth) {
        rect.SetSize(AxisX, rect.Size().y * aspectRatio);
    } else if (aspectMode != AspectMode::None && parent) {
        const Vector2 room = parent->Size();
        // In a room of 200 by 100 at ratio 1, fitting keeps the height and gives 100 by 100, while
        // enveloping keeps the width and gives 200 by 200.
        const bool keepsWidth = (room.y * aspectRatio > room.x) == (aspectMode == AspectMode::FitInParent);
        rect.SetAnchors(Vector2::Zero(), Vector2::One());
        rect.SetAnchoredPosition({});
        // The anchors span the parent, so these are differences from its size.
        rect.SetSizeDelta(keepsWidth ? Vector2(0, room.x / aspectRatio - room.y)
                                     : Vector2(room.y * aspectRatio - room.x, 0));
    }
    fitting = false;
}

}  // namespace Engine
