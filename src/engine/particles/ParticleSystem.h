#pragma once

#include <vector>

#include "engine/maths/Colour.h"
#include "engine/maths/Matrix4.h"
#include "engine/scene/Component.h"

namespace Engine {

class Random;

/// A number drawn afresh for each particle. Content writes `[min, max]` or one number.
struct NumberRange {
    static void Describe(Type<NumberRange>& type);

    float min = 0;
    float max = 0;
};

/// So many particles at once, at a time within the duration.
struct ParticleBurst {
    static void Describe(Type<ParticleBurst>& type);

    float time = 0;
    int count = 0;
};

/// One live particle, in the space of its system.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Colour colour;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float flipAngle = 0;
    float flip = 0;
    float age = 0;
    float lifetime = 0;
};

/// Emits and moves particles in scaled time. A ParticleRenderer or a CanvasParticles beside it draws them.
/// Disabling it stops and clears it. docs/animation.md lists the fields.
class ParticleSystem : public Component {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Emits from the start, unless it is emitting already or its object is inactive.
    void Play();
    /// Emits no more. The live particles finish.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    /// True while it emits, and until its last particle has gone.
    bool IsPlaying() const { return emitting || !particles.empty(); }

    /// The seconds for which it emits, or of one lap when it loops.
    float Duration() const { return duration; }
    /// For the particles that are still to come.
    Colour StartColour() const { return startColour; }
    void SetStartColour(Colour value) { startColour = value; }

    const std::vector<Particle>& Particles() const { return particles; }
    /// From the particles' space into the world.
    Matrix4 ToWorld() const;
    float SizeOf(const Particle& particle) const;
    Colour ColourOf(const Particle& particle) const;

    void Advance(float seconds);

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void Move(float seconds);
    void Emit(float seconds);
    int BurstsBetween(double from, double to) const;
    void Spawn(Vector3 worldOffset);
    Vector3 DrawDirection(Random& random) const;

    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool autoPlay = true;
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;
    bool worldSpace = false;

    Vector3 box;
    float radius = 0;
    Vector3 direction = Vector3::Up();
    float spread = 180;
    bool flat = false;

    NumberRange lifetime{1, 1};
    NumberRange speed{1, 1};
    NumberRange size{0.1f, 0.1f};
    NumberRange angle;
    NumberRange spin;
    NumberRange flip;
    Colour startColour = Colour::White();
    std::vector<Colour> palette;

    Vector3 gravity;
    float drag = 0;
    std::vector<float> sizeOverLife;
    std::vector<Colour> colourOverLife;

    std::vector<Particle> particles;
    Vector3 lastPosition;
    double time = 0;
    float owed = 0;  ///< The part of a particle that the rate has not yet emitted.
    bool emitting = false;
    bool starting = false;
};

}  // namespace Engine
