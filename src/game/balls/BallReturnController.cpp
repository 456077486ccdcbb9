/*
 * Hands out a lane's balls and takes them back through the manager's events. The free balls form a
 * stack, whose size also picks the next slot. ReturnBall sends a ball along the return path, and
 * at its end raises the event that brings it to MakeBallAvailable. The return speed is worked out
 * again on upgrades and boosts, and a ball already on its way back keeps the speed it started
 * with.
 */
#include "game/balls/BallReturnController.h"

#include "engine/animation/SmoothPath.h"
#include "engine/render/Material.h"
#include "game/RandomChoice.h"
#include "game/balls/Ball.h"
#include "game/lanes/Alley.h"

namespace Halvix::Bowling {

namespace {

// The lists of positions must have an entry for each of these.
constexpr int totalBalls = 2;
constexpr float rackSeconds = 0.3f;

}  // namespace

void BallReturnController::Describe(Engine::Type<BallReturnController>& type) {
    type.Base<AlleyBehaviour>()
        .Field("ballReturnPositions", &BallReturnController::ballReturnPositions)
        .Field("ballReturnPath", &BallReturnController::ballReturnPath)
        .Field("ballPrefab", &BallReturnController::ballPrefab)
        .Field("ballMaterials", &BallReturnController::ballMaterials);
}

void BallReturnController::AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) {
    AlleyBehaviour::AlleyInit(manager, alley);
    manager->BallReturnWasStarted.Add(this, &BallReturnController::ReturnBall);
    manager->BallReturnWasFinished.Add(this, &BallReturnController::MakeBallAvailable);
    manager->UpgradeHasChangedLevel.Add(this, &BallReturnController::OnUpgrade);
    manager->SpeedBoostHasStarted.Add(this, &BallReturnController::OnSpeedBoost);
    manager->SpeedBoostHasEnded.Add(this, &BallReturnController::OnSpeedBoostEnd);
    manager->BowlingRewardHasStarted.Add(this, &BallReturnController::OnRewardStarted);
    manager->BowlingRewardHasFinished.Add(this, &BallReturnController::OnRewardFinished);

    for (int slot = 0; slot < totalBalls; ++slot) {
        const Ref<Ball> ball = Clone(ballPrefab, GetTransform());
        ball->GetTransform()->SetPosition(At(ballReturnPositions, slot)->Position());
        ball->SetMaterial(RandomChoice(ballMaterials));
        allBalls.push_back(ball);
    }
    // The full list stays as it is from here on, so that boosts and rewards also reach balls in
    // play.
    availableBalls = allBalls;
    returnSpeed = GetReturnSpeed();
}

Ref<Ball> BallReturnController::GetBall() {
    if (availableBalls.empty()) return nullptr;
    // The ball on top may still be sliding to its slot, and the tween would pull it out of the
    // bowler's hand.
    ballTween.Stop();
    const Ref<Ball> ball = availableBalls.back();
    availableBalls.pop_back();
    return ball;
}

void BallReturnController::MakeBallAvailable(const Ref<Ball>& ball, int lane) {
    if (lane != LaneNumber()) return;
    ball->MoveUnder(GetTransform());
    // Read before the push: with one ball on the rack this is slot 1, while afterwards the size
    // would be 2, past the last slot.
    const Vector3 slot = At(ballReturnPositions, availableBalls.size())->Position();
    ballTween = Engine::Tween::Move(ball->GetTransform(), slot, rackSeconds).SetEase(Engine::Ease::Linear);
    availableBalls.push_back(ball);
}

void BallReturnController::ReturnBall(const Ref<Ball>& ball, int lane) {
    if (lane != LaneNumber()) return;
    ball->SetPath(ballReturnPath);
    ball->MoveUnder(myAlley->GetTransform());
    ball->Return(returnSpeed,
                 [manager = idleGameManager, ball, lane] { manager->BallReturnWasFinished(ball, lane); });
}

void BallReturnController::SetBoost(float multiplier, bool flames) {
    // Must be set before GetReturnSpeed reads it: a lane rate of 1.5 under a boost of 2 gives 3.
    speedMultiplier = multiplier;
    for (const Ref<Ball>& ball : allBalls) ball->EnableFlameTrail(flames);
    returnSpeed = GetReturnSpeed();
}

void BallReturnController::SetReward(RewardedAd reward, bool running) {
    if (reward != RewardedAd::BigBalls) return;
    for (const Ref<Ball>& ball : allBalls) ball->SetGiant(running);
}

}  // namespace Halvix::Bowling
