/*
 * Collects the children that a group lays out and gives subclasses the arithmetic to align and
 * place them.
 */
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Base<UiBehaviour>()
        .Property("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

void LayoutGroup::Measure(Axis axis) {
    // Widths are measured first, so the vertical pass reuses the list and both axes see the same
    // members.
    if (axis != AxisX) return;
    members.clear();
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        RectTransform* rect = RectTransform::From(child);
        if (rect && rect->GetSceneObject()->ActiveSelf() && !Layout::IsIgnored(*rect))
            members.emplace_back(rect);
    }
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    // A padding of 10, a room of 100, a length of 40 and a factor of 0.5 give 10 + 60 * 0.5 = 40.
    return padding.Leading(axis) + (Room(axis) - length) * AlignmentOf(childAlignment)[axis];
}

void LayoutGroup::Place(RectTransform& member, Axis axis, float position, float length) {
    member.SetInsetAndSize(axis == AxisX ? RectEdge::Left : RectEdge::Top, position, length);
}

}  // namespace Engine
