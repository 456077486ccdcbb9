/*
 * Adds events, an off switch and adaptive alignment to the framework's scroll view, and holds the
 * easing sums that move such a view to a place. The pointer handlers call the base first or last
 * as needed and use IsDragged() to learn whether it took the drag. The late frame compares the
 * content with what was last seen, reports a difference, and then lets Adapt() choose the
 * scrolling axes and the pivot.
 */
#include "ui/manager/scrolling/ScrollRect.h"

#include "core/maths/Vector3Extensions.h"
#include "engine/object/Time.h"

namespace Halvix {

using Engine::AxisX;
using Engine::AxisY;
using Engine::PointerEvent;

void ScrollRect::Describe(Engine::Type<ScrollRect>& type) {
    type.Base<ScrollView>().Field("adaptiveMode", &ScrollRect::adaptiveMode);
}

void ScrollRect::HandleCreated() {
    ScrollView::HandleCreated();
    // Adapt() overwrites both flags, so the configured values are kept here. Without them an axis
    // that was once switched off would never scroll again.
    originalHorizontal = horizontal;
    originalVertical = vertical;
}

void ScrollRect::HandleDisabled() {
    ScrollView::HandleDisabled();
    draggedOverLimit.reset();
    SetDragging(false);
}

void ScrollRect::SetInteractable(bool value) {
    interactionDisabled = !value;
    if (value) return;
    CancelDrag();
    // The overshoot is dropped without a last draggingOverLimit event, unlike at the normal end of
    // a drag.
    draggedOverLimit.reset();
    SetDragging(false);
}

void ScrollRect::SetDragging(bool value) {
    if (Replace(dragging, value)) draggingChanged(value);
}

Vector2 ScrollRect::ScaledVelocity() const {
    const Vector2 size = Viewport().Size();
    return {Velocity().x / size.x, Velocity().y / size.y};
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (interactionDisabled) return;
    ScrollView::OnBeginDrag(event);
    startedScrolling();
    if (IsDragged()) SetDragging(true);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (interactionDisabled || !IsDragged()) return;
    const Vector2 position = NormalisedPosition();
    // Zero within the ends, and signed beyond them: a position of 1.2 gives 0.2, and -0.1 gives
    // -0.1. It is measured before the base call below handles this event.
    const Vector2 amount = position - Vector2(Maths::Clamp01(position.x), Maths::Clamp01(position.y));
    draggedOverLimit.reset();
    if (amount.SqrMagnitude() > Maths::Epsilon) {
        draggedOverLimit = amount;
        draggingOverLimit(amount, Velocity(), true);
    }
    ScrollView::OnDrag(event);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (interactionDisabled) return;
    ScrollView::OnEndDrag(event);
    if (IsDragged()) return;  // It was not the finger that holds the content.
    // Set only if the last drag event was still past an end. Listeners get this report before
    // draggingChanged.
    if (const auto amount = std::exchange(draggedOverLimit, std::nullopt))
        draggingOverLimit(*amount, Velocity(), false);
    SetDragging(false);
}

void ScrollRect::HandleLateFrame() {
    ScrollView::HandleLateFrame();
    if (!Content()) return;
    const Vector3 size(ContentBounds().Size());
    if (!Vector3Extensions::Approximately(size, currentContentSize) || ContentChildrenChanged()) {
        ContentSizeHasChanged(size);
        currentContentSize = size;
    }
    if (adaptiveMode != AdaptiveMode::None) Adapt();
}

bool ScrollRect::ContentChildrenChanged() {
    const std::vector<Ref<Transform>>& children = Content()->Children();
    if (children == contentSet) return false;
    // A mere change of order is stored but not reported: A, B to B, A gives false, while A, B to
    // A, C gives true.
    const bool changed = !std::ranges::is_permutation(children, contentSet);
    contentSet = children;
    return changed;
}

void ScrollRect::Adapt() {
    // In the order of AdaptiveMode.
    static constexpr std::array<Vector2, 9> sides{
        {{0.5f, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};
    horizontal = originalHorizontal && ContentExceedsViewport(AxisX);
    vertical = originalVertical && ContentExceedsViewport(AxisY);
    const Vector2 side = At(sides, adaptiveMode);
    // An axis that doesn't scroll is centred whatever the mode says. TopLeft with content that is
    // only too tall gives the pivot (0.5, 1).
    Content()->SetPivot({horizontal ? side.x : 0.5f, vertical ? side.y : 0.5f});
}

Vector2 ScrollEasing::PositionShowing(const ScrollRect& view, const Engine::RectTransform& content,
                                      Vector2 point) {
    const Vector2 first = content.Rectangle().Min();
    // The furthest point that can sit at the viewport's bottom left. For content from -500 to 500
    // and a viewport of 200 it is 300, so the point -100 gives 400 / 800 = 0.5. An axis whose
    // content fits has no such range and is skipped.
    const Vector2 last = content.Rectangle().Max() - view.Viewport().Size();
    Vector2 position;
    for (const Engine::Axis axis : {AxisX, AxisY}) {
        if (view.ContentExceedsViewport(axis))
            position[axis] = Maths::InverseLerp(first[axis], last[axis], point[axis]);
    }
    return position;
}

Vector2 ScrollEasing::Step(const ScrollRect& view, Vector2 target, float smoothing) {
    return Vector2::Lerp(view.NormalisedPosition(), target,
                         1 - std::pow(smoothing, Service<Engine::Time>().DeltaTime()));
}

float ScrollEasing::Threshold(const Engine::RectTransform& content, float epsilon) {
    // Squared because it is compared with a squared distance. A height of 1000 gives 0.001, and so
    // 0.000001, unless epsilon is larger.
    const float unit = 1 / content.Size().y;
    return std::max(unit * unit, epsilon);
}

}  // namespace Halvix
