#pragma once

#include <map>

#include "game/lanes/AlleyBehaviour.h"

namespace Engine {
class SmoothPath;
}  // namespace Engine

namespace Halvix::Bowling {

class Pin;

/// One way for a ball to go down the lane, along the path on the same object, and the pins that it fells.
class ShotPath : public Engine::Component {
public:
    static void Describe(Engine::Type<ShotPath>& type);

    int Hits() const;
    bool HitsPin(std::size_t index) const { return index < hitPins.size() && hitPins[index]; }
    Ref<Engine::SmoothPath> Path() const;

private:
    std::vector<bool> hitPins;  ///< In the order of the lane's pins.
};

/// Decides one lane's shots. The number of pins is drawn when the ball is released; the ball then rides a
/// path that fells just so many, the other pins being made inert, and the shot is credited at its end.
class ShotController : public AlleyBehaviour {
public:
    static void Describe(Engine::Type<ShotController>& type);

    void AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) override;

    /// Draws the pins of the next shot.
    int ShotValue();
    float MeanPins() const;
    const Ref<ShotPath>& GetPath(int hits) const;
    /// Sends the ball down a path, to be credited with `pinCount`.
    void Shoot(const Ref<Ball>& ball, const ShotPath& path, int pinCount, int vipMultiplier);

private:
    void AssignShot(const Ref<Ball>& ball, int lane, int vipMultiplier);
    float SpeedFactor() const;
    Routine WatchPins(Ref<Ball> ball);
    bool FellStandingPins(const Ball& ball, float behind);
    void RewardStarted(RewardedAd reward) { inGiantBallMode |= reward == RewardedAd::BigBalls; }
    void RewardFinished(RewardedAd reward) { inGiantBallMode &= reward != RewardedAd::BigBalls; }
    void OnSpeedBoostStarted() { speedBoostMultiplier = 2; }  // Whatever the boost's own factor.
    void OnSpeedBoostEnded() { speedBoostMultiplier = 1; }
    void AllPinsTriggered(bool enable) { inMegaPinMode = enable; }

    Ref<ShotPath> defaultPath;
    Ref<ShotPath> giantBallPath;
    Ref<Transform> pinParent;

    std::map<int, std::vector<Ref<ShotPath>>> pathSetMap;  ///< By their hits.
    std::vector<Ref<Pin>> pins;
    bool inGiantBallMode = false;
    bool inMegaPinMode = false;
    float speedBoostMultiplier = 1;
    int earlyShotsTaken = 0;
};

}  // namespace Halvix::Bowling
