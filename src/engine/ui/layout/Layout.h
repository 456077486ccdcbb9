#pragma once

#include "engine/ui/Geometry.h"

namespace Engine {

class RectTransform;

/// A component that says how large its object would like to be. A negative size says nothing. Of several on
/// one object the highest priority wins, and among equals the largest size.
///
/// A layout measures and arranges all widths first and all heights after, so a height may depend on a width.
class ILayoutElement {
public:
    /// Called in each pass after the children have been measured and before the sizes are read.
    virtual void Measure(Axis) {}
    virtual float MinSize(Axis) const { return 0; }
    virtual float PreferredSize(Axis axis) const = 0;
    /// Its share of the space that is left once everything has its preferred size.
    virtual float FlexibleSize(Axis) const { return -1; }
    virtual int LayoutPriority() const { return 0; }
    /// Whether the parent's layout group leaves the object alone.
    virtual bool IgnoreLayout() const { return false; }

protected:
    ~ILayoutElement() = default;
};

/// A component that sizes or places its own object (a fitter) or that object's children (a group).
class ILayoutController {
public:
    /// Called in each pass after the parent has been arranged; for fitters first, then for groups.
    virtual void Arrange(Axis axis) = 0;
    virtual bool ArrangesChildren() const { return false; }

protected:
    ~ILayoutController() = default;
};

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

namespace Layout {

/// What the enabled layout elements of an object say together.
LayoutSizes SizesOf(const RectTransform& rect, Axis axis);
bool IsIgnored(const RectTransform& rect);

/// Has the outermost layout that `rect` is part of rebuilt before the next drawing. While that layout is
/// being rebuilt this does nothing, so a size written in a pass cannot loop.
void MarkForRebuild(RectTransform& rect);
/// Lays out `rect` and everything under it.
void RebuildNow(RectTransform& rect);
/// Rebuilds all that is marked, outermost first.
void RebuildMarked();

}  // namespace Layout

}  // namespace Engine
