/*
 * Runs one bowler's visit to a lane as a chain of routines, from the queue to its removal.
 * PerformBowlAction awaits the steps in turn, and flags on the shared alley hold a bowler back
 * while another is in the bowl area or the lane is in use. The animator calls ReleaseBall, which
 * hands over the ball and stores its pins, and its state groups report the end of the swing and of
 * the celebration, for which Celebrate polls. AlleyInit must come before Play.
 */
#include "game/bowlers/Bowler.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PathFollower.h"
#include "engine/animation/SmoothPath.h"
#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/maths/Random.h"
#include "game/balls/Ball.h"
#include "game/lanes/Alley.h"
#include "game/pins/PinSet.h"

namespace Halvix::Bowling {

namespace {

// These index movePaths, so the paths must be supplied in this order.
enum Path { QueuePath, ToWaitingPoint, ToBowlArea, AwayPath };

constexpr float ballGrabSeconds = 0.5f;
constexpr float queueDistance = 2;
constexpr float fastTrackStart = 0.9f;
constexpr float watchSeconds = 3;  ///< After a shot that gets no reaction, at a move speed of 1.

constexpr const char* strikeKey = "strike";
constexpr const char* spareKey = "spare";
constexpr const char* gutterKey = "gutter";
constexpr int strikeAnims = 3;
constexpr int gutterAnims = 2;

}  // namespace

void Bowler::Describe(Engine::Type<Bowler>& type) {
    type.Base<AlleyBehaviour>()
        .Field("ballParent", &Bowler::ballParent)
        .Field("debugStrike", &Bowler::debugStrike)
        .Field("debugGutter", &Bowler::debugGutter)
        .AnimationEvent("ReleaseBall", &Bowler::ReleaseBall);
}

void Bowler::AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) {
    AlleyBehaviour::AlleyInit(manager, alley);
    characterAnim = GetComponent<Engine::Animator>();
    dollyCart = GetSceneObject()->GetOrAddComponent<Engine::PathFollower>();
    GetTransform()->SetParent(alley->GetTransform());
    GetTransform()->SetPosition({0, -5, 0});  // Under the floor, until the first walk begins.
}

void Bowler::HandleFrame() {
    if (Service<Engine::Input>().KeyDown(Engine::Key::G)) Boost();
}

void Bowler::Play(bool fastTrack, int shotMultiplier) {
    BeginRoutine(PerformBowlAction(fastTrack, shotMultiplier));
}

void Bowler::Die() {
    // Stopped first, so that no routine goes on with a ball that has been given back.
    StopAllRoutines();
    if (ball) myAlley->PutBallBack(std::exchange(ball, nullptr));
    myAlley->LeaveAlley();
    idleGameManager->CharacterWasDestroyed(this);
    Destroy(GetSceneObject());
}

void Bowler::SetMoveSpeed(float speed) {
    moveSpeed = speed;
    // The walk takes the full speed, but the animation stays between 1 and 2: at a speed of 3 it
    // plays at 2.
    characterAnim->SetSpeed(Maths::Clamp(speed, 1.0f, 2.0f));
}

void Bowler::Boost() {
    Engine::Tween::Value(this, 2, 1, 2, [this](float factor) { SetBoost(factor); }).SetEase(Engine::Ease::In);
}

Routine Bowler::PerformBowlAction(bool fastTrack, int shotMultiplier) {
    while (movePaths.empty()) co_await NextFrame();
    if (fastTrack) {
        // A fast-tracked bowler skips WalkQueue and so never joins the queue, yet LeaveQueue below
        // is called for it too.
        EnterPath(QueuePath, fastTrackStart);
    } else {
        co_await WalkQueue(shotMultiplier);
    }
    co_await GrabBall();
    // It keeps its place until it holds a ball, so those behind don't move up while it waits for
    // one.
    myAlley->LeaveQueue(this);
    co_await Walk(ToWaitingPoint);

    SetWalking(false);
    while (myAlley->characterInBowlArea) co_await NextFrame();
    // Set with no wait after the check, so that two waiting bowlers can't both go in.
    myAlley->characterInBowlArea = true;
    co_await Walk(ToBowlArea);

    SetWalking(false);
    while (myAlley->occupied) co_await NextFrame();
    Bowl();
    co_await Celebrate();

    myAlley->characterInBowlArea = false;
    co_await Walk(AwayPath);
    // Has to be the last step, as it stops this routine as well.
    Die();
}

Routine Bowler::WalkQueue(int shotMultiplier) {
    EnterPath(QueuePath);
    vipMultiplier = shotMultiplier;
    myAlley->JoinQueue(this);
    while (!AtEndOfPath()) {
        // Read again each frame, as places change while others leave. On a path of length 10, the
        // bowler at position 2 stops once past 6; the one at 0 walks on to the end, which ends the
        // loop.
        const float place = dollyCart->Path()->Length() - queueDistance * static_cast<float>(queuePosition);
        SetWalking(queuePosition == 0 || dollyCart->Position() <= place);
        KeepPace();
        co_await EndOfFrame();
    }
}

Routine Bowler::Walk(int path) {
    EnterPath(path);
    while (!AtEndOfPath()) {
        KeepPace();
        co_await EndOfFrame();
    }
}

Routine Bowler::GrabBall() {
    SetWalking(false);
    co_await Seconds(ballGrabSeconds);
    // An empty rack gives null, so this asks again each frame until a ball is back.
    while (!ball) {
        ball = myAlley->GetBall();
        co_await NextFrame();
    }
    ball->MoveUnder(ballParent);
    ball->GetTransform()->SetLocalPosition(Vector3::Zero());
    ball->GetTransform()->SetLocalEulerAngles({270, 0, 0});
}

Routine Bowler::Celebrate() {
    while (!value || !bowlComplete) co_await NextFrame();
    // The value is optional, so a shot of 0 pins ends the wait above just as a strike does.
    const bool strike = value == StrikePins || debugStrike;
    if (!strike && value != 0 && !debugGutter) {
        // At a move speed of 1.5 this is 2 seconds.
        co_await Seconds(watchSeconds / moveSpeed);
        co_return;
    }

    // Noted before the integer is set, so that the loop below can tell when the animator has moved
    // on.
    const Engine::AnimatorId before = characterAnim->CurrentState().id;
    // Set before the animator is told, or the end of the celebration could be overwritten and the
    // last wait never finish.
    celebrating = true;
    characterAnim->SetInteger(strike ? strikeKey : gutterKey,
                              Service<Engine::Random>().Range(0, strike ? strikeAnims : gutterAnims));
    while (characterAnim->CurrentState().id == before) co_await NextFrame();
    // Cleared once the state has changed, as -1 matches none of the picks, which start at 0.
    for (const char* key : {strikeKey, spareKey, gutterKey}) characterAnim->SetInteger(key, -1);
    while (celebrating) co_await NextFrame();
}

void Bowler::EnterPath(int path, float fraction) {
    SetWalking(true);
    dollyCart->SetPath(At(movePaths, path));
    // A fraction of 0.9 on a path of length 10 starts at 9.
    dollyCart->SetPosition(fraction * dollyCart->Path()->Length());
}

bool Bowler::AtEndOfPath() const {
    return dollyCart->Position() >= dollyCart->Path()->Length();
}

void Bowler::SetWalking(bool walking) {
    dollyCart->SetEnabled(walking);
    characterAnim->SetBool("walking", walking);
}

void Bowler::KeepPace() {
    // Called each frame of a walk, so a boost or a new move speed takes effect midway.
    dollyCart->SetSpeed(boostMultiplier * speedMultiplier * moveSpeed);
}

void Bowler::Bowl() {
    characterAnim->SetTrigger("bowl");
    myAlley->occupied = true;
}

void Bowler::ReleaseBall() {
    // Let go before the event, so that a later Die doesn't put back a ball that is rolling.
    const Ref<Ball> released = std::exchange(ball, nullptr);
    idleGameManager->BallWasReleased(released, LaneNumber(), vipMultiplier);
    // Read after the event, whose handler in ShotController draws the pins and writes them to the
    // ball.
    value = released->currentValue;
}

void OnBowlEnd::HandleGroupEntered(Engine::Animator& animator) {
    animator.GetComponent<Bowler>()->bowlComplete = true;
}

void OnCelebrationEnd::HandleGroupEntered(Engine::Animator& animator) {
    animator.GetComponent<Bowler>()->ResetCelebration();
}

}  // namespace Halvix::Bowling
