#pragma once

#include <functional>

#include "ui/binding/values/DataValues.h"

namespace Halvix {

class UiDataStorageNodeAudioClip;

/// A playback position from 0 to 1 that game code plays forward or backward by the UI clock. A view, or a
/// counting text, tells it the animation's length and poses itself at the position.
class UiDataStorageNodeAnimate : public UiDataStorageNode {
public:
    enum class State { Start, Forward, End, Backward };

    static void Describe(Engine::Type<UiDataStorageNodeAnimate>& type);

    Event<> reachedEndOfPlaybackEvent;
    Event<> reachedStartOfPlaybackEvent;
    /// With true when playback starts towards the end at which it already stands.
    Event<bool> stateHasChangedEvent;

    /// Whether the view may switch its object off in its off state.
    BooleanValue allowDisableSceneObjectState;

    State AnimateState() const { return animateState; }
    void SetAnimateState(State value);
    float NormalizedPlaybackTime() const;
    void SetNormalizedPlaybackTime(float value) { normalizedPlaybackTime = value; }
    float AnimationTimeScale() const { return animationSpeedScale; }
    void SetAnimationTimeScale(float value) { animationSpeedScale = value; }

    float AnimationLength() const { return exteriorSetAnimationLength.value_or(0); }
    /// It does not move until it has been told a length.
    void SetAnimationTimeValues(float animationLength) { exteriorSetAnimationLength = animationLength; }

    /// The nodes whose AnimatorReferenceCount is one higher while this one moves.
    void RegisterAffectedNode(const Ref<UiDataStorageNode>& node);
    /// False when it was not registered.
    bool UnregisterAffectedNode(const Ref<UiDataStorageNode>& node);

    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
    void OnShutdown() override;
    UpdateState OnUpdate() override;

private:
    void Play(const Ref<UiDataStorageNodeAudioClip>& clip);
    void SetAnimatorsStarted(bool started);
    void Advance();

    Ref<UiDataStorageNodeAudioClip> forwardAudio;
    Ref<UiDataStorageNodeAudioClip> backwardAudio;
    State animateState = State::Start;
    bool looping = false;
    float animationSpeedScale = 1;

    State previousState = State::Start;
    std::optional<float> exteriorSetAnimationLength;
    float normalizedPlaybackTime = 0;
    bool startedAnimators = false;
    std::vector<Ref<UiDataStorageNode>> affectedNodeList;
};

/// What an animator view applies to its animator.
class UiDataStorageNodeAnimator : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeAnimator>& type);

    /// For the view, when the watched layer's state has played through.
    void StateComplete() const;

    StringValue triggerValue;
    StringBoolPairValue stringBoolValue;
    StringFloatPairValue stringFloatValue;
    StringIntPairValue stringIntValue;
    FloatValue animatorSpeedValue;
    IntegerValue layerToCheckValue;
    std::function<void()> stateComplete;
};

}  // namespace Halvix
