#pragma once

#include "core/Vocabulary.h"
#include "engine/physics/Collider.h"

namespace Engine {
class Material;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
}  // namespace Engine

namespace Halvix::Bowling {

class Ball;

/// A pin. It stands rigid until it is touched while active, and only then tumbles.
class Pin : public Engine::Component, public Engine::ContactListener {
public:
    static void Describe(Engine::Type<Pin>& type);

    void HandleCreated() override;
    void HandleTriggerBegan(const Ref<Engine::Collider>& other) override;
    void HandleCollisionBegan(const Ref<Engine::Collider>& other) override { HandleTriggerBegan(other); }

    bool KnockedDown() const { return knockedDown; }
    void KnockDownPin(const Ref<Engine::Collider>& other);
    /// As a ball that was at `from` would.
    void KnockDownPin(const Ball& ball, Vector3 from);
    /// Drags it along +z, once the scoop's pull line has reached it.
    void Collect(float speed, float pullPosition);
    /// Makes it rigid again, and no longer knocked down.
    void ClearPlay();
    void SetVipModel(bool enabled);

    /// Whether a touch fells it.
    bool active = false;

private:
    void Knock(bool giant, Vector3 from);

    Ref<Engine::Material> defaultMat;
    Ref<Engine::Material> vipMat;
    Ref<Engine::ParticleSystem> vipSparkle;

    Ref<Engine::RigidBody> rb;
    Ref<Engine::MeshRenderer> rend;
    float halfHeight = 0;
    bool knockedDown = false;
    bool pulling = false;
};

}  // namespace Halvix::Bowling
