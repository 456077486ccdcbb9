/*
 * Registers the priority, the ignore switch and the six sizes as properties whose writes go
 * through SetForLayout, as the setters' do.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

void LayoutElement::Describe(Type<LayoutElement>& type) {
    // Sizes are stored as vectors, so each property pairs a member with an axis: "minHeight" is
    // minSize[AxisY]. It reads the field and not the virtual size, so a subclass's conversion does
    // not get into the value.
    const auto size = [&](std::string_view name, Vector2 LayoutElement::*sizes, Axis axis) {
        type.Property(
            name, [=](const LayoutElement& element) { return (element.*sizes)[axis]; },
            [=](LayoutElement& element, float value) {
                element.SetForLayout((element.*sizes)[axis], value);
            });
    };
    type.Base<UiBehaviour>()
        .Property("layoutPriority", &LayoutElement::LayoutPriority, &LayoutElement::SetLayoutPriority)
        .Property("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout);
    size("minWidth", &LayoutElement::minSize, AxisX);
    size("minHeight", &LayoutElement::minSize, AxisY);
    size("preferredWidth", &LayoutElement::preferredSize, AxisX);
    size("preferredHeight", &LayoutElement::preferredSize, AxisY);
    size("flexibleWidth", &LayoutElement::flexibleSize, AxisX);
    size("flexibleHeight", &LayoutElement::flexibleSize, AxisY);
}

}  // namespace Engine
