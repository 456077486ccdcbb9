/*
 * Clears and restocks one lane's deck after each ball. A ball return on this lane starts one of
 * two routines: ordinary pins are dragged off by the scoop, paced by events in its clip, while the
 * mega set sinks under the floor. Both then call DoResetPins and free the lane by clearing the
 * alley's occupied flag. A reward that changes the set only queues it for that reset, while one
 * that restyles pins acts on the standing set at once.
 */
#include "game/pins/PinRestoreController.h"

#include "engine/animation/ClipPlayer.h"
#include "game/balls/Ball.h"
#include "game/lanes/Alley.h"
#include "game/pins/Pin.h"
#include "game/pins/PinSet.h"

namespace Halvix::Bowling {

namespace {

constexpr float baseScoopSpeed = 1.8f;
constexpr float defaultPinSize = 1.5f;
constexpr float giantPinSize = 2.25f;

void SetVip(const Ref<PinSet>& set, bool vip) {
    // Null when the reward never restyled this lane, as on lanes other than the VIP one.
    if (!set) return;
    for (const Ref<Pin>& pin : set->Pins()) pin->SetVipModel(vip);
}

void SetSize(const Ref<PinSet>& set, float size) {
    if (!set) return;
    for (const Ref<Pin>& pin : set->Pins()) pin->SetSize(size);
}

}  // namespace

void PinRestoreController::Describe(Engine::Type<PinRestoreController>& type) {
    type.Base<AlleyBehaviour>()
        .Field("defaultPinSet", &PinRestoreController::defaultPinSet)
        .Field("megaPinSet", &PinRestoreController::megaPinSet)
        .Field("pinScoop", &PinRestoreController::pinScoop)
        .Field("pullStartPos", &PinRestoreController::pullStartPos);
}

void PinRestoreController::AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) {
    AlleyBehaviour::AlleyInit(manager, alley);
    pinSet = defaultPinSet;
    pinScoop->GetSceneObject()->SetActive(false);
    manager->BallReturnWasStarted.Add(this, &PinRestoreController::OnBallReturnFinished);
    manager->BowlingRewardHasStarted.Add(this, &PinRestoreController::RewardStarted);
    manager->BowlingRewardHasFinished.Add(this, &PinRestoreController::RewardFinished);
    manager->SpeedBoostHasStarted.Add(this, &PinRestoreController::SpeedUp);
    manager->SpeedBoostHasEnded.Add(this, &PinRestoreController::SpeedDown);
}

void PinRestoreController::OnBallReturnFinished(const Ref<Ball>& ball, int lane) {
    if (lane != LaneNumber()) return;
    // Counted now, because Hide and Reset both clear the knocked-down flags.
    if (alleyInMegaPinMode) ball->currentValue = pinSet->KnockedDownPins();
    BeginRoutine(alleyInMegaPinMode ? SinkThenRestorePins() : GrabThenRestorePins());
}

Routine PinRestoreController::GrabThenRestorePins() {
    doingClip = true;
    pinScoop->GetSceneObject()->SetActive(true);
    // With a boost of 2 and a lane rate of 1.5, GetMoveSpeed gives 3 and the clip runs at 5.4.
    pinScoop->Playback()->speed = baseScoopSpeed * GetMoveSpeed();
    while (doingClip) {
        if (isCollecting) {
            const float speed = GetMoveSpeed();
            for (const Ref<Pin>& pin : pinSet->Pins()) {
                // An inactive pin ignores touches, so those still standing are not felled as the
                // rest are dragged.
                pin->active = false;
                pin->Collect(speed, pullStartPos->Position().z);
            }
        }
        co_await NextFrame();
    }
    DoResetPins();
    pinScoop->GetSceneObject()->SetActive(false);
    myAlley->occupied = false;
}

Routine PinRestoreController::SinkThenRestorePins() {
    co_await Seconds(0.75f);
    const Ref<Engine::AsyncOperation> hiding = New<Engine::AsyncOperation>();
    pinSet->Hide([hiding] { hiding->Complete(); });
    co_await hiding;
    co_await Seconds(0.25f);
    DoResetPins();
    myAlley->occupied = false;
}

void PinRestoreController::DoResetPins() {
    if (nextPins) {
        pinSet->GetSceneObject()->SetActive(false);
        // Taking the set empties the queue, so later resets keep it. It is switched on before
        // Reset, which would otherwise find no pins in a set that has never been active.
        pinSet = std::exchange(nextPins, nullptr);
        pinSet->GetSceneObject()->SetActive(true);
        idleGameManager->AllPinsWasTriggered(pinSet == megaPinSet);
    }
    pinSet->Reset();
    // Copied only after any swap, so the next return picks the routine that suits the pins now
    // standing.
    alleyInMegaPinMode = megaPinMode;
}

void PinRestoreController::RewardStarted(RewardedAd reward) {
    switch (reward) {
        case RewardedAd::OopsAllPins:
            megaPinMode = true;
            nextPins = megaPinSet;
            break;
        case RewardedAd::Vip:
            if (LaneNumber() == idleGameManager->VipLane()) SetVip(vipPins = pinSet, true);
            break;
        case RewardedAd::BigBalls: SetSize(giantPins = pinSet, giantPinSize); break;
    }
}

void PinRestoreController::RewardFinished(RewardedAd reward) {
    switch (reward) {
        case RewardedAd::OopsAllPins:
            megaPinMode = false;
            nextPins = defaultPinSet;
            break;
        case RewardedAd::Vip: SetVip(std::exchange(vipPins, nullptr), false); break;
        case RewardedAd::BigBalls: SetSize(std::exchange(giantPins, nullptr), defaultPinSize); break;
    }
}

// Finish is what clears doingClip: without that event the scoop's loop would not end and the lane
// would stay occupied.
void RestoreBlob::Describe(Engine::Type<RestoreBlob>& type) {
    type.Base<Component>()
        .Field("controller", &RestoreBlob::controller)
        .AnimationEvent("StartCollect", &RestoreBlob::StartCollect)
        .AnimationEvent("Finish", &RestoreBlob::Finish);
}

}  // namespace Halvix::Bowling
