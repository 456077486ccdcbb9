/*
 * Three views that tie scrolling widgets to their nodes. Each one's Setup binds node values
 * together with the widget's current state, and Refresh writes them to the widget. Positions and
 * pages are instead pushed by callbacks, so that Refresh does not fight the player's own
 * scrolling. News from the widgets goes the other way: a callback notes it, and the next Refresh
 * hands it to the node. The two views that register callbacks take them off again in Shutdown.
 */
#include "ui/populators/controls/ScrollViewPopulators.h"

#include <cmath>

#include "ui/manager/scrolling/ScrollRect.h"
#include "ui/manager/scrolling/ScrollViewPageSnap.h"

namespace Halvix {

void UiScrollViewPopulator::Describe(Engine::Type<UiScrollViewPopulator>& type) {
    type.Base<UiNodePopulator>().Field("scrollRect", &UiScrollViewPopulator::scrollRect);
}

bool UiScrollViewPopulator::Setup() {
    if (!node || !FindWidget(scrollRect)) return false;
    scrollRect->startedScrolling.Add(this, &UiScrollViewPopulator::OnStartedScrolling);
    interactable = Wrap(node->interactable, scrollRect->Interactable());
    horizontal = Wrap(node->horizontal, scrollRect->horizontal);
    vertical = Wrap(node->vertical, scrollRect->vertical);

    Halvix::FloatValue& position = node->normalizedVerticalPosition;
    // The wrapped member is what gets read, while the callbacks below hang on the node's own
    // value.
    normalizedVerticalPosition = Wrap(position, scrollRect->NormalisedPosition().y);
    // Changing, setting and unsetting all lead to the same handler, which reads the wrapped value
    // again. Without the last two, the view could miss a value that comes into or goes out of
    // force.
    position.onChanged.Add(this, &UiScrollViewPopulator::OnNormalizedVerticalPositionChanged);
    position.onSet.Add(this, &UiScrollViewPopulator::OnNormalizedVerticalPositionChanged);
    position.onUnset.Add(this, &UiScrollViewPopulator::OnNormalizedVerticalPositionChanged);
    return true;
}

void UiScrollViewPopulator::Refresh() {
    scrollRect->SetInteractable(interactable.Value());
    scrollRect->horizontal = horizontal.Value();
    scrollRect->vertical = vertical.Value();
    // The flag is cleared as it is read, so several starts before one Refresh are reported once.
    if (std::exchange(hasStartedScrolling, false)) node->OnStartedScrolling();
    // While the node keeps this set, every Refresh puts both axes back to 0, whatever the player
    // or the position callback did in between.
    if (node->resetNormalizedPosition) scrollRect->SetNormalisedPosition({0, 0});
}

void UiScrollViewPopulator::Shutdown() {
    // Undoes what Setup registered, or the value and the widget would go on calling this view
    // after it has shut down. The value is reached through the wrapper, which may have none to
    // give.
    if (Halvix::FloatValue* position = normalizedVerticalPosition.GetDataValue()) {
        position->onChanged.RemoveAll(this);
        position->onSet.RemoveAll(this);
        position->onUnset.RemoveAll(this);
    }
    if (scrollRect.Readable()) scrollRect->startedScrolling.RemoveAll(this);
}

void UiScrollViewPopulator::OnNormalizedVerticalPositionChanged() {
    // Only the vertical axis is set, so the horizontal position stays where the player left it.
    scrollRect->SetNormalisedPosition(Engine::AxisY, normalizedVerticalPosition.Value());
}

void UiScrollViewPageSnapPopulator::Describe(Engine::Type<UiScrollViewPageSnapPopulator>& type) {
    type.Base<UiNodePopulator>()
        .Field("scrollViewPageSnap", &UiScrollViewPageSnapPopulator::scrollViewPageSnap)
        .Field("id", &UiScrollViewPageSnapPopulator::id)
        .Field("scrollLimitVelocity", &UiScrollViewPageSnapPopulator::scrollLimitVelocity);
}

bool UiScrollViewPageSnapPopulator::Setup() {
    if (!node || !FindWidget(scrollViewPageSnap)) return false;
    interactable = Wrap(node->interactable, scrollViewPageSnap->Interactable());
    targetPage = Wrap(node->targetPage, scrollViewPageSnap->ActivePage());
    node->targetPage.onAssigned.Add(this, &UiScrollViewPageSnapPopulator::OnTargetPageAssigned);
    scrollViewPageSnap->draggingOverLimit.Add(this, &UiScrollViewPageSnapPopulator::OnDraggingOverLimit);
    return true;
}

void UiScrollViewPageSnapPopulator::Refresh() {
    ScrollViewPageSnap& pager = *scrollViewPageSnap;
    pager.SetInteractable(interactable.Value());
    // A pager may still be without pages when this first runs. The target page then waits, and
    // nothing is registered with the node.
    if (pager.PageCount() > 0) {
        // Applied once, in the first Refresh that finds pages. Later turns come through
        // OnTargetPageAssigned, as setting the page here each time would undo the player's own. It
        // comes before RegisterInstance so that the first report already follows the turn.
        if (!std::exchange(activePageSet, true)) pager.SetActivePage(targetPage.Value());
        node->RegisterInstance(id, pager.ActivePage(), pager.PageCount(), pager.PriorityPage());
    }
    // Taken out as it is reported, so each stored fling reaches the node once.
    if (const auto drag = std::exchange(draggedOverLimit, std::nullopt)) {
        node->DraggedOverLimit(id, drag->limit, drag->held);
    }
}

void UiScrollViewPageSnapPopulator::Shutdown() {
    if (node.Readable()) node->targetPage.onAssigned.RemoveAll(this);
    if (scrollViewPageSnap.Readable()) scrollViewPageSnap->draggingOverLimit.RemoveAll(this);
}

void UiScrollViewPageSnapPopulator::OnTargetPageAssigned(int, int newValue) {
    scrollViewPageSnap->SetActivePage(newValue);
}

void UiScrollViewPageSnapPopulator::OnDraggingOverLimit(Vector2 limit, Vector2 velocity, bool held) {
    // A fling must be faster than the threshold and its sign opposite to that of the limit. With a
    // threshold of 1 and a limit of 0.2, a velocity of -3 counts, but 3 has the same sign and -0.5
    // is too slow. Zero is treated as positive.
    const auto flung = [&](Engine::Axis axis) {
        return std::abs(velocity[axis]) > scrollLimitVelocity[axis] &&
               (velocity[axis] >= 0) != (limit[axis] >= 0);
    };
    // The latest drag decides. One that is no fling also wipes an earlier fling that has not been
    // reported yet.
    draggedOverLimit.reset();
    // One axis is enough, but the whole limit is passed on.
    if (flung(Engine::AxisX) || flung(Engine::AxisY)) draggedOverLimit = DragLimit{limit, held};
}

void UiScrollViewPagePriorityPopulator::Describe(Engine::Type<UiScrollViewPagePriorityPopulator>& type) {
    type.Base<UiNodePopulator>().Field("scrollViewPagePriority",
                                       &UiScrollViewPagePriorityPopulator::scrollViewPagePriority);
}

bool UiScrollViewPagePriorityPopulator::Setup() {
    if (!node || !FindWidget(scrollViewPagePriority)) return false;
    // The widget's own priority is read here, before Refresh starts to overwrite it.
    priority = Wrap(node->priority, scrollViewPagePriority->priority);
    modifier = Wrap(node->modifier, 0);
    return true;
}

void UiScrollViewPagePriorityPopulator::Refresh() {
    // The sum is made from the bound values and not from the widget's field, so it doesn't grow
    // when repeated: 3 with a modifier of 2 gives 5 every time.
    scrollViewPagePriority->priority = priority.Value() + modifier.Value();
}

}  // namespace Halvix
