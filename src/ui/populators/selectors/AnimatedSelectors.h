#pragma once

#include "ui/populators/selectors/UiSelectorPopulator.h"

namespace Engine {
class AnimationClip;
class Animator;
class ClipPlayer;
}  // namespace Engine

namespace Halvix {

class UiAnimatePopulatorSingleClip;
class UiSelectorPopulatorAnimator;

/// Plays the state's clip and reports when it is complete: on a clip player, in game time, or else through a
/// single-clip view, whose animate node the game then plays.
class UiSelectorPopulatorAnimation : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Engine::Type<State>& type);

        std::string state;
        Ref<Engine::AnimationClip> animation;
    };

    static void Describe(Engine::Type<UiSelectorPopulatorAnimation>& type);

protected:
    bool Setup() override;
    void RefreshState(const std::string& state) override;

private:
    void Start(const State& state, bool animate);
    void OnAnimateStateChanged();

    Ref<Engine::ClipPlayer> animationObject;
    Ref<UiAnimatePopulatorSingleClip> animateSingleClip;
    std::vector<State> stateList;
    bool animateAtStartup = true;

    const State* currentState = nullptr;
    std::string startedState;  ///< What completes, even if a state without a clip has come since.
    bool playing = false;
};

/// Sits beside an animator, and passes the events that its clips call "Trigger" on to a selector's view.
class SelectorAnimator : public Engine::Component {
public:
    static void Describe(Engine::Type<SelectorAnimator>& type);

    Ref<Engine::Animator> GetAnimator() const;
    void Initialise(Ref<UiSelectorPopulatorAnimator> ownerSelector) { owner = std::move(ownerSelector); }
    void Trigger(const std::string& state);

private:
    Ref<Engine::Animator> animator;
    Ref<UiSelectorPopulatorAnimator> owner;
};

/// Keeps an animator's boolean of each state's name true while the node is in that state. A change has ended
/// once the clips have triggered the name of every state that came or went.
class UiSelectorPopulatorAnimator : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Engine::Type<State>& type);

        std::string state;
        Ref<SelectorAnimator> selectorAnimator;
    };

    static void Describe(Engine::Type<UiSelectorPopulatorAnimator>& type);

    void Trigger(const std::string& state);

protected:
    bool Setup() override;
    void RefreshState(const std::string& state) override;

private:
    void SetParameter(const std::string& state, bool value);

    Ref<Engine::Animator> defaultAnimator;
    std::vector<State> stateList;

    OrderedMap<std::string, Ref<SelectorAnimator>> stateMap;
    OrderedSet<std::string> previousStateSet;
    OrderedSet<std::string> waitingStateSet;
    std::string changedStates;
};

/// Sets the animator's booleans that the state lists.
class UiSelectorPopulatorBoolAnimator : public UiSelectorPopulator {
public:
    struct AnimationTrigger {
        static void Describe(Engine::Type<AnimationTrigger>& type);

        std::string parameter;
        bool parameterState = false;
    };
    struct State {
        static void Describe(Engine::Type<State>& type);

        std::string state;
        std::vector<AnimationTrigger> animatorTriggers;
    };

    static void Describe(Engine::Type<UiSelectorPopulatorBoolAnimator>& type);

protected:
    void RefreshState(const std::string& state) override;

private:
    Ref<Engine::Animator> animator;
    std::vector<State> stateList;
};

}  // namespace Halvix
