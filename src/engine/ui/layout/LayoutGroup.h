#pragma once

#include "engine/text/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// The base of the components that place their object's children. A subclass's Measure calls this one and
/// then sets the totals; its Arrange places each of the Members.
class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutController {
public:
    static void Describe(Type<LayoutGroup>& type);

    const Edges& Padding() const { return padding; }
    void SetPadding(const Edges& value) { SetForLayout(padding, value); }
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value) { SetForLayout(childAlignment, value); }

    /// The horizontal pass collects the members.
    void Measure(Axis axis) override;
    float MinSize(Axis axis) const override { return totals[axis].min; }
    float PreferredSize(Axis axis) const override { return totals[axis].preferred; }
    float FlexibleSize(Axis axis) const override { return totals[axis].flexible; }
    bool ArrangesChildren() const final { return true; }

    void HandleEnabled() override { RequestLayout(); }
    void HandleDisabled() override { RequestLayout(); }
    void HandleChildrenChanged() override { RequestLayout(); }

protected:
    /// The active children that do not ignore layout.
    const std::vector<Ref<RectTransform>>& Members() const { return members; }
    void SetTotals(Axis axis, const LayoutSizes& sizes) { totals[axis] = sizes; }

    /// The length inside the padding.
    float Room(Axis axis) const { return GetRectTransform().Size()[axis] - padding.Along(axis); }
    /// Where content of this length starts when it is aligned. Positions count from the left and the top.
    float AlignedStart(Axis axis, float length) const;
    static void Place(RectTransform& member, Axis axis, float position, float length);

private:
    Edges padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    std::vector<Ref<RectTransform>> members;
    std::array<LayoutSizes, 2> totals;
};

}  // namespace Engine
