#pragma once

#include "game/lanes/AlleyBehaviour.h"

namespace Engine {
class ClipPlayer;
}  // namespace Engine

namespace Halvix::Bowling {

class PinSet;

/// Clears one lane's deck after each shot, stands the pins again and frees the lane. It also swaps in the
/// mega set, and restyles the pins, for the rewards.
class PinRestoreController : public AlleyBehaviour {
public:
    static void Describe(Engine::Type<PinRestoreController>& type);

    void AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) override;

    const Ref<PinSet>& StandingSet() const { return pinSet; }
    float GetMoveSpeed() const { return speedMultiplier * idleGameManager->LaneOutputRate(LaneNumber()); }

    // The scoop's clip reports these.
    void StartCollecting() { isCollecting = true; }
    void ClipComplete() { doingClip = isCollecting = false; }

private:
    /// Despite its name, it runs as the return starts.
    void OnBallReturnFinished(const Ref<Ball>& ball, int lane);
    Routine GrabThenRestorePins();
    Routine SinkThenRestorePins();
    void DoResetPins();

    void RewardStarted(RewardedAd reward);
    void RewardFinished(RewardedAd reward);
    void SpeedUp(double multiplier) { speedMultiplier = static_cast<float>(multiplier); }
    void SpeedDown() { speedMultiplier = 1; }

    Ref<PinSet> defaultPinSet;
    Ref<PinSet> megaPinSet;
    Ref<Engine::ClipPlayer> pinScoop;
    Ref<Transform> pullStartPos;

    Ref<PinSet> pinSet;
    Ref<PinSet> nextPins;  ///< To stand at the next reset.
    // The sets that a running reward has restyled, which may no longer be standing when it ends.
    Ref<PinSet> vipPins;
    Ref<PinSet> giantPins;
    float speedMultiplier = 1;
    bool doingClip = false;
    bool isCollecting = false;
    bool megaPinMode = false;  ///< Wanted; it takes effect at the next reset.
    bool alleyInMegaPinMode = false;
};

/// On the scoop's object: passes its clip's events on.
class RestoreBlob : public Engine::Component {
public:
    static void Describe(Engine::Type<RestoreBlob>& type);

private:
    void StartCollect() { controller->StartCollecting(); }
    void Finish() { controller->ClipComplete(); }

    Ref<PinRestoreController> controller;
};

}  // namespace Halvix::Bowling
