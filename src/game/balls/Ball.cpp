/*
 * Rolls a ball along a path for a shot or a return, turning its model as it goes. SetPath comes
 * before Shoot or Return; both set the shooting and returning flags and go on to Roll, whose
 * routine waits for the path's end and runs the callback. After a shot the shooting flag stays set
 * until Return clears it.
 */
#include "game/balls/Ball.h"

#include "engine/animation/PathFollower.h"
#include "engine/object/Time.h"
#include "engine/particles/TrailRenderers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Halvix::Bowling {

namespace {

// In lengths of the path a second.
constexpr float baseShotSpeed = 0.4f;
constexpr float baseReturnSpeed = 0.15f;

constexpr float giantBallSize = 6;

}  // namespace

void Ball::Describe(Engine::Type<Ball>& type) {
    type.Base<Component>()
        .Field("model", &Ball::model)
        .Field("trail", &Ball::trail)
        .Field("flameTrail", &Ball::flameTrail);
}

void Ball::HandleCreated() {
    trackingCart = GetComponent<Engine::PathFollower>();
    trigger = GetComponentInChildren<Engine::Collider>();
    defaultBallSize = GetTransform()->LocalScale().x;
}

void Ball::HandleFirstFrame() {
    trackingCart->SetSpeed(0);
    EnableTrail(false);
    EnableFlameTrail(false);
}

void Ball::HandleLateFrame() {
    if (!Rolling()) return;
    // Wraps the angle into one turn: at 360 degrees a second, a frame of 0.02 seconds takes 355 to
    // 2.2.
    currentRotation =
        Maths::Repeat(currentRotation + rotationAmount * Service<Engine::Time>().DeltaTime(), 360);
    model->GetTransform()->SetEulerAngles({currentRotation, 0, 0});
}

void Ball::SetPath(const Ref<Engine::SmoothPath>& path) {
    trackingCart->SetPath(path);
}

void Ball::Shoot(float speedMultiplier, std::function<void()> onShotComplete) {
    if (isGiant) GrowTo(giantBallSize);
    shooting = true;
    returning = false;
    // The reset comes before the callback, which may start the return at once; the other way round
    // it would wipe the return path just set.
    Roll(baseShotSpeed * speedMultiplier, 360, Bind(this, [this, onShotComplete] {
             ResetBall();
             onShotComplete();
         }));
}

void Ball::Return(float speedMultiplier, std::function<void()> onReturnComplete) {
    // A growth still under way would go on writing the scale over the default size.
    sizeTween.Stop();
    GetTransform()->SetLocalScale(Vector3::One() * defaultBallSize);
    shooting = false;
    returning = true;
    // Here the callback runs before the reset, so it must not give the ball a new path.
    Roll(baseReturnSpeed * speedMultiplier, -90, Bind(this, [this, onReturnComplete] {
             onReturnComplete();
             ResetBall();
             returning = false;
         }));
}

// Expects the flags to be set already. A speed of 0.4 covers the path in 2.5 seconds.
void Ball::Roll(float speed, float degreesPerSecond, std::function<void()> atEnd) {
    trackingCart->SetSpeed(speed);
    trackingCart->SetPosition(0);
    rotationAmount = degreesPerSecond;
    EnableTrail(shooting);
    trigger->SetEnabled(shooting);  // On its way back it passes close to the next lane's pins.
    BeginRoutine(AwaitEndOfPath(std::move(atEnd)));
}

Routine Ball::AwaitEndOfPath(std::function<void()> action) {
    while (trackingCart->Position() < 1) co_await NextFrame();
    action();
}

void Ball::ResetBall() {
    trackingCart->SetPath(nullptr);
    trackingCart->SetSpeed(0);
    trackingCart->SetPosition(0);
}

void Ball::MoveUnder(const Ref<Transform>& parent) {
    // Keeping the local pose would shift the ball in the world, so its position is put back
    // afterwards.
    const Vector3 position = GetTransform()->Position();
    GetTransform()->SetParent(parent, Engine::Keep::LocalPose);
    GetTransform()->SetPosition(position);
}

void Ball::SetGiant(bool giant) {
    isGiant = giant;
    // Switching off shrinks the ball at once; switching on at rest leaves the growth to Shoot.
    if (!giant || shooting) GrowTo(giant ? giantBallSize : defaultBallSize);
}

void Ball::GrowTo(float size) {
    sizeTween.Stop();
    sizeTween = Engine::Tween::Scale(GetTransform(), Vector3::One() * size, 1);
}

void Ball::EnableTrail(bool on) {
    trail->SetEnabled(on);
}

void Ball::EnableFlameTrail(bool on) {
    flameTrail->SetActive(on);
}

void Ball::SetMaterial(const Ref<Engine::Material>& material) {
    model->SetMaterial(material);
}

}  // namespace Halvix::Bowling
