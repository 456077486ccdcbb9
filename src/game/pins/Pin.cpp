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
// Where on the pin a blow lands, in halves of its height above its middle.
constexpr float shoulder = 0.6f;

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

// Pushed level, away from what struck it, at its shoulder, well above where its weight sits, so that it tips
// over away from the blow. A push below its middle spun it back against the deck's grip, and whether it fell
// or slid on upright came down to the physics' rounding.
void Pin::Knock(bool giant, Vector3 from) {
    if (std::exchange(knockedDown, true)) return;
    const float force = giant ? giantForce : 1;
    const Engine::Bounds bounds = rend->WorldBounds();
    Vector3 away = bounds.centre - from;
    away.y = 0;
    if (away.SqrMagnitude() < 1e-6f) away = GetTransform()->Forward();
    rb->SetKinematic(false);
    rb->AddImpulse(away.Normalised() * (force * knockPower),
                   bounds.centre + Vector3::Up() * (bounds.extents.y * shoulder));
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
