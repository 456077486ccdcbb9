/*
 * Turns a node's change of state into animation in three ways, and reports to the node what has
 * started and, in two of them, what has finished. One plays a clip per state and learns of its end
 * by polling a clip player or from an animate node's event. The next compares the old and the new
 * set of state names, writes the differences to animator booleans and waits for triggers that
 * return through SelectorAnimator. The last writes the matched state's booleans and waits for
 * nothing.
 */
#include "ui/populators/selectors/AnimatedSelectors.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/format/Strings.h"
#include "ui/populators/animation/AnimatePopulators.h"

namespace Halvix {

void UiSelectorPopulatorAnimation::State::Describe(Engine::Type<State>& type) {
    type.Field("state", &State::state).Field("animation", &State::animation);
}

void UiSelectorPopulatorAnimation::Describe(Engine::Type<UiSelectorPopulatorAnimation>& type) {
    type.Base<UiSelectorPopulator>()
        .Field("animationObject", &UiSelectorPopulatorAnimation::animationObject)
        .Field("animateSingleClip", &UiSelectorPopulatorAnimation::animateSingleClip)
        .Field("stateList", &UiSelectorPopulatorAnimation::stateList)
        .Field("animateAtStartup", &UiSelectorPopulatorAnimation::animateAtStartup);
}

// An assigned animationObject skips both lookups; otherwise the single-clip view is tried first,
// and a clip player only if that fails. The clips are added here, so that Start only has to select
// one.
bool UiSelectorPopulatorAnimation::Setup() {
    if (animationObject.Empty() && !FindWidget(animateSingleClip)) FindWidget(animationObject);
    if (!node || !(animationObject || animateSingleClip)) return false;
    for (const State& each : stateList) {
        if (!each.animation) continue;
        if (animationObject) {
            animationObject->AddClip(each.animation, each.animation->Name());
        } else {
            animateSingleClip->AddClip(each.animation, each.animation->Name());
        }
    }
    return true;
}

// Must keep being called after the state has settled, because the end of a clip is polled here. A
// name that matches nothing leaves currentState null, so the lookup is repeated on the next call,
// and the next match counts as a startup again.
void UiSelectorPopulatorAnimation::RefreshState(const std::string& state) {
    if (!currentState || currentState->state != state) {
        const bool animate = currentState || animateAtStartup;
        // Points into stateList, so the list must not be resized or reordered afterwards.
        currentState = Match(stateList, state);
        if (currentState) Start(*currentState, animate);
    }
    // Only Start's clip player branch sets playing, so the single-clip view never gets here.
    // Clearing the flag first gives one completion per start.
    if (playing && !animationObject->IsPlaying()) {
        playing = false;
        node->OnStateComplete(startedState);
    }
}

void UiSelectorPopulatorAnimation::Start(const State& state, bool animate) {
    startedState = state.state;
    node->OnStateStarted(state.state);
    if (animateSingleClip) {
        animateSingleClip->SetClip(state.animation);
        // Dropping this object's earlier subscription before adding a new one lets one change of
        // the node complete one state, not several.
        if (const auto animateNode = animateSingleClip->AnimateNode()) {
            animateNode->stateHasChangedEvent.RemoveAll(this);  // A state that never played.
            animateNode->stateHasChangedEvent.Add(this, &UiSelectorPopulatorAnimation::OnAnimateStateChanged);
        }
    } else if (animate && animationObject) {
        animationObject->SetClip(state.animation);
        // playing is set even if Play fails, so RefreshState finds a stopped player and completes
        // the state within the same call.
        if (!animationObject->Play()) animationObject->Stop();
        playing = true;
    }
}

// Unsubscribes on the first change, so that later changes of the animate node do not complete the
// state again.
void UiSelectorPopulatorAnimation::OnAnimateStateChanged() {
    animateSingleClip->AnimateNode()->stateHasChangedEvent.Remove(
        this, &UiSelectorPopulatorAnimation::OnAnimateStateChanged);
    if (node) node->OnStateComplete(startedState);
}

void SelectorAnimator::Describe(Engine::Type<SelectorAnimator>& type) {
    type.Base<Component>()
        .Field("animator", &SelectorAnimator::animator)
        .AnimationEvent("Trigger", &SelectorAnimator::Trigger);
}

Ref<Engine::Animator> SelectorAnimator::GetAnimator() const {
    return animator.Empty() ? GetComponent<Engine::Animator>() : animator;
}

// Triggers are dropped until the selector's Setup has set the owner through Initialise.
void SelectorAnimator::Trigger(const std::string& state) {
    if (owner) owner->Trigger(state);
}

void UiSelectorPopulatorAnimator::State::Describe(Engine::Type<State>& type) {
    type.Field("state", &State::state).Field("selectorAnimator", &State::selectorAnimator).Shorthand("state");
}

void UiSelectorPopulatorAnimator::Describe(Engine::Type<UiSelectorPopulatorAnimator>& type) {
    type.Base<UiSelectorPopulator>()
        .Field("defaultAnimator", &UiSelectorPopulatorAnimator::defaultAnimator)
        .Field("stateList", &UiSelectorPopulatorAnimator::stateList);
}

// Fills stateMap, which decides the names that RefreshState accepts. A state without a
// SelectorAnimator is still entered, with a null value, and of two entries with the same name the
// later one wins.
bool UiSelectorPopulatorAnimator::Setup() {
    if (!node) return false;
    FindWidget(defaultAnimator);
    for (State& each : stateList) {
        if (each.state.empty()) continue;
        if (each.selectorAnimator.Empty() && defaultAnimator)
            each.selectorAnimator = defaultAnimator->GetComponent<SelectorAnimator>();
        if (each.selectorAnimator) each.selectorAnimator->Initialise(this);
        stateMap.insert_or_assign(each.state, each.selectorAnimator);
    }
    return true;
}

// Works on the difference between two sets. From "a,b" to "b,c", a is set to false, c to true and
// b is left alone, so the change waits for a and c.
void UiSelectorPopulatorAnimator::RefreshState(const std::string& state) {
    if (!AcquireChanged(state)) return;

    OrderedSet<std::string> current;
    for (const std::string& name : Engine::Strings::Split(state, ',')) {
        if (stateMap.contains(name)) current.insert(name);
    }

    // Names still awaited from an earlier change are forgotten, so only the latest change can be
    // reported as ended.
    waitingStateSet.clear();
    for (const std::string& name : previousStateSet) {
        if (!current.contains(name)) SetParameter(name, false);
    }
    for (const std::string& name : current) {
        if (!previousStateSet.contains(name)) SetParameter(name, true);
    }
    previousStateSet = std::move(current);
    changedStates = Engine::Strings::Join(",", waitingStateSet);
    node->OnStateChangeStarted(changedStates);
}

// The state must be a key of stateMap, or at() throws. Both callers keep to this, since current is
// filtered by the map and previousStateSet is an earlier current.
void UiSelectorPopulatorAnimator::SetParameter(const std::string& state, bool value) {
    const Ref<SelectorAnimator>& own = stateMap.at(state);
    const Ref<Engine::Animator> animator = own && own->GetAnimator() ? own->GetAnimator() : defaultAnimator;
    if (animator) animator->SetBool(state, value);
    waitingStateSet.insert(state);
}

// A name that is not awaited, or that comes a second time, erases nothing and is ignored. With a
// and c awaited, the trigger for a reports nothing and the one for c ends the change.
void UiSelectorPopulatorAnimator::Trigger(const std::string& state) {
    if (waitingStateSet.erase(state) && waitingStateSet.empty() && node)
        node->OnStateChangeEnded(changedStates);
}

void UiSelectorPopulatorBoolAnimator::AnimationTrigger::Describe(Engine::Type<AnimationTrigger>& type) {
    type.Field("parameter", &AnimationTrigger::parameter)
        .Field("parameterState", &AnimationTrigger::parameterState);
}

void UiSelectorPopulatorBoolAnimator::State::Describe(Engine::Type<State>& type) {
    type.Field("state", &State::state).Field("animatorTriggers", &State::animatorTriggers);
}

void UiSelectorPopulatorBoolAnimator::Describe(Engine::Type<UiSelectorPopulatorBoolAnimator>& type) {
    type.Base<UiSelectorPopulator>()
        .Field("animator", &UiSelectorPopulatorBoolAnimator::animator)
        .Field("stateList", &UiSelectorPopulatorBoolAnimator::stateList);
}

// An unmatched state leaves the booleans as they were. The start is reported before the animator
// is looked for, so the node hears of it even without one.
void UiSelectorPopulatorBoolAnimator::RefreshState(const std::string& state) {
    const State* match = AcquireChanged(state) ? Match(stateList, state) : nullptr;
    if (!match) return;
    node->OnStateStarted(match->state);
    if (!FindWidget(animator)) return;
    for (const AnimationTrigger& trigger : match->animatorTriggers)
        animator->SetBool(trigger.parameter, trigger.parameterState);
}

}  // namespace Halvix
