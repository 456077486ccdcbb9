/*
 * Keeps a list of the active children and their layout elements, and reports the largest of their
 * sizes as its own. Each late frame compares the children with what was last recorded, and a
 * difference leads to a refresh, which records them again and requests a layout. That layout reads
 * the sizes, and a new size read there starts the easing, which later late frames drive by
 * advancing the timer and refreshing. All four eased sizes share one timer.
 */
#include "ui/manager/layout/EncapsulatingLayoutElement.h"

#include "engine/object/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/manager/text/HalvixRichText.h"

namespace Halvix {

using Engine::Axis;
using Engine::AxisX;
using Engine::AxisY;
using Engine::ILayoutElement;

namespace {

/// The first of the highest priority, unless that ignores layout.
Ref<Engine::Component> LayoutElementOf(const SceneObject& child) {
    ILayoutElement* chosen = nullptr;
    child.ForEachComponent<ILayoutElement>([&](ILayoutElement& element) {
        if (!chosen || element.LayoutPriority() > chosen->LayoutPriority()) chosen = &element;
    });
    return chosen && !chosen->IgnoreLayout() ? dynamic_cast<Engine::Component*>(chosen) : nullptr;
}

void Grow(float& largest, float size, float cap) {
    largest = std::max(largest, size);
    // Sizes of 80 and 120 with a cap of 100 give 100.
    if (cap > 0) largest = std::min(largest, cap);
}

}  // namespace

void EncapsulatingLayoutElement::Describe(Engine::Type<EncapsulatingLayoutElement>& type) {
    type.Base<LayoutElement>()
        .Field("maximumWidth", &EncapsulatingLayoutElement::maximumWidth)
        .Field("maximumHeight", &EncapsulatingLayoutElement::maximumHeight)
        .Field("smoothResizeDuration", &EncapsulatingLayoutElement::smoothResizeDuration);
}

void EncapsulatingLayoutElement::HandleEnabled() {
    LayoutElement::HandleEnabled();
    smooth = false;
    // A full timer means that no easing is under way, so the next new size starts one from zero.
    smoothTimer = smoothResizeDuration;
    dirty = true;
    forceRebuild = true;
}

void EncapsulatingLayoutElement::HandleLateFrame() {
    if (smooth) {
        smoothTimer += Service<Engine::Time>().UnscaledDeltaTime();
        smooth = smoothTimer <= smoothResizeDuration;
        // The frame that ends the easing still refreshes below, and the clamped timer makes the
        // interpolation land on the target.
        smoothTimer = std::min(smoothTimer, smoothResizeDuration);
    } else if (!dirty && !ActiveChildrenChanged() && LargestSizes() == largest) {
        return;
    }
    Refresh();
    dirty = false;
}

void EncapsulatingLayoutElement::ForceRefresh(bool forceLayoutRebuild) {
    // Passing false also drops a rebuild that enabling had left pending.
    forceRebuild = forceLayoutRebuild;
    Refresh();
}

bool EncapsulatingLayoutElement::ActiveChildrenChanged() const {
    // Walks the recorded and current children in step, passing over inactive ones. With A and B
    // recorded, an inactive C between them changes nothing, but B before A counts as a change.
    auto known = childSet.begin();
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        if (child->GetSceneObject()->ActiveSelf() && (known == childSet.end() || *known++ != child))
            return true;
    }
    // Recorded children left over mean that one has gone or become inactive.
    return known != childSet.end();
}

EncapsulatingLayoutElement::Sizes EncapsulatingLayoutElement::LargestSizes() const {
    Sizes sizes;
    for (const Ref<Engine::Component>& component : childLayoutElementSet) {
        if (!component) continue;
        const ILayoutElement& element = *component.As<ILayoutElement>();
        const Ref<HalvixRichText> text = component.As<HalvixRichText>();
        Grow(sizes.preferred.x, element.PreferredSize(AxisX), maximumWidth);
        // The width must be grown first, as a text's height depends on it. With a maximum width of
        // 300, a text that prefers 500 is asked for its height at 300.
        Grow(sizes.preferred.y,
             text ? text->GetPreferredHeight(sizes.preferred.x) : element.PreferredSize(AxisY),
             maximumHeight);
        Grow(sizes.min.x, element.MinSize(AxisX), maximumWidth);
        Grow(sizes.min.y, element.MinSize(AxisY), maximumHeight);
    }
    return sizes;
}

void EncapsulatingLayoutElement::Refresh() {
    // The rebuild comes before the sizes are read, so that they reflect the new layout.
    if (std::exchange(forceRebuild, false)) Engine::Layout::RebuildNow(GetRectTransform());
    childSet.clear();
    childLayoutElementSet.clear();
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        if (!child->GetSceneObject()->ActiveSelf()) continue;
        childSet.push_back(child);
        if (auto element = LayoutElementOf(*child->GetSceneObject()))
            childLayoutElementSet.push_back(element);
    }
    largest = LargestSizes();
    RequestLayout();
}

void EncapsulatingLayoutElement::Measure(Axis axis) {
    LayoutElement::Measure(axis);
    // This does not update the recorded sizes; the next late frame notices if they differ.
    for (const Ref<Engine::Component>& component : childLayoutElementSet) {
        if (component) component.As<ILayoutElement>()->Measure(axis);
    }
}

float EncapsulatingLayoutElement::MinSize(Axis axis) const {
    // The element's own size is not capped, so it wins if it is above the maximum.
    return Smooth(easedMin[axis], std::max(LayoutElement::MinSize(axis), largest.min[axis]));
}

float EncapsulatingLayoutElement::PreferredSize(Axis axis) const {
    return Smooth(easedPreferred[axis],
                  std::max(LayoutElement::PreferredSize(axis), largest.preferred[axis]));
}

float EncapsulatingLayoutElement::Smooth(Eased& eased, float size) const {
    if (!SmoothResize()) return size;
    if (Replace(eased.target, size)) {
        smooth = true;
        // A target that changes during easing keeps the running timer, so the easing does not take
        // longer.
        if (smoothTimer >= smoothResizeDuration) smoothTimer = 0;
    }
    // Each step starts from the last value and not from the first. From 0 to 100, reads at a
    // quarter and half of the duration give 25 and then 62.5.
    eased.current = Maths::Lerp(eased.current, size, smoothTimer / smoothResizeDuration);
    return eased.current;
}

}  // namespace Halvix
