#pragma once

#include "engine/animation/AnimatorController.h"
#include "game/lanes/AlleyBehaviour.h"

namespace Engine {
class PathFollower;
class SmoothPath;
}  // namespace Engine

namespace Halvix::Bowling {

/// A little person who lives for one shot: queues, takes a ball, waits for the lane, bowls, reacts and walks
/// away. The animator releases the ball, and says when the swing and the celebration are over.
class Bowler : public AlleyBehaviour {
public:
    static void Describe(Engine::Type<Bowler>& type);

    void AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) override;
    void HandleFrame() override;

    void Play(bool fastTrack, int shotMultiplier);
    /// Stops at once, and gives back a ball that was taken but not bowled.
    void Die();
    void ResetCelebration() { celebrating = false; }

    float MoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(float value);
    /// A short burst of speed, on the G key.
    void Boost();
    void SetBoost(float value) { boostMultiplier = value; }

    std::vector<Ref<Engine::SmoothPath>> movePaths;
    float speedMultiplier = 1;
    int queuePosition = 0;  ///< 0 at the front.
    bool bowlComplete = false;

private:
    Routine PerformBowlAction(bool fastTrack, int shotMultiplier);
    Routine WalkQueue(int shotMultiplier);
    Routine Walk(int path);
    Routine GrabBall();
    Routine Celebrate();

    void EnterPath(int path, float fraction = 0);
    bool AtEndOfPath() const;
    void SetWalking(bool walking);
    void KeepPace();
    void Bowl();
    void ReleaseBall();

    Ref<Transform> ballParent;
    bool debugStrike = false;
    bool debugGutter = false;

    Ref<Engine::Animator> characterAnim;
    Ref<Engine::PathFollower> dollyCart;
    Ref<Ball> ball;  ///< While it is held.
    float moveSpeed = 1;
    float boostMultiplier = 1;
    int vipMultiplier = 1;
    std::optional<int> value;  ///< The pins of the shot, from its release on.
    bool celebrating = false;
};

/// On the group of states that a bowler's animator enters when the swing is over.
class OnBowlEnd : public Engine::StateBehaviour {
public:
    void HandleGroupEntered(Engine::Animator& animator) override;
};

/// On the group that it enters when a celebration is over.
class OnCelebrationEnd : public Engine::StateBehaviour {
public:
    void HandleGroupEntered(Engine::Animator& animator) override;
};

}  // namespace Halvix::Bowling
