/*
 * Moves a playback position between 0 and 1 in the frame update, at a speed worked out from a
 * length given from outside. Each update first brings the affected nodes' animators into line with
 * whether the state is Forward or Backward, and then advances the position. At a limit the
 * position either wraps round or goes through SetAnimateState, the same way in that game code
 * uses. A separate node carries the values and the completion callback for an animator view.
 */
#include "ui/binding/presentation/UiDataStorageNodeAnimate.h"

#include <algorithm>

#include "ui/binding/UiNodeHost.h"
#include "ui/binding/presentation/MediaNodes.h"

namespace Halvix {

void UiDataStorageNodeAnimate::Describe(Engine::Type<UiDataStorageNodeAnimate>& type) {
    type.Base<UiDataStorageNode>()
        .Field("allowDisableSceneObjectState", &UiDataStorageNodeAnimate::allowDisableSceneObjectState)
        .Field("forwardAudio", &UiDataStorageNodeAnimate::forwardAudio)
        .Field("backwardAudio", &UiDataStorageNodeAnimate::backwardAudio)
        .Field("animateState", &UiDataStorageNodeAnimate::animateState)
        .Field("looping", &UiDataStorageNodeAnimate::looping)
        .Field("animationSpeedScale", &UiDataStorageNodeAnimate::animationSpeedScale);
}

// The sound tests come before previousState is updated, so they look one state further back than
// the current one. The run Backward, Start, Forward plays forwardAudio at the last step, while the
// first Forward of a new node is silent.
void UiDataStorageNodeAnimate::SetAnimateState(State value) {
    if (value == State::Start) normalizedPlaybackTime = 0;
    if (value == State::End) normalizedPlaybackTime = 1;
    if (value == State::Forward && previousState == State::Backward) Play(forwardAudio);
    if (value == State::Backward && previousState == State::Forward) Play(backwardAudio);

    previousState = std::exchange(animateState, value);
    // Setting the same state again raises no event, but Start and End have already put the
    // position back to 0 or 1 by now.
    if (value == previousState) return;
    const bool inconsequential = (previousState == State::End && value == State::Forward) ||
                                 (previousState == State::Start && value == State::Backward);
    stateHasChangedEvent(inconsequential);
}

void UiDataStorageNodeAnimate::Play(const Ref<UiDataStorageNodeAudioClip>& clip) {
    // Without a manager or a clip the change of state is simply silent.
    if (const Ref<UiNodeHost> manager = GetManager(); manager && clip) clip->Play(*manager);
}

// At rest the state decides, not the stored position: in End this is 1 even after
// SetNormalizedPlaybackTime(0.3).
float UiDataStorageNodeAnimate::NormalizedPlaybackTime() const {
    return animateState == State::Start ? 0 : animateState == State::End ? 1 : normalizedPlaybackTime;
}

void UiDataStorageNodeAnimate::RegisterAffectedNode(const Ref<UiDataStorageNode>& node) {
    affectedNodeList.push_back(node);
    // A node that joins during playback is started at once, so that the later stop has a start to
    // match. A node registered twice is started twice and needs two removals.
    if (startedAnimators) node->StartAnimator();
}

bool UiDataStorageNodeAnimate::UnregisterAffectedNode(const Ref<UiDataStorageNode>& node) {
    const auto found = std::ranges::find(affectedNodeList, node);
    if (found == affectedNodeList.end()) return false;
    if (startedAnimators) node->StopAnimator();
    affectedNodeList.erase(found);
    return true;
}

void UiDataStorageNodeAnimate::SetAnimatorsStarted(bool started) {
    // Only a real change passes, so OnUpdate can call this every frame and still give each start a
    // single stop.
    if (std::exchange(startedAnimators, started) == started) return;
    for (const Ref<UiDataStorageNode>& node : affectedNodeList) {
        if (node.Readable()) started ? node->StartAnimator() : node->StopAnimator();
    }
}

void UiDataStorageNodeAnimate::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNode::OnInitialise(original);
    RegisterForUpdate(UpdateType::Frame);
}

void UiDataStorageNodeAnimate::OnShutdown() {
    if (IsRegisteredForUpdate(UpdateType::Frame)) UnregisterForUpdate(UpdateType::Frame);
    // Shutting down in mid-playback must still take back the starts given to the affected nodes.
    SetAnimatorsStarted(false);
    reachedEndOfPlaybackEvent.Clear();
    reachedStartOfPlaybackEvent.Clear();
    stateHasChangedEvent.Clear();
    UiDataStorageNode::OnShutdown();
}

UpdateState UiDataStorageNodeAnimate::OnUpdate() {
    if (exteriorSetAnimationLength) {
        // This runs before Advance, so when Advance reaches an end, the animators stop on the next
        // update and not in this one.
        SetAnimatorsStarted(animateState == State::Forward || animateState == State::Backward);
        if (startedAnimators) Advance();
    }
    return UpdateState::Updating;
}

void UiDataStorageNodeAnimate::Advance() {
    const bool forward = animateState == State::Forward;
    // With a length of 2, a frame of 0.1 and a scale of 1, the step is 0.1 * 0.5 = 0.05.
    const float playbackSpeed = 1 / *exteriorSetAnimationLength;
    // With no length the whole animation passes in any frame, even one that takes no time.
    const float step =
        std::isfinite(playbackSpeed) ? GetManager()->DeltaTime() * playbackSpeed * animationSpeedScale : 1;
    normalizedPlaybackTime += forward ? step : -step;
    if (forward ? normalizedPlaybackTime < 1 : normalizedPlaybackTime > 0) return;

    if (looping) {
        // Wrapping keeps the overshoot: 1.03 becomes 0.03 going forward, and -0.03 becomes 0.97
        // going backward. The state stays as it was and no end event is raised.
        normalizedPlaybackTime -= std::floor(normalizedPlaybackTime);
        return;
    }
    // The state is set first, so the position is exactly 1 or 0 when the reached event goes out,
    // and that event comes after stateHasChangedEvent.
    SetAnimateState(forward ? State::End : State::Start);
    (forward ? reachedEndOfPlaybackEvent : reachedStartOfPlaybackEvent)();
}

void UiDataStorageNodeAnimator::Describe(Engine::Type<UiDataStorageNodeAnimator>& type) {
    type.Base<UiDataStorageNode>()
        .Field("triggerValue", &UiDataStorageNodeAnimator::triggerValue)
        .Field("stringBoolValue", &UiDataStorageNodeAnimator::stringBoolValue)
        .Field("stringFloatValue", &UiDataStorageNodeAnimator::stringFloatValue)
        .Field("stringIntValue", &UiDataStorageNodeAnimator::stringIntValue)
        .Field("animatorSpeedValue", &UiDataStorageNodeAnimator::animatorSpeedValue)
        .Field("layerToCheckValue", &UiDataStorageNodeAnimator::layerToCheckValue);
}

void UiDataStorageNodeAnimator::StateComplete() const {
    // Through a copy, since the callback may replace itself.
    if (const auto callback = stateComplete) callback();
}

}  // namespace Halvix
