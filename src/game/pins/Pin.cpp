#include "game/pins/Pin.h"

#include <cmath>

#include "engine/object/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/balls/Ball.h"
#include "game/pins/PinSet.h"

namespace Halvix::Bowling {

namespace {

constexpr float basePullSpeed = 5;
constexpr float knockPower = 3;
constexpr float giantForce = 10;
// Where on the pin a blow lands, in halves of its height above its middle.
constexpr float shoulder = 0.3f;
// The ways that a pin may be sent: every 15 degrees.
constexpr int wayCount = 24;
// How long a pin that stopped short of lying takes to go the rest of the way.
constexpr float lieDownSeconds = 0.2f;

/// On the deck's plane.
Vector3 Level(Vector3 point) {
    return {point.x, 0, point.z};
}

float Distance(Vector3 point, Vector3 from, Vector3 to) {
    const Vector3 along = to - from;
    const float length = along.SqrMagnitude();
    const float t = length > 0 ? Maths::Clamp01(Vector3::Dot(point - from, along) / length) : 0;
    return (from + along * t - point).Magnitude();
}

/// Between two level segments.
float Distance(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    const auto turn = [](Vector3 u, Vector3 v) { return u.x * v.z - u.z * v.x; };
    if ((turn(b - a, c - a) > 0) != (turn(b - a, d - a) > 0) &&
        (turn(d - c, a - c) > 0) != (turn(d - c, b - c) > 0)) {
        return 0;
    }
    return std::min({Distance(a, c, d), Distance(b, c, d), Distance(c, a, b), Distance(d, a, b)});
}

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
    // What rests on the deck is its body. The big-balls reward scales the pins at any moment, so these are
    // for a scale of one.
    const Engine::Bounds bounds = GetComponent<Engine::Collider>()->WorldBounds();
    const float scale = GetTransform()->WorldScale().y;
    unit = {.length = bounds.Size().y / scale,
            .width = std::max(bounds.extents.x, bounds.extents.z) / scale,
            .footDepth = (GetTransform()->Position().y - bounds.Min().y) / scale};
}

Pin::Measures Pin::Measured() const {
    const float scale = GetTransform()->WorldScale().y;
    return {.length = unit.length * scale, .width = unit.width * scale, .footDepth = unit.footDepth * scale};
}

float Pin::DeckHeight() const {
    return GetComponentInParent<PinSet>()->GetTransform()->Position().y;
}

std::pair<Vector3, Vector3> Pin::Ends(Vector3 position, Quaternion rotation) const {
    const Measures size = Measured();
    const Vector3 up = rotation * Vector3::Up();
    return {position - up * size.footDepth, position + up * (size.length - size.footDepth)};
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

// Pushed level, low on its shoulder, so that it tips over rather than spinning back against the deck's grip
// or cartwheeling, either of which left whether it lay down to the physics' rounding. It goes the way nearest
// to away from the blow in which it has room to lie: the pins stand closer than a pin's length, and one sent
// at a pin that stands for the rest of the shot, or at a wall, stays leaning there.
void Pin::Knock(bool giant, Vector3 from) {
    if (std::exchange(knockedDown, true)) return;
    const Engine::Bounds bounds = rend->WorldBounds();
    Vector3 away = bounds.centre - from;
    away.y = 0;
    away = away.SqrMagnitude() > 1e-6f ? away.Normalised() : GetTransform()->Forward();
    // The mega set's pins all go down, into each other, and none stands to lean on.
    if (!GetComponentInParent<PinSet>()->AlwaysActive())
        away = WayToLie(GetTransform()->Position(), away, false);
    rb->SetKinematic(false);
    rb->AddImpulse(away * ((giant ? giantForce : 1) * knockPower),
                   bounds.centre + Vector3::Up() * (bounds.extents.y * shoulder));
}

bool Pin::Lying() const {
    if (!knockedDown) return false;
    const float lowest = LowestEnd() - DeckHeight(), width = Measured().width;
    return Tilt() > LyingTilt && lowest > width / 2 && lowest < 4 * width;
}

bool Pin::Aloft() const {
    return knockedDown && LowestEnd() - DeckHeight() >= 4 * Measured().width;
}

// Where its body ends are rounded, the lower of their middles, which is its half-width over whatever it rests
// on.
float Pin::LowestEnd() const {
    const Ref<Transform> transform = GetTransform();
    const auto [foot, head] = Ends(transform->Position(), transform->Rotation());
    const float inset = Measured().width * std::abs(transform->Up().y);
    return std::min(foot.y, head.y) + inset;
}

/// The top of a struck pin under the middle of its lower rounded end, if a short ray down finds one that
/// near.
std::optional<float> Pin::RestOnAPin() const {
    const Ref<Transform> transform = GetTransform();
    const auto [foot, head] = Ends(transform->Position(), transform->Rotation());
    const float width = Measured().width;
    const Vector3 lower = foot.y <= head.y ? foot + transform->Up() * width : head - transform->Up() * width;
    const auto hit = Service<Engine::Physics>().Raycast(
        Engine::Ray(lower, Vector3::Down()), 2 * width, {}, [this](const Engine::Collider& collider) {
            const Ref<Pin> pin = collider.GetComponentInParent<Pin>();
            return pin && pin.Get() != this && pin->KnockedDown();
        });
    if (!hit) return std::nullopt;
    // Its axis where it passes under that end, and a half-width over it.
    const Ref<Pin> other = hit->collider->GetComponentInParent<Pin>();
    const Ref<Transform> theirs = other->GetTransform();
    const float theirWidth = other->Measured().width;
    const auto [theirFoot, theirHead] = other->Ends(theirs->Position(), theirs->Rotation());
    const Vector3 from = theirFoot + theirs->Up() * theirWidth,
                  along = theirHead - theirs->Up() * theirWidth - from;
    const float reach = Level(along).SqrMagnitude();
    const float t = reach > 0 ? Maths::Clamp01(Vector3::Dot(Level(lower - from), Level(along)) / reach) : 0;
    return (from + along * t).y + theirWidth;
}

void Pin::SetSize(float size) {
    // A pin laid down is rigid, and would grow into what it rests on or shrink off it about its origin, so it
    // keeps its clearance in proportion. A lying down under way ends as far over the deck, in proportion too.
    const float deck = DeckHeight(), widthBefore = Measured().width;
    const bool laid = knockedDown && !descent && !pulling && rb->IsKinematic() && Lying();
    const float clearance = LowestEnd() - deck - widthBefore;
    const bool onAPin = laid && RestOnAPin();
    GetTransform()->SetLocalScale(Vector3::One() * size);
    const float ratio = Measured().width / widthBefore;
    if (descent) {
        descent->lowerEnd *= ratio;
        descent->end.y = deck + (descent->end.y - deck) * ratio;
    } else if (laid) {
        const float drop = LowestEnd() - deck - Measured().width - (onAPin ? clearance * ratio : 0);
        GetTransform()->SetPosition(GetTransform()->Position() - Vector3::Up() * drop);
    }
}

float Pin::Tilt() const {
    const Vector3 up = GetTransform()->Up();
    return Vector3::Angle(Vector3::Up(), up.y >= 0 ? up : -up);
}

// Turned about its lower end, whichever that is, until it lies along the deck with that end where it was, as
// a fall gathers speed.
void Pin::LieDown() {
    if (!knockedDown || descent) return;
    const Ref<Transform> transform = GetTransform();
    rb->SetKinematic(true);
    const Measures size = Measured();
    const Vector3 up = transform->Up();
    const float side = up.y >= 0 ? 1.0f : -1.0f;
    Descent turn{.lowerEnd = up.y >= 0 ? -size.footDepth : size.length - size.footDepth,
                 .from = transform->Rotation()};
    turn.start = transform->Position() + up * turn.lowerEnd;
    // On a pin that lies under it, so as not to press that into the deck; otherwise on the deck.
    const float onDeck = DeckHeight() + size.width;
    const std::optional<float> pinUnder = RestOnAPin();
    turn.end = {turn.start.x, pinUnder ? std::max(*pinUnder + size.width, onDeck) : onDeck, turn.start.z};
    turn.to = Quaternion::FromToRotation(up, WayToLie(turn.end, up * side, true) * side) * turn.from;
    descent = turn;
}

void Pin::HandleFrame() {
    if (!descent) return;
    descent->seconds += Service<Engine::Time>().DeltaTime();
    TurnDown(std::min(descent->seconds / lieDownSeconds, 1.0f));
}

void Pin::TurnDown(float done) {
    const Descent& turn = *descent;
    const Quaternion rotation = Quaternion::Slerp(turn.from, turn.to, done * done);
    const Ref<Transform> transform = GetTransform();
    transform->SetRotation(rotation);
    transform->SetPosition(Vector3::Lerp(turn.start, turn.end, done * done) -
                           rotation * Vector3::Up() * turn.lowerEnd);
    if (done >= 1) descent.reset();
}

/// The level way nearest to `preferred` in which it has room to lie from `foot`: within a right angle of it
/// if any, clear of every pin that stands if any; or `preferred` itself when none has room. A pin laid down
/// by hand would throw a fallen one that it came down on, so then those are in its way too.
Vector3 Pin::WayToLie(Vector3 foot, Vector3 preferred, bool aroundFallen) const {
    foot = Level(foot);
    preferred.y = 0;
    preferred = preferred.SqrMagnitude() > 1e-6f ? preferred.Normalised() : GetTransform()->Forward();
    const Vector3 side = Vector3::Cross(Vector3::Up(), preferred);
    const Measures size = Measured();
    const float deck = DeckHeight();
    obstacles.clear();
    for (const Ref<Pin>& other : GetComponentInParent<PinSet>()->Pins()) {
        if (other.Get() == this || !other->ActiveAndEnabled()) continue;
        const Ref<Transform> theirs = other->GetTransform();
        if (!other->knockedDown) {
            obstacles.push_back({Level(theirs->Position()), Level(theirs->Position()), !other->active});
        } else if (aroundFallen) {
            // One that is being laid down is in the way where it will lie.
            const Quaternion rotation = other->descent ? other->descent->to : theirs->Rotation();
            const Vector3 position =
                other->descent ? other->descent->end - rotation * Vector3::Up() * other->descent->lowerEnd
                               : theirs->Position();
            const auto [foot, head] = other->Ends(position, rotation);
            obstacles.push_back({Level(foot), Level(head), true});
        }
    }
    // The walls stand outside the rack and square to the world, so a pin that would lie within the box of its
    // own foot and the pins that stand meets none.
    Vector3 rackLow = foot, rackHigh = foot;
    for (const Obstacle& pin : obstacles) {
        if (pin.from != pin.to) continue;
        rackLow = Vector3::Min(rackLow, pin.from);
        rackHigh = Vector3::Max(rackHigh, pin.from);
    }
    const auto inRack = [&](Vector3 point) {
        return point.x >= rackLow.x && point.x <= rackHigh.x && point.z >= rackLow.z && point.z <= rackHigh.z;
    };
    struct Try {
        int fromStep, toStep;
        bool clearOfAll;
    };
    constexpr int right = wayCount / 4, half = wayCount / 2;
    for (const Try& tried : {Try{0, right, true}, Try{0, right, false}, Try{right + 1, half, true},
                             Try{right + 1, half, false}}) {
        for (int step = tried.fromStep; step <= tried.toStep; ++step) {
            for (const int hand : {1, -1}) {
                if (hand < 0 && (step == 0 || step == half)) continue;
                const float angle = static_cast<float>(hand * step) * 2 * Maths::Pi / wayCount;
                const Vector3 way = preferred * std::cos(angle) + side * std::sin(angle);
                const Vector3 head = foot + way * size.length;
                const bool clearOfPins = std::ranges::none_of(obstacles, [&](const Obstacle& pin) {
                    return (pin.stays || tried.clearOfAll) &&
                           Distance(foot, head, pin.from, pin.to) < 2 * size.width;
                });
                if (clearOfPins && (inRack(head) || ClearOfWalls(foot, way, size.length, deck))) return way;
            }
        }
    }
    return preferred;
}

/// Whether a ray at the height of its middle meets nothing solid but pins out to its length that way.
bool Pin::ClearOfWalls(Vector3 foot, Vector3 way, float length, float deck) const {
    return !Service<Engine::Physics>().Raycast(Engine::Ray(foot + Vector3::Up() * (deck + length / 2), way),
                                               length, {}, [](const Engine::Collider& collider) {
                                                   return !collider.IsTrigger() &&
                                                          !collider.GetComponentInParent<Pin>();
                                               });
}

// The scoop takes a struck pin lying: one that does not lie yet is laid down as it waits for the bar, and at
// once if the bar already has it.
void Pin::Collect(float speed, float pullPosition) {
    rb->SetKinematic(true);
    if (!pulling && !Lying()) LieDown();
    Vector3 position = GetTransform()->Position();
    pulling |= pullPosition >= position.z + halfHeight;
    if (!pulling) return;
    if (descent) {
        TurnDown(1);
        position = GetTransform()->Position();
    }
    position.z =
        std::max(position.z + basePullSpeed * speed * Service<Engine::Time>().DeltaTime(), pullPosition);
    GetTransform()->SetPosition(position);
}

void Pin::ClearPlay() {
    descent.reset();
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
