#pragma once

#include "engine/animation/Tween.h"
#include "game/lanes/AlleyBehaviour.h"

namespace Engine {
class Material;
class SmoothPath;
}  // namespace Engine

namespace Halvix::Bowling {

/// Owns one lane's two balls: it keeps those that are free on the rack, and brings each back after its shot.
class BallReturnController : public AlleyBehaviour {
public:
    static void Describe(Engine::Type<BallReturnController>& type);

    void AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) override;

    /// The ball that was put back last, even if it is still on its way to its slot. Empty when there is none.
    Ref<Ball> GetBall();
    void MakeBallAvailable(const Ref<Ball>& ball, int lane);

    const std::vector<Ref<Ball>>& AllBalls() const { return allBalls; }
    const std::vector<Ref<Ball>>& AvailableBalls() const { return availableBalls; }
    float GetReturnSpeed() const { return speedMultiplier * idleGameManager->LaneOutputRate(LaneNumber()); }

private:
    void ReturnBall(const Ref<Ball>& ball, int lane);
    void OnUpgrade() { returnSpeed = GetReturnSpeed(); }
    void OnSpeedBoost(double multiplier) { SetBoost(static_cast<float>(multiplier), true); }
    void OnSpeedBoostEnd() { SetBoost(1, false); }
    void SetBoost(float multiplier, bool flames);
    void OnRewardStarted(RewardedAd reward) { SetReward(reward, true); }
    void OnRewardFinished(RewardedAd reward) { SetReward(reward, false); }
    void SetReward(RewardedAd reward, bool running);

    std::vector<Ref<Transform>> ballReturnPositions;
    Ref<Engine::SmoothPath> ballReturnPath;
    Ref<Ball> ballPrefab;
    std::vector<Ref<Engine::Material>> ballMaterials;

    std::vector<Ref<Ball>> allBalls;
    std::vector<Ref<Ball>> availableBalls;
    Engine::Tween ballTween;
    float speedMultiplier = 1;
    float returnSpeed = 1;
};

}  // namespace Halvix::Bowling
