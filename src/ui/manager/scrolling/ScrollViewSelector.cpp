/*
 * Drives a scroll view step by step towards a chosen locator. Select() looks the id up and
 * registers for frame updates; OnUpdate() then turns the locator's position into a normalised
 * target, moves part of the way and ends on arrival or on a drag. The first update only sets
 * `ready`, and until then Select() refuses.
 */
#include "ui/manager/scrolling/ScrollViewSelector.h"

namespace Halvix {

void ScrollViewLocator::Describe(Engine::Type<ScrollViewLocator>& type) {
    type.Base<EngineBehaviour>()
        .Field("locatorId", &ScrollViewLocator::locatorId)
        .Field("overridePivot", &ScrollViewLocator::overridePivot)
        .Field("pivot", &ScrollViewLocator::pivot);
}

Vector2 ScrollViewLocator::Position() const {
    const Engine::RectTransform& rect = *GetTransform().Cast<Engine::RectTransform>();
    if (!overridePivot) return rect.AnchoredPosition();
    // Min() moves from the anchored position to the rectangle's corner, and the scaled pivot moves
    // on from there. With a minimum of (-50, -20) and a size of (100, 40), a pivot of (1, 1) adds
    // (50, 20).
    return rect.AnchoredPosition() + rect.Rectangle().Min() + Vector2::Scale(rect.Size(), pivot);
}

void ScrollViewSelector::Describe(Engine::Type<ScrollViewSelector>& type) {
    type.Base<EngineBehaviour>()
        .Field("scrollRect", &ScrollViewSelector::scrollRect)
        .Field("content", &ScrollViewSelector::content)
        .Field("locatorList", &ScrollViewSelector::locatorList)
        .Field("locatorContainerList", &ScrollViewSelector::locatorContainerList)
        .Field("smoothing", &ScrollViewSelector::smoothing);
}

void ScrollViewSelector::HandleCreated() {
    EngineBehaviour::HandleCreated();
    for (const Ref<ScrollViewLocator>& locator : locatorList) locatorMap.Add(locator->Id(), locator);
    RegisterForUpdate(UpdateType::Frame);
}

Ref<IUiLocator> ScrollViewSelector::FindLocator(const std::string& id) const {
    // Authored locators win over those of containers, which are asked in list order at each
    // lookup, so their locators may change between selections.
    if (locatorMap.contains(id)) return locatorMap.at(id);
    for (const Ref<IUiLocatorContainer>& container : locatorContainerList) {
        if (const auto locators = container->GetLocators(); locators.contains(id)) return locators.at(id);
    }
    return nullptr;
}

bool ScrollViewSelector::Select(const std::string& id) {
    if (!ready) return false;
    const Ref<IUiLocator> locator = FindLocator(id);
    if (!locator) return true;
    currentLocator = locator;
    // While an earlier selection is still moving, only the target is exchanged, and the next
    // update heads for it.
    if (!IsRegisteredForUpdate(UpdateType::Frame)) {
        cancelled = finished = false;
        RegisterForUpdate(UpdateType::Frame);
    }
    return true;
}

UpdateState ScrollViewSelector::OnUpdate() {
    if (!std::exchange(ready, true)) return UpdateState::Finished;
    if (scrollRect->Dragging() || !currentLocator) {
        cancelled = true;
        return UpdateState::Finished;
    }
    // Keeps the registration, so that scrolling starts once the locator becomes active.
    if (!currentLocator->Active()) return UpdateState::Updating;

    // Worked out anew in each update, so a moving locator is followed. A locator at (900, 700) in
    // a viewport of 400 by 300 gives a corner of (500, 400).
    const Vector2 corner = currentLocator->Position() - scrollRect->Viewport().Size();
    const Vector2 target = ScrollEasing::PositionShowing(*scrollRect, *content, corner);
    const Vector2 next = ScrollEasing::Step(*scrollRect, target, smoothing);
    scrollRect->SetNormalisedPosition(next);
    finished = (next - target).SqrMagnitude() <= ScrollEasing::Threshold(*content, PositionDifferenceEpsilon);
    return finished ? UpdateState::Finished : UpdateState::Updating;
}

}  // namespace Halvix
