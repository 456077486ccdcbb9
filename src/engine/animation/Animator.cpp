/*
 * Runs one Machine for each layer of a controller, all sharing the animator's parameter values. An
 * advance first binds every machine and then lets each announce its group, move its time, pose the
 * object, fire events and take at most one transition. Events, behaviours and property hooks can
 * call back into the animator in the middle of this, so two counters guard it: a machine's entries
 * stops that machine's advance, and the animator's restarts stops the loop over the machines.
 * Triggers are marked when used and cleared once the machines are done.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimatedPose.h"
#include "engine/animation/Stepper.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

using Animators = Stepper<Animator, FrameStage::Animators>;

/// One layer of the controller as it runs on this animator.
class Animator::Machine {
public:
    Machine(Animator& animator, const AnimatorLayer& layer) : animator(animator), layer(layer) {}

    AnimatorStateInfo Info() const { return {layer.NameOf(current), NormalisedTime()}; }

    /// Every state is bound before any is played, so that all of them know the same resting pose.
    void Bind() {
        if (!bindings.empty()) return;
        for (const auto& [name, state] : layer.states) {
            // A state without a clip gets an empty binding, so that bindings can be indexed by
            // state number.
            bindings.push_back(state.clip ? pose.Bind(*animator.GetSceneObject(), *state.clip)
                                          : AnimatedPose::Binding());
        }
    }

    void Restart() {
        Enter(0, 0);
        // Forgetting the group makes the next advance announce that of the first state again, even
        // if it is the same one.
        group = nullptr;
    }

    bool Play(AnimatorId id, float normalisedTime) {
        for (std::size_t state = 0; state < layer.states.size(); ++state) {
            if (AnimatorId(layer.NameOf(state)) != id) continue;
            Enter(state, 0);
            // This has to follow Enter, which sets the time to zero and makes State() the new one.
            // A normalised time of 0.5 in a state 4 seconds long starts it at 2.
            time = static_cast<double>(normalisedTime) * State().Length();
            return true;
        }
        return false;
    }

    // Each step can run code that enters another state, restarts or replaces the controller. All
    // of these change the entry count, and the rest of the advance is then dropped, as it would
    // act on a state that is no longer current.
    void Advance(float seconds) {
        const int entry = entries;
        const auto undisturbed = [&] { return entries == entry; };
        AnnounceGroup();
        if (!undisturbed()) return;

        const double from = time;
        time += seconds * State().speed;
        // The blend runs forward even when time runs backwards, and ignores the state's own speed:
        // at speed 2, 0.1 seconds move the clip by 0.2 and the blend by 0.1.
        blendElapsed += std::abs(seconds);
        Pose();
        if (!undisturbed()) return;
        if (const AnimationClip* clip = State().clip.Get()) {
            // The flag is cleared before any event runs, so a handler that enters a state can set
            // it again. It lets an event at the state's very first moment fire.
            clip->FireEvents(*animator.GetSceneObject(), from, time, std::exchange(starting, false),
                             undisturbed);
        }
        if (!undisturbed()) return;

        if (const AnimatorTransition* transition = ChooseTransition()) Take(*transition);
    }

    /// Makes an advance that is under way give up.
    void Abandon() { ++entries; }

private:
    const AnimatorNode& State() const { return layer.StateAt(current); }
    float NormalisedTime() const { return static_cast<float>(time / State().Length()); }

    void Enter(std::size_t state, float blend) {
        ++entries;
        current = state;
        time = 0;
        blendSeconds = blend;
        blendElapsed = 0;
        starting = true;
        settled = false;
        pose.BeginBlend();
    }

    void AnnounceGroup() {
        const std::string& name = State().group.scalar;
        // Names are compared, so moving between two states of one group announces nothing. Passing
        // through a state without a group and back does announce it again.
        const bool entered = !name.empty() && (!group || *group != name);
        group = &name;
        if (!entered) return;
        for (const Ref<StateBehaviour>& behaviour : animator.controller->BehavioursOf(name)) {
            Runtime::Current().Guard([&] { behaviour->HandleGroupEntered(animator); });
        }
    }

    /// A pose that has come to its end is left alone, so a resting animator costs next to nothing.
    void Pose() {
        const AnimationClip* clip = State().clip.Get();
        const bool over = !clip || (!clip->Looping() && time >= clip->Length());
        if (settled && over) return;
        // A blend of zero seconds counts as complete at once, and so never reaches the division.
        const float blend =
            blendElapsed >= blendSeconds ? 1 : Eased(Ease::Smooth, blendElapsed / blendSeconds);
        settled = over && blend >= 1;
        // Without a clip nothing is mixed, and applying the pose takes the properties of the last
        // state back to rest.
        if (clip) pose.Mix(*clip, bindings[current], clip->TimeWithin(time));
        pose.Apply(blend);
    }

    bool IsOpen(const AnimatorTransition& transition) const {
        // Normalised time goes on growing while a clip loops, so an exit of 2 waits for the end of
        // the second lap.
        if (transition.exit && NormalisedTime() < *transition.exit) return false;
        return std::ranges::all_of(transition.conditions,
                                   [&](const AnimatorTransition::Condition& condition) {
                                       return condition.Holds(animator.values[condition.parameter]);
                                   });
    }

    // Transitions from any state go before the state's own, and within each list the first open
    // one wins, so the authored order is a priority.
    const AnimatorTransition* ChooseTransition() const {
        for (const AnimatorTransition& transition : layer.anyState) {
            // One that leads to the current state is passed over unless it may restart it.
            // Otherwise a condition that stays true would enter the state anew on each advance.
            if ((transition.restart || transition.destination != current) && IsOpen(transition))
                return &transition;
        }
        for (const AnimatorTransition& transition : State().transitions) {
            if (IsOpen(transition)) return &transition;
        }
        return nullptr;
    }

    void Take(const AnimatorTransition& transition) {
        for (const auto& condition : transition.conditions) {
            const auto kind = animator.Parameters()[condition.parameter].kind;
            // Marked before the behaviours run: if one of them sets the trigger again, SetTrigger
            // removes the mark and the trigger outlives this advance.
            if (kind == AnimatorParameter::Kind::Trigger) animator.usedTriggers[condition.parameter] = true;
        }
        Enter(transition.destination, transition.blend);
        const int entry = entries;
        AnnounceGroup();
        // Posing now shows the new state in this same frame, unless a behaviour has already moved
        // the machine on.
        if (entries == entry) Pose();
    }

    Animator& animator;
    const AnimatorLayer& layer;
    AnimatedPose pose;
    std::vector<AnimatedPose::Binding> bindings;  ///< For each state.
    const std::string* group = nullptr;           ///< The one whose behaviours were called last.
    std::size_t current = 0;
    double time = 0;
    float blendSeconds = 0;
    float blendElapsed = 0;
    int entries = 0;
    bool starting = true;
    bool settled = false;
};

void Animator::Describe(Type<Animator>& type) {
    type.Base<Component>()
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("keepState", &Animator::keepState);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::HandleEnabled() {
    Service<Animators>().Add(this);
}

void Animator::HandleDisabled() {
    Service<Animators>().Remove(this);
    // Disabling only the component keeps states and parameters; they return to their start when
    // the object itself is inactive.
    if (!keepState && !GetSceneObject()->ActiveInHierarchy()) Restart();
}

void Animator::SetController(const Ref<AnimatorController>& value) {
    // One of these machines may be advancing at this moment, if an event led here. Abandoning it
    // makes it stop when control returns to it.
    for (const auto& machine : machines) machine->Abandon();
    machines.clear();
    controller = value;
    if (controller) {
        for (const AnimatorLayer& layer : controller->GetLayers()) {
            machines.push_back(std::make_shared<Machine>(*this, layer));
        }
    }
    Restart();
}

void Animator::Restart() {
    ++restarts;
    values.clear();
    for (const AnimatorParameter& parameter : Parameters()) values.push_back(parameter.initial);
    usedTriggers.assign(values.size(), false);
    for (const auto& machine : machines) machine->Restart();
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    if (!controller) return {};
    return controller->Parameters();
}

std::optional<std::size_t> Animator::IndexOf(AnimatorId id, AnimatorParameter::Kind kind) const {
    const auto parameters = Parameters();
    // The values are filled by Restart, so until the first one there may be fewer of them than
    // parameters.
    for (std::size_t i = 0; i < parameters.size() && i < values.size(); ++i) {
        if (parameters[i].id == id && parameters[i].kind == kind) return i;
    }
    return std::nullopt;
}

double Animator::Get(AnimatorId id, AnimatorParameter::Kind kind) const {
    const auto index = IndexOf(id, kind);
    return index ? values[*index] : 0;
}

void Animator::Set(AnimatorId id, AnimatorParameter::Kind kind, double value) {
    if (const auto index = IndexOf(id, kind)) values[*index] = value;
}

void Animator::SetTrigger(AnimatorId id) {
    const auto index = IndexOf(id, AnimatorParameter::Kind::Trigger);
    if (!index || !GetSceneObject()->ActiveInHierarchy()) return;
    values[*index] = 1;
    usedTriggers[*index] = false;
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (!controller || layer < 0 || layer >= std::ssize(machines)) return {};
    return At(machines, layer)->Info();
}

bool Animator::Play(AnimatorId state, int layer, float normalisedTime) {
    for (int i = 0; controller && i < std::ssize(machines); ++i) {
        if ((layer < 0 || layer == i) && At(machines, i)->Play(state, normalisedTime)) return true;
    }
    return false;
}

void Animator::Advance(float seconds) {
    if (!controller) return;
    // All layers are bound before the first one writes, or its pose would become the resting pose
    // of the next.
    for (const auto& machine : machines) machine->Bind();
    const int before = restarts;
    for (std::size_t i = 0; i < machines.size() && restarts == before; ++i) {
        // This copy keeps the machine alive while it runs, even if SetController empties the list.
        const std::shared_ptr<Machine> machine = machines[i];
        machine->Advance(seconds * speed);
    }
    // Only now, so that one trigger can move several layers.
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A restart during the loop has reset the marks, so the fresh values are left as they are.
        if (!usedTriggers[i]) continue;
        values[i] = 0;
        usedTriggers[i] = false;
    }
}

}  // namespace Engine
