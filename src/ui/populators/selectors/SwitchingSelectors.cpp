/*
 * Switches things on and off, or scrolls to them, as the node's state changes. The object and
 * particle selectors act once per change: they first collect what the new state wants, then turn
 * off whatever else their lists hold, so that an item shared by two states is not switched off by
 * the one that is not current. The scroll selector also listens to the node, so that setting the
 * same state again scrolls again.
 */
#include "ui/populators/selectors/SwitchingSelectors.h"

#include "engine/format/Strings.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/manager/scrolling/ScrollViewSelector.h"

namespace Halvix {

void UiSelectorPopulatorEnable::State::Describe(Engine::Type<State>& type) {
    type.Field("state", &State::state).Field("enableList", &State::enableList);
}

void UiSelectorPopulatorEnable::Describe(Engine::Type<UiSelectorPopulatorEnable>& type) {
    type.Base<UiSelectorPopulator>().Field("stateList", &UiSelectorPopulatorEnable::stateList);
}

// Takes the given objects out of every list. The components are ignored, since the lists hold only
// scene objects.
void UiSelectorPopulatorEnable::Dereference(const OrderedSet<Ref<SceneObject>>& objects,
                                            const OrderedSet<Ref<Engine::Component>>&) {
    for (State& each : stateList) {
        std::erase_if(each.enableList,
                      [&](const Ref<SceneObject>& object) { return objects.contains(object); });
    }
}

// oldObject is taken by value because std::replace compares against it throughout: a reference to
// an element of these lists would change midway, and later matches would be missed.
void UiSelectorPopulatorEnable::ReplaceAllInstancesOfSceneObjectWith(Ref<SceneObject> oldObject,
                                                                     const Ref<SceneObject>& newObject) {
    for (State& each : stateList)
        std::replace(each.enableList.begin(), each.enableList.end(), oldObject, newObject);
}

void UiSelectorPopulatorEnable::RefreshState(const std::string& state) {
    if (!AcquireChanged(state)) return;

    const std::vector<std::string> names = Engine::Strings::Split(state, ',');
    // Gathered over all the matching entries before anything is switched. If a and c both list an
    // object and the state is "a,b", the object is in this set and the entry for c leaves it
    // active.
    OrderedSet<Ref<SceneObject>> wanted;
    for (const State& each : stateList) {
        if (std::ranges::find(names, each.state) == names.end()) continue;
        for (const Ref<SceneObject>& object : each.enableList) wanted.insert(object);
    }

    for (const Ref<SceneObject>& object : wanted) {
        if (object) object->SetActive(true);
    }
    for (const State& each : stateList) {
        for (const Ref<SceneObject>& object : each.enableList) {
            if (object && !wanted.contains(object)) object->SetActive(false);
        }
    }
}

void UiParticleSelectorActivatePopulator::State::Describe(Engine::Type<State>& type) {
    type.Field("state", &State::state)
        .Field("activateParticleSystemList", &State::activateParticleSystemList);
}

void UiParticleSelectorActivatePopulator::Describe(Engine::Type<UiParticleSelectorActivatePopulator>& type) {
    type.Base<UiSelectorPopulator>().Field("stateList", &UiParticleSelectorActivatePopulator::stateList);
}

// Matches the whole state as one name, without splitting at commas. If nothing matches, wanted
// stays empty and every listed system is stopped.
void UiParticleSelectorActivatePopulator::RefreshState(const std::string& state) {
    if (!AcquireChanged(state)) return;

    OrderedSet<Ref<Engine::ParticleSystem>> wanted;
    if (const State* match = Match(stateList, state)) {
        for (const auto& system : match->activateParticleSystemList) {
            // The insertion fails for a system listed twice, so it is played once.
            if (system && wanted.insert(system)) system->Play();
        }
    }
    for (const State& each : stateList) {
        for (const auto& system : each.activateParticleSystemList) {
            if (system && !wanted.contains(system)) system->Stop();
        }
    }
}

void UiSelectorPopulatorScrollView::Describe(Engine::Type<UiSelectorPopulatorScrollView>& type) {
    type.Base<UiSelectorPopulator>().Field("scrollViewSelector",
                                           &UiSelectorPopulatorScrollView::scrollViewSelector);
}

bool UiSelectorPopulatorScrollView::Setup() {
    if (!node || !FindWidget(scrollViewSelector)) return false;
    node->stateSetAction.Add(this, &UiSelectorPopulatorScrollView::OnStateSet);
    return true;
}

// previousState is stored only when Select succeeds, so a failed selection is tried again on the
// next call. OnStateSet clears it, which makes an equal state count as new.
void UiSelectorPopulatorScrollView::RefreshState(const std::string& state) {
    if (node->StateAssigned() && previousState != state && scrollViewSelector->Select(state))
        previousState = state;
}

// Undoes the subscription made in Setup, provided that the node can still be read.
void UiSelectorPopulatorScrollView::Shutdown() {
    if (node.Readable()) node->stateSetAction.Remove(this, &UiSelectorPopulatorScrollView::OnStateSet);
}

}  // namespace Halvix
