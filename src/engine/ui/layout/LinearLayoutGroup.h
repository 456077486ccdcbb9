#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Lines its children up in a row or a column. They get their minimum sizes, then as much of their preferred
/// sizes as there is room for, and the flexible ones share what is left.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

    /// Asked afresh in every pass.
    virtual bool Vertical() const = 0;

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { SetForLayout(spacing, value); }

    void Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    bool RunsAlong(Axis axis) const { return Vertical() == (axis == AxisY); }
    bool Controls(Axis axis) const { return axis == AxisX ? controlWidth : controlHeight; }
    LayoutSizes SizesOf(const RectTransform& member, Axis axis) const;
    void ArrangeAlong(Axis axis) const;
    void ArrangeAcross(Axis axis) const;
    /// A child that keeps its size is aligned within the cell.
    void PlaceInCell(RectTransform& member, Axis axis, float position, float length) const;

    float spacing = 0;
    /// Whether the children take their layout sizes on an axis. Otherwise they keep the size that they have.
    bool controlWidth = false;
    bool controlHeight = false;
    /// Whether every child counts as flexible on an axis.
    bool expandWidth = false;
    bool expandHeight = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    bool Vertical() const override { return false; }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    bool Vertical() const override { return true; }
};

}  // namespace Engine
