/*
 * Moves panels between states by a timed offset from their resting places. Setup maps the named
 * panels and hides them. RefreshState picks a target only while at rest, then moves both panels on
 * each refresh until Finish makes the incoming panel the outgoing one. The map holds pointers into
 * stateList, which must not be resized after Setup.
 */
#include "ui/populators/selectors/UiSelectorPopulatorSlide.h"

#include "engine/ui/RectTransform.h"

namespace Halvix {

void UiSelectorPopulatorSlide::State::Describe(Engine::Type<State>& type) {
    type.Field("state", &State::state).Field("transform", &State::transform);
}

void UiSelectorPopulatorSlide::State::SetActive(bool active) {
    SceneObject& panel = *transform->GetSceneObject();
    // RefreshState calls this on every frame of a slide. Without the return, the origin would be
    // read again from a displaced panel.
    if (panel.ActiveSelf() == active) return;
    if (active) {
        origin = {transform->AnchoredPosition().x, transform->AnchoredPosition().y,
                  transform->LocalPosition().z};
    } else {
        // Put back before it is hidden, so that the next showing reads the true origin.
        Offset({});
    }
    panel.SetActive(active);
}

void UiSelectorPopulatorSlide::State::Offset(Vector3 offset) const {
    const Vector3 place = origin + offset;
    if (const Vector3 local = transform->LocalPosition(); local.z != place.z)
        transform->SetLocalPosition({local.x, local.y, place.z});
    transform->SetAnchoredPosition({place.x, place.y});
}

void UiSelectorPopulatorSlide::Describe(Engine::Type<UiSelectorPopulatorSlide>& type) {
    type.Base<UiSelectorPopulator>()
        .Field("stateList", &UiSelectorPopulatorSlide::stateList)
        .Field("offset", &UiSelectorPopulatorSlide::offset)
        .Field("duration", &UiSelectorPopulatorSlide::duration)
        .Field("reverse", &UiSelectorPopulatorSlide::reverse);
}

bool UiSelectorPopulatorSlide::Setup() {
    if (!node) return false;
    for (State& each : stateList) {
        if (each.state.empty() || !each.transform) continue;
        // Of two entries with the same name, the later one wins.
        stateMap.insert_or_assign(each.state, &each);
        each.transform->GetSceneObject()->SetActive(false);
    }
    return true;
}

bool UiSelectorPopulatorSlide::Resting() const {
    // Two names that share a panel count as rest, since there is nothing to slide.
    return incoming == outgoing || (incoming && outgoing && incoming->transform == outgoing->transform);
}

void UiSelectorPopulatorSlide::RefreshState(const std::string& state) {
    if (Resting()) {
        const auto found = stateMap.find(state);
        // An unknown state gives null, and the old panel then slides out alone.
        incoming = found == stateMap.end() ? nullptr : found->second;
        timer = 0;
        if (Resting()) return;
        node->OnStateStarted(state);
        node->OnStateChangeStarted(state);
    }

    if (incoming) incoming->SetActive(true);
    timer += UiDeltaTime();
    // A duration of zero ends here, before the division.
    if (timer >= duration) return Finish();

    const float progress = timer / duration;
    // At a progress of 0.25 the incoming panel is still 0.75 of the offset away. The outgoing one
    // is 0.25 of it away on the opposite side, or on the same side when reversed.
    if (outgoing) outgoing->Offset(offset * (reverse ? progress : -progress));
    if (incoming) incoming->Offset(offset * (1 - progress));
}

void UiSelectorPopulatorSlide::Finish() {
    if (incoming) incoming->Offset({});
    if (outgoing) outgoing->SetActive(false);
    outgoing = incoming;
    node->OnStateComplete(node->CurrentStateString());
    node->OnStateChangeEnded(node->CurrentStateString());
}

}  // namespace Halvix
