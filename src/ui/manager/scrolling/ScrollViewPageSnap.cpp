/*
 * Eases a scroll view to one of its pages and shows a row of dots for them. A change of content,
 * the end of a drag or a call to SetActivePage() registers for frame updates, and OnUpdate() then
 * moves the view step by step until it arrives or a drag takes over. The page list is rebuilt only
 * inside that update, so an index chosen earlier may be for the old list. The dots listen to no
 * event; they compare themselves with the page count and the active page in each frame.
 */
#include "ui/manager/scrolling/ScrollViewPageSnap.h"

#include "core/maths/RectExtensions.h"
#include "engine/ui/graphics/Image.h"

namespace Halvix {

using Engine::RectTransform;

void ScrollViewPagePriority::Describe(Engine::Type<ScrollViewPagePriority>& type) {
    type.Base<EngineBehaviour>().Field("priority", &ScrollViewPagePriority::priority);
}

void ScrollViewPageSnap::Describe(Engine::Type<ScrollViewPageSnap>& type) {
    type.Base<EngineBehaviour>()
        .Field("scrollRect", &ScrollViewPageSnap::scrollRect)
        .Field("content", &ScrollViewPageSnap::content)
        .Field("smoothing", &ScrollViewPageSnap::smoothing)
        .Field("jogVelocityThreshold", &ScrollViewPageSnap::jogVelocityThreshold);
}

void ScrollViewPageSnap::HandleCreated() {
    EngineBehaviour::HandleCreated();
    scrollRect->ContentSizeHasChanged.Add(this, &ScrollViewPageSnap::RefreshPages);
    scrollRect->draggingChanged.Add(this, &ScrollViewPageSnap::OnDraggingChanged);
    scrollRect->draggingOverLimit.Add(this, [this](Vector2 limit, Vector2 velocity, bool held) {
        draggingOverLimit(limit, velocity, held);
    });
}

void ScrollViewPageSnap::HandleDestroyed() {
    // The scroll view may be gone before this component, and then there is nothing left to
    // unsubscribe from.
    if (scrollRect.Readable()) {
        scrollRect->ContentSizeHasChanged.RemoveAll(this);
        scrollRect->draggingChanged.RemoveAll(this);
        scrollRect->draggingOverLimit.RemoveAll(this);
    }
    EngineBehaviour::HandleDestroyed();
}

void ScrollViewPageSnap::SetActivePage(int page) {
    // A request during a drag is dropped and not kept for later, since the end of the drag picks
    // its own page.
    if (scrollRect->Dragging()) return;
    targetPage = page;
    StartMoving();
}

int ScrollViewPageSnap::PriorityPage() const {
    const auto best = std::ranges::max_element(pageList, {}, &Page::Priority);
    // Only a priority above zero counts, and the first of equals wins: 0, 2, 2 gives page 1. An
    // empty list gives 0.
    return best != pageList.end() && best->Priority() > 0 ? static_cast<int>(best - pageList.begin()) : 0;
}

void ScrollViewPageSnap::RefreshPages() {
    // The list is only marked here and rebuilt by the next update. Starting the movement also
    // brings the active page back into place after a change of size.
    refreshPages = true;
    StartMoving();
}

void ScrollViewPageSnap::StartMoving() {
    // An easing may already be running, and it must not be registered twice.
    if (!IsRegisteredForUpdate(UpdateType::Frame)) RegisterForUpdate(UpdateType::Frame);
}

void ScrollViewPageSnap::UpdatePageList() {
    // The old entries are set aside so that a page which is still there keeps its entry and needs
    // no new component lookup. The new list follows the order of the children and leaves out
    // inactive ones.
    const std::vector<Page> known = std::exchange(pageList, {});
    for (const Ref<Transform>& child : scrollRect->Content()->Children()) {
        const Ref<RectTransform> rect = RectTransform::From(child);
        if (!rect || !rect->GetSceneObject()->ActiveInHierarchy()) continue;
        const auto page = std::ranges::find(known, rect, &Page::rect);
        pageList.push_back(page != known.end() ? *page
                                               : Page{rect, rect->GetComponent<ScrollViewPagePriority>()});
    }
    refreshPages = false;
}

void ScrollViewPageSnap::OnDraggingChanged(bool dragging) {
    if (dragging) return;
    // Also reached when the scroll view is disabled or made not interactable during a drag, as
    // both end it.
    targetPage = ClosestPage();
    const Vector2 velocity = scrollRect->ScaledVelocity();
    if (velocity.SqrMagnitude() > jogVelocityThreshold * jogVelocityThreshold) {
        // The stronger axis decides, and content moving left or up means the next page. With a
        // threshold of 0.5, a velocity of (-0.9, 0.1) viewports a second goes one page forwards
        // from the closest one; a slower release stays on the closest.
        const float forwards = std::abs(velocity.x) > std::abs(velocity.y) ? -velocity.x : velocity.y;
        targetPage += forwards > 0 ? 1 : -1;
        // The step may lead past the first or last page, so the target is replaced by the page
        // that ActivePage() gives for it.
        targetPage = ActivePage();
    }
    StartMoving();
}

int ScrollViewPageSnap::ClosestPage() const {
    int closest = 0;
    float largest = -1;
    for (int index = 0; index < PageCount(); ++index) {
        const Ref<RectTransform>& page = pageList[index].rect;
        Rect overlap;
        if (!page || !RectExtensions::Intersect(scrollRect->Viewport().Rectangle(),
                                                scrollRect->GetContentRectangle(*page), overlap))
            continue;
        // Compares the squared diagonal of the visible part, not its area: 300 by 300 gives 180000
        // and beats 100 by 300 with 100000. On a tie the earlier page stays, and if no page is
        // visible the answer is 0.
        if (overlap.Size().SqrMagnitude() <= largest) continue;
        largest = overlap.Size().SqrMagnitude();
        closest = index;
    }
    return closest;
}

UpdateState ScrollViewPageSnap::OnUpdate() {
    // A page that has been destroyed also forces a rebuild, because the code below dereferences
    // the active page's rectangle.
    if (refreshPages || std::ranges::any_of(pageList, [](const Page& page) { return !page.rect; }))
        UpdatePageList();
    // The finger wins, so the easing gives up its registration. OnDraggingChanged() starts it
    // again when the drag ends.
    if (scrollRect->Dragging()) {
        cancelled = true;
        return UpdateState::Finished;
    }
    if (PageCount() < 2) return UpdateState::Finished;

    const RectTransform& page = *pageList[ActivePage()].rect;
    // The page's bottom left corner in its parent's space. A page of 400 by 300 with a central
    // pivot at (600, 0) gives (400, -150). PositionShowing() reads it as a point of `content`, so
    // that has to be the rectangle the pages lie in.
    const Vector2 corner = Vector2(page.LocalPosition().x, page.LocalPosition().y) + page.Rectangle().Min();
    const Vector2 target = ScrollEasing::PositionShowing(*scrollRect, *content, corner);
    const Vector2 next = ScrollEasing::Step(*scrollRect, target, smoothing);
    const bool arrived =
        (next - target).SqrMagnitude() < ScrollEasing::Threshold(*content, PositionDifferenceEpsilon);
    // The last step lands exactly on the target, as easing alone would only come ever closer to
    // it.
    scrollRect->SetNormalisedPosition(arrived ? target : next);
    finished |= arrived;
    return arrived ? UpdateState::Finished : UpdateState::Updating;
}

void ScrollViewPageDots::Describe(Engine::Type<ScrollViewPageDots>& type) {
    type.Base<EngineBehaviour>()
        .Field("scrollView", &ScrollViewPageDots::scrollView)
        .Field("dot", &ScrollViewPageDots::dot)
        .Field("activeColour", &ScrollViewPageDots::activeColour)
        .Field("inactiveColour", &ScrollViewPageDots::inactiveColour);
}

void ScrollViewPageDots::HandleCreated() {
    EngineBehaviour::HandleCreated();
    // The template is hidden and never joins dotList. Its copies are switched on one by one in
    // HandleFrame().
    dot->GetSceneObject()->SetActive(false);
}

void ScrollViewPageDots::HandleFrame() {
    while (DotCount() < scrollView->PageCount()) {
        dotList.push_back(Clone(dot, dot->GetTransform()->Parent()));
        dotList.back()->GetSceneObject()->SetActive(true);
    }
    // Surplus dots go from the end, so going from 5 pages to 3 keeps the first three. The object
    // is destroyed before its entry is removed, since the entry is how it is reached.
    while (DotCount() > scrollView->PageCount()) {
        Destroy(dotList.back()->GetSceneObject());
        dotList.pop_back();
    }
    for (int index = 0; index < DotCount(); ++index) {
        dotList[index]->SetColour(index == scrollView->ActivePage() ? activeColour : inactiveColour);
    }
}

}  // namespace Halvix
