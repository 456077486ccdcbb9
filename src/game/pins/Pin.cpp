#include "game/pins/Pin.h"

#include "engine/object/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/balls/Ball.h"

namespace Halvix::Bowling {

namespace {

constexpr float basePullSpeed = 5;
constexpr float knockPower = 3;
constexpr float giantForce = 10;

}  // namespace

void Pin::Describe(Engine::Type<Pin>& type) {
    type.Base<Component>()
        .Field("defaultMat", &Pin::defaultMat)
        .Field("vipMat", &Pin::vipMat)
        .Field("vipSparkle", &Pin::vipSparkle);
}

void Pin::HandleCreated() {
    rb = GetComponent<Engine::RigidBody>();
    rend = GetComponentInChildren<Engine::MeshRenderer>();
    vipSparkle->Stop();
    halfHeight = rend->WorldBounds().extents.y;
}

void Pin::HandleTriggerBegan(const Ref<Engine::Collider>& other) {
    if (active) KnockDownPin(other);
}

void Pin::KnockDownPin(const Ref<Engine::Collider>& other) {
    const Ref<Ball> ball = other->GetComponentInParent<Ball>();
    Knock(ball && ball->IsGiant(), other->GetTransform()->Position());
}

void Pin::KnockDownPin(const Ball& ball, Vector3 from) {
    Knock(ball.IsGiant(), from);
}

void Pin::Knock(bool giant, Vector3 from) {
    if (std::exchange(knockedDown, true)) return;
    const float force = giant ? giantForce : 1;
    rb->SetKinematic(false);
    rb->AddImpulse((GetTransform()->Position() - from).Normalised() * (force * knockPower), from);
}

void Pin::Collect(float speed, float pullPosition) {
    rb->SetKinematic(true);
    Vector3 position = GetTransform()->Position();
    pulling |= pullPosition >= position.z + halfHeight;
    if (!pulling) return;
    position.z =
        std::max(position.z + basePullSpeed * speed * Service<Engine::Time>().DeltaTime(), pullPosition);
    GetTransform()->SetPosition(position);
}

void Pin::ClearPlay() {
    rb->SetKinematic(true);
    pulling = false;
    knockedDown = false;
}

void Pin::SetVipModel(bool enabled) {
    rend->SetMaterial(enabled ? vipMat : defaultMat);
    vipSparkle->GetSceneObject()->SetActive(enabled);
    if (enabled) {
        vipSparkle->Play();
    } else {
        vipSparkle->Stop();
        vipSparkle->Clear();
    }
}

}  // namespace Halvix::Bowling
