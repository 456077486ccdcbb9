#pragma once

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Gives its object authored layout sizes, which override those of a graphic or a group. A size of -1 is not
/// set. The getters give what the virtual sizes do, so a subclass that converts sizes overrides only those.
class LayoutElement : public UiBehaviour, public ILayoutElement {
public:
    static void Describe(Type<LayoutElement>& type);

    float MinSize(Axis axis) const override { return minSize[axis]; }
    float PreferredSize(Axis axis) const override { return preferredSize[axis]; }
    float FlexibleSize(Axis axis) const override { return flexibleSize[axis]; }
    int LayoutPriority() const override { return layoutPriority; }
    bool IgnoreLayout() const override { return ignoreLayout; }

    float MinWidth() const { return MinSize(AxisX); }
    float MinHeight() const { return MinSize(AxisY); }
    float PreferredWidth() const { return PreferredSize(AxisX); }
    float PreferredHeight() const { return PreferredSize(AxisY); }
    float FlexibleWidth() const { return FlexibleSize(AxisX); }
    float FlexibleHeight() const { return FlexibleSize(AxisY); }

    void SetMinWidth(float value) { SetForLayout(minSize.x, value); }
    void SetMinHeight(float value) { SetForLayout(minSize.y, value); }
    void SetPreferredWidth(float value) { SetForLayout(preferredSize.x, value); }
    void SetPreferredHeight(float value) { SetForLayout(preferredSize.y, value); }
    void SetFlexibleWidth(float value) { SetForLayout(flexibleSize.x, value); }
    void SetFlexibleHeight(float value) { SetForLayout(flexibleSize.y, value); }
    void SetLayoutPriority(int value) { SetForLayout(layoutPriority, value); }
    void SetIgnoreLayout(bool value) { SetForLayout(ignoreLayout, value); }

    void HandleEnabled() override { RequestLayout(); }
    void HandleDisabled() override { RequestLayout(); }

private:
    Vector2 minSize{-1, -1};
    Vector2 preferredSize{-1, -1};
    Vector2 flexibleSize{-1, -1};
    int layoutPriority = 1;
    bool ignoreLayout = false;
};

}  // namespace Engine
