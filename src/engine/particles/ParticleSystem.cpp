/*
 * Emits, moves and ages particles, and works out the size and colour that the renderers show.
 * Enabling the component joins it to the Stepper, and Play resets the time that Emit runs on.
 * Advance moves the live particles before it emits, so a new one stays where it was spawned until
 * the next call. Emit works out how many are due from the rate and the bursts, and Spawn draws the
 * values of each from dice that all systems share.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/animation/Stepper.h"
#include "engine/maths/Random.h"
#include "engine/particles/Ramp.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

using ParticleSystems = Stepper<ParticleSystem, FrameStage::Particles>;

/// Effects draw their own numbers, so that changing one does not change how a seeded game plays.
struct EffectDice {
    Random random{1};
};

constexpr float ShortestLap = 0.01f;

float Draw(Random& random, NumberRange range) {
    // Uses up a random value even when min equals max, so fixing one range leaves the later draws
    // in step.
    return Maths::Lerp(range.min, range.max, random.Value());
}

}  // namespace

void NumberRange::Describe(Type<NumberRange>& type) {
    type.Field("min", &NumberRange::min)
        .Field("max", &NumberRange::max)
        .FromText([](NumberRange& range, std::string_view text) {
            ValueTypeOf<float>().Parse(&range.min, text);
            range.max = range.min;
        });
}

void ParticleBurst::Describe(Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Component>()
        .Field("duration", &ParticleSystem::duration)
        .Field("delay", &ParticleSystem::delay)
        .Field("loop", &ParticleSystem::loop)
        .Field("autoPlay", &ParticleSystem::autoPlay)
        .Field("rate", &ParticleSystem::rate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("box", &ParticleSystem::box)
        .Field("radius", &ParticleSystem::radius)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("flat", &ParticleSystem::flat)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("angle", &ParticleSystem::angle)
        .Field("spin", &ParticleSystem::spin)
        .Field("flip", &ParticleSystem::flip)
        .Field("startColour", &ParticleSystem::startColour)
        .Field("palette", &ParticleSystem::palette)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("colourOverLife", &ParticleSystem::colourOverLife);
}

void ParticleSystem::HandleEnabled() {
    Service<ParticleSystems>().Add(this);
    if (autoPlay) Play();
}

void ParticleSystem::HandleDisabled() {
    Service<ParticleSystems>().Remove(this);
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (emitting || !Enabled() || !GetSceneObject()->ActiveInHierarchy()) return;
    emitting = starting = true;
    // Starting below zero makes the delay, because Emit counts steady emission from 0 onwards.
    time = -delay;
    owed = 0;
}

Matrix4 ParticleSystem::ToWorld() const {
    return worldSpace ? Matrix4() : GetTransform()->LocalToWorld();
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * RampAt(sizeOverLife, particle.age / particle.lifetime, 1.0f);
}

Colour ParticleSystem::ColourOf(const Particle& particle) const {
    return particle.colour * RampAt(colourOverLife, particle.age / particle.lifetime, Colour::White());
}

void ParticleSystem::Advance(float seconds) {
    if (!particles.empty()) Move(seconds);
    if (emitting) Emit(seconds);
}

void ParticleSystem::Move(float seconds) {
    // Gravity keeps its direction in the world, and is measured in the object's units.
    const Transform& transform = *GetTransform();
    // Local particles get the object's scale later, through ToWorld, so only the rotation is
    // undone here. World ones get no later transform, so the scale goes in now.
    const Vector3 pull =
        worldSpace ? gravity * transform.WorldScale().y : transform.Rotation().Inverse() * gravity;
    const Vector3 gained = pull * seconds;
    // The exponential makes the loss independent of the frame rate: two steps of half a second
    // keep the same share as one of a second.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + gained) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.flipAngle += particle.flip * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    const double from = time;
    time += seconds;
    const double end = loop ? time : std::min<double>(time, duration);
    // Only the time between 0 and the end counts: a step from -0.1 to 0.1 at a rate of 30 adds
    // about 3.
    owed += rate * static_cast<float>(std::max(end - std::max(from, 0.0), 0.0));
    const int steady = Maths::FloorToInt(owed);
    // The fraction carries over: at a rate of 12 and steps of 0.125 s, 1.5 is owed, one particle
    // goes out, and the next step brings two.
    owed -= static_cast<float>(steady);

    // A stream from a moving object is spread along the way that it came, or it would come in clumps.
    const Vector3 position = GetTransform()->Position();
    // On the first step after Play, lastPosition is out of date, so nothing is spread.
    const Vector3 back = std::exchange(starting, false) ? Vector3() : lastPosition - position;
    lastPosition = position;
    const auto room = [&] { return std::ssize(particles) < maxParticles; };
    // Bursts go first, so the steady stream loses out when room is short. What does not fit is
    // dropped, not put off.
    for (int i = BurstsBetween(from, time); i > 0 && room(); --i) Spawn({});
    // With 4 due, the offsets are 3/4, 1/2, 1/4 and 0 of the way back, so the last starts at the
    // object.
    for (int i = steady - 1; i >= 0 && room(); --i)
        Spawn(back * (static_cast<float>(i) / static_cast<float>(steady)));

    // Bursts were counted up to time rather than end, so one set at exactly duration still fires
    // in the step that passes it.
    if (!loop && time > duration) emitting = false;
}

int ParticleSystem::BurstsBetween(double from, double to) const {
    // Keeps the division below away from zero when duration is 0.
    const double lap = std::max(duration, ShortestLap);
    int count = 0;
    for (const ParticleBurst& burst : bursts) {
        const auto firedBefore = [&](double moment) {
            // Counts firings before a moment, so consecutive steps neither miss nor repeat one.
            // Looping with a lap of 1 and a burst at 0.25, the moments 0.2 and 1.3 give 0 and 2,
            // so it fires twice.
            return Maths::Clamp(Maths::CeilToInt((moment - burst.time) / lap), 0, loop ? INT32_MAX : 1);
        };
        count += burst.count * (firedBefore(to) - firedBefore(from));
    }
    return count;
}

Vector3 ParticleSystem::DrawDirection(Random& random) const {
    if (flat) return Quaternion::Euler(0, 0, Draw(random, {-spread, spread})) * direction.Normalised();
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap. An even
    // angle would crowd them round the axis.
    const float along = Draw(random, {std::cos(spread * Maths::DegreesToRadians), 1});
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = Draw(random, {0, 2 * Maths::Pi});
    return Quaternion::FromToRotation(Vector3::Up(), direction) *
           Vector3(across * std::cos(turn), along, across * std::sin(turn));
}

void ParticleSystem::Spawn(Vector3 worldOffset) {
    Random& random = Service<EffectDice>().random;
    Particle particle;
    for (int axis = 0; axis < 3; ++axis) particle.position[axis] = box[axis] * (random.Value() - 0.5f);
    particle.position += (flat ? Vector3(random.InsideUnitCircle()) : random.InsideUnitSphere()) * radius;
    particle.velocity = DrawDirection(random);
    particle.velocity *= Draw(random, speed);
    particle.colour = startColour;
    if (!palette.empty()) particle.colour *= At(palette, random.Range(0, static_cast<int>(palette.size())));
    particle.size = Draw(random, size);
    particle.angle = Draw(random, angle);
    particle.spin = Draw(random, spin);
    particle.flip = Draw(random, flip);
    // SizeOf and ColourOf divide by this, so it must stay above zero.
    particle.lifetime = std::max(Draw(random, lifetime), 0.001f);
    // All values so far are in the object's space. Converting once at birth leaves the particle
    // behind when the object moves on. A local system ignores worldOffset.
    if (worldSpace) {
        const Matrix4& toWorld = GetTransform()->LocalToWorld();
        particle.position = toWorld.MultiplyPoint(particle.position) + worldOffset;
        particle.velocity = toWorld.MultiplyVector(particle.velocity);
        particle.size *= GetTransform()->WorldScale().y;
    }
    if (particles.capacity() == 0) particles.reserve(static_cast<std::size_t>(std::min(maxParticles, 64)));
    particles.push_back(particle);
}

}  // namespace Engine
