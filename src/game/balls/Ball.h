#pragma once

#include <functional>

#include "core/Vocabulary.h"
#include "engine/animation/Tween.h"

namespace Engine {
class Collider;
class Material;
class MeshRenderer;
class PathFollower;
class SmoothPath;
class TrailRenderer;
}  // namespace Engine

namespace Halvix::Bowling {

/// A ball. It rides one path down the lane and another back to the rack.
class Ball : public Engine::Component {
public:
    static void Describe(Engine::Type<Ball>& type);

    void HandleCreated() override;
    void HandleFirstFrame() override;
    void HandleLateFrame() override;

    void SetPath(const Ref<Engine::SmoothPath>& path);
    void Shoot(float speedMultiplier, std::function<void()> onShotComplete);
    void Return(float speedMultiplier, std::function<void()> onReturnComplete);
    void ResetBall();
    /// A new parent, with the same place in the world and the same local scale.
    void MoveUnder(const Ref<Transform>& parent);

    bool Shooting() const { return shooting; }
    bool Returning() const { return returning; }
    bool Rolling() const { return shooting || returning; }
    bool IsGiant() const { return isGiant; }
    /// It grows only while it is being shot.
    void SetGiant(bool giant);

    void EnableTrail(bool on);
    void EnableFlameTrail(bool on);
    void SetMaterial(const Ref<Engine::Material>& material);

    /// The pins of the shot that it carries.
    int currentValue = 0;

private:
    void Roll(float speed, float degreesPerSecond, std::function<void()> atEnd);
    Routine AwaitEndOfPath(std::function<void()> action);
    void GrowTo(float size);

    Ref<Engine::MeshRenderer> model;
    Ref<Engine::TrailRenderer> trail;
    Ref<SceneObject> flameTrail;

    Ref<Engine::PathFollower> trackingCart;
    Ref<Engine::Collider> trigger;
    Engine::Tween sizeTween;
    float defaultBallSize = 1;
    float rotationAmount = 0;
    float currentRotation = 0;
    bool isGiant = false;
    bool shooting = false;
    bool returning = false;
};

}  // namespace Halvix::Bowling
