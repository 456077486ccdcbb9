/*
 * Sizes and places children along one axis in sequence and across the other one by one. Measure
 * adds up or compares the children's sizes and stores the totals; Arrange reads those totals back
 * to divide the real length, so it relies on a Measure of the same axis before it. Both ask
 * SizesOf, so that they agree on each child.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Engine {

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Property("spacing", &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing)
        .Field("controlWidth", &LinearLayoutGroup::controlWidth)
        .Field("controlHeight", &LinearLayoutGroup::controlHeight)
        .Field("expandWidth", &LinearLayoutGroup::expandWidth)
        .Field("expandHeight", &LinearLayoutGroup::expandHeight);
}

LayoutSizes LinearLayoutGroup::SizesOf(const RectTransform& member, Axis axis) const {
    const float own = member.SizeDelta()[axis];
    // A child that keeps its size has the same minimum and preferred size, so its cell does not
    // shrink when room is short.
    LayoutSizes sizes = Controls(axis) ? Layout::SizesOf(member, axis) : LayoutSizes{own, own, 0};
    if (axis == AxisX ? expandWidth : expandHeight) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::Measure(Axis axis) {
    LayoutGroup::Measure(axis);
    const bool along = RunsAlong(axis);
    const auto gather = [&](float& total, float size) {
        // Along the line sizes add up; across it the largest child decides.
        total = along ? total + size : std::max(total, size);
    };
    LayoutSizes sum;
    for (const Ref<RectTransform>& member : Members()) {
        const LayoutSizes sizes = SizesOf(*member, axis);
        gather(sum.min, sizes.min);
        gather(sum.preferred, sizes.preferred);
        gather(sum.flexible, sizes.flexible);
    }
    // The check for no members keeps the unsigned size() - 1 from wrapping round. Three members
    // have two gaps.
    const float gaps = along && !Members().empty() ? spacing * static_cast<float>(Members().size() - 1) : 0;
    const float fixed = Padding().Along(axis) + gaps;
    SetTotals(axis, {sum.min + fixed, sum.preferred + fixed, sum.flexible});
}

void LinearLayoutGroup::Arrange(Axis axis) {
    if (RunsAlong(axis)) {
        ArrangeAlong(axis);
    } else {
        ArrangeAcross(axis);
    }
}

void LinearLayoutGroup::ArrangeAlong(Axis axis) const {
    const float length = GetRectTransform().Size()[axis];
    const float min = LayoutGroup::MinSize(axis), preferred = LayoutGroup::PreferredSize(axis);
    const float flexible = LayoutGroup::FlexibleSize(axis);
    const float spare = std::max(0.0f, length - preferred);
    // Padding and gaps are in both totals and cancel out. With totals of 100 and 200, a length of
    // 150 gives 0.5, and each child gets half of its own way from minimum to preferred.
    const float growth = Maths::InverseLerp(min, preferred, length);

    float position = Padding().Leading(axis);
    // Spare length moves the whole line only when no child takes it up.
    if (flexible == 0) position += spare * AlignmentOf(ChildAlignment())[axis];
    for (const Ref<RectTransform>& member : Members()) {
        const LayoutSizes sizes = SizesOf(*member, axis);
        float cell = Maths::Lerp(sizes.min, sizes.preferred, growth);
        // A spare 60 between shares of 1 and 2 gives 20 and 40.
        if (flexible > 0) cell += spare * sizes.flexible / flexible;
        PlaceInCell(*member, axis, position, cell);
        position += cell + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) const {
    for (const Ref<RectTransform>& member : Members()) {
        const LayoutSizes sizes = SizesOf(*member, axis);
        // In a room of 100, a child with a minimum of 20 and a preferred size of 60 gets 60, or
        // 100 if it is flexible.
        const float cell =
            Maths::Clamp(Room(axis), sizes.min, sizes.flexible > 0 ? Maths::Infinity : sizes.preferred);
        PlaceInCell(*member, axis, AlignedStart(axis, cell), cell);
    }
}

void LinearLayoutGroup::PlaceInCell(RectTransform& member, Axis axis, float position, float length) const {
    const float size = Controls(axis) ? length : member.SizeDelta()[axis];
    Place(member, axis, position + (length - size) * AlignmentOf(ChildAlignment())[axis], size);
}

}  // namespace Engine
