#include "game/pins/Pin.h"

#include <cmath>

#include "engine/object/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/balls/Ball.h"

namespace Halvix::Bowling {

namespace {

constexpr float basePullSpeed = 5;
constexpr float knockPower = 3;
constexpr float giantForce = 10;
// The ways a pin may be pushed: every 22.5 degrees, and those within 67.5 degrees of away from a blow.
constexpr int wayCount = 16;
constexpr float awayFromBlow = 0.38f;
constexpr float tipPower = 1.5f;
// Where on the pin a blow lands, in halves of its height above its middle.
constexpr float shoulder = 0.45f;
// A pin that has stopped short of lying is pushed gently at its head, which tips it rather than sliding it.
constexpr float head = 1;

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

// Pushed level, at its shoulder, above where its weight sits, so that it tips over away from the blow. A push
// below its middle spun it back against the deck's grip, and whether it fell or slid on upright came down to
// the physics' rounding; one straight at a pin that stands, or at a wall, left it leaning there.
void Pin::Knock(bool giant, Vector3 from) {
    if (std::exchange(knockedDown, true)) return;
    Push(ClearestWay(Middle() - from, awayFromBlow), (giant ? giantForce : 1) * knockPower, shoulder);
}

Vector3 Pin::Middle() const {
    return rend->WorldBounds().centre;
}

bool Pin::Lying() const {
    return std::abs(GetTransform()->Up().y) < 0.5f;
}

void Pin::TipOver() {
    if (knockedDown) Push(ClearestWay(GetTransform()->Up(), -1), tipPower, head);
}

/// The level way, within that turn of `preferred` (as a cosine), with the most room for it to fall, out to
/// its height: clear of the pins that stand and of the deck's walls, which a ray at its middle meets and a
/// fallen pin is below. Of ways with as much room, the nearest to `preferred`.
Vector3 Pin::ClearestWay(Vector3 preferred, float within) const {
    preferred.y = 0;
    preferred = preferred.SqrMagnitude() > 1e-6f ? preferred.Normalised() : GetTransform()->Forward();
    const Engine::Physics& physics = Service<Engine::Physics>();
    const Vector3 side = Vector3::Cross(Vector3::Up(), preferred);
    const float reach = 2 * halfHeight;
    Vector3 best = preferred;
    float bestRoom = -1;
    for (int i = 0; i < wayCount; ++i) {
        const float angle = static_cast<float>(i) * 2 * Maths::Pi / wayCount;
        const float turn = std::cos(angle);
        if (turn < within) continue;
        const Vector3 way = preferred * turn + side * std::sin(angle);
        const auto hit = physics.Raycast(Engine::Ray(Middle(), way), reach);
        const float room = (hit ? hit->distance : reach) + 0.01f * turn;
        if (room > bestRoom) {
            bestRoom = room;
            best = way;
        }
    }
    return best;
}

void Pin::Push(Vector3 way, float strength, float height) {
    const Engine::Bounds bounds = rend->WorldBounds();
    rb->SetKinematic(false);
    rb->AddImpulse(way * strength, bounds.centre + Vector3::Up() * (bounds.extents.y * height));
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
