#pragma once

#include <optional>
#include <utility>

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
    void HandleFrame() override;
    void HandleTriggerBegan(const Ref<Engine::Collider>& other) override;
    void HandleCollisionBegan(const Ref<Engine::Collider>& other) override { HandleTriggerBegan(other); }

    bool KnockedDown() const { return knockedDown; }
    void KnockDownPin(const Ref<Engine::Collider>& other);
    /// As a ball that was at `from` would.
    void KnockDownPin(const Ball& ball, Vector3 from);
    /// How far it leans from standing on either end, in degrees.
    float Tilt() const;
    /// Whether a struck pin has gone more than LyingTilt over, resting on the deck or on a pin lying there,
    /// and not pushed into the deck.
    bool Lying() const;
    /// Whether the middle of a struck pin's lower rounded end is four half-widths or more over the deck: in
    /// the air, or high on a heap.
    bool Aloft() const;
    static constexpr float LyingTilt = 40;
    /// Lays a struck pin the rest of the way down, the way it leans if it has room to lie there.
    void LieDown();
    /// Holds it where it is, and drags it along +z once the scoop's pull line has reached it. A struck pin
    /// that does not lie is laid down first, at once if the line has it.
    void Collect(float speed, float pullPosition);
    /// Makes it rigid again, and no longer knocked down.
    void ClearPlay();
    void SetVipModel(bool enabled);
    /// Its uniform scale, which keeps a pin that has been laid down where it rests.
    void SetSize(float size);

    /// Whether a touch fells it.
    bool active = false;

private:
    void Knock(bool giant, Vector3 from);
    /// Its body's height, half its width, and how far its origin is above its foot, at its scale now.
    struct Measures {
        float length = 0, width = 0, footDepth = 0;
    };
    Measures Measured() const;
    float DeckHeight() const;
    float LowestEnd() const;
    std::optional<float> RestOnAPin() const;
    /// Its foot and its head in that pose.
    std::pair<Vector3, Vector3> Ends(Vector3 position, Quaternion rotation) const;
    void TurnDown(float done);
    Vector3 WayToLie(Vector3 foot, Vector3 preferred, bool aroundFallen) const;
    bool ClearOfWalls(Vector3 foot, Vector3 way, float length, float deck) const;

    Ref<Engine::Material> defaultMat;
    Ref<Engine::Material> vipMat;
    Ref<Engine::ParticleSystem> vipSparkle;

    Ref<Engine::RigidBody> rb;
    Ref<Engine::MeshRenderer> rend;
    float halfHeight = 0;
    Measures unit;  ///< At a scale of one.
    /// A lying down under way: about the lower end, at that distance along its axis from its origin, from the
    /// start's pose to the end's.
    struct Descent {
        float lowerEnd = 0;
        Vector3 start, end;
        Quaternion from, to;
        float seconds = 0;
    };
    std::optional<Descent> descent;
    /// The other pins as it finds a way to lie, level with the deck: from foot to head, one point for a pin
    /// that stands, and whether it stays for the rest of the shot. Kept to spare allocating at every blow.
    struct Obstacle {
        Vector3 from, to;
        bool stays = false;
    };
    mutable std::vector<Obstacle> obstacles;
    bool knockedDown = false;
    bool pulling = false;
};

}  // namespace Halvix::Bowling
