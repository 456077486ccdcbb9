/*
 * Checks the simulation behind the particles without drawing it: how many are emitted, how long
 * they live, how they move and where a moving emitter leaves them. Each case spawns a system from
 * a few YAML fields and steps time by chosen frame lengths, so that the expected values can be
 * worked out by hand.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    void Start(const std::string& fields) {
        // Earlier systems stay in the scene; just the reference moves on to the new one.
        system = Spawn("components: [ParticleSystem: {" + fields + "}]")->GetComponent<ParticleSystem>();
    }

    Ref<ParticleSystem> system;
};

TEST_F(ParticleSystemTest, EmitsItsBurstsAndItsRateWhateverTheFrameLength) {
    // Each case runs for two seconds, but emission ends after a default duration of one, so a rate
    // of 10.5 gives 10, and 5 after a delay of 1.5. The looping burst fires at 0, 0.3 and so on to
    // 1.8: seven times 3 is 21.
    const std::pair<std::string, std::size_t> cases[] = {
        {"bursts: [[0, 5], [1, 2]]", 7},      {"rate: 10.5", 10},
        {"rate: 10.5, delay: 1.5", 5},        {"bursts: [[0, 3]], duration: 0.3, loop: true", 21},
        {"rate: 1000, maxParticles: 30", 30}, {"rate: 10, autoPlay: false", 0}};
    for (const auto& [fields, count] : cases) {
        // Frame lengths of 1/4 and 1/64 are exact in binary, so both runs add up to exactly two
        // seconds.
        for (const int framesASecond : {4, 64}) {
            Start("lifetime: 9, " + fields);
            RunFrames(2 * framesASecond, 1.0 / framesASecond);
            EXPECT_EQ(system->Particles().size(), count) << fields << " at " << framesASecond;
        }
    }
}

TEST_F(ParticleSystemTest, LiveParticlesFinishAfterAStopButNotAfterAClear) {
    Start("rate: 60, loop: true, lifetime: 0.5");
    RunSeconds(1);
    system->Stop();
    RunSeconds(0.4);
    // The youngest particle lives 0.5 seconds past the stop, so the system still plays after 0.4
    // and has finished after 0.6.
    EXPECT_TRUE(system->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(system->IsPlaying());

    system->SetStartColour(Colour::Red());
    system->Play();
    RunSeconds(0.1);
    EXPECT_EQ(system->ColourOf(system->Particles().at(0)), Colour::Red());
    system->Stop();
    system->Clear();
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesKeepToTheirConeFallAndShrink) {
    Start(
        "bursts: [[0, 50]], direction: [1, 0, 0], spread: 20, speed: [2, 3], gravity: [0, -8, 0], size: 2, "
        "sizeOverLife: [1, 0]");
    RunFrames();
    const std::vector<Particle> born = system->Particles();
    RunFrames(2, 0.25);
    ASSERT_EQ(system->Particles().size(), 50u);
    for (std::size_t i = 0; i < born.size(); ++i) {
        EXPECT_LE(Vector3::Angle(born[i].velocity, Vector3::Right()), 20.01f);
        EXPECT_NEAR(born[i].velocity.Magnitude(), 2.5f, 0.501f);
        // Gravity of -8 over two frames of 0.25 seconds takes 4 from the upward speed.
        EXPECT_NEAR(system->Particles()[i].velocity.y, born[i].velocity.y - 4, 0.001f);
        // Halfway through a life of one second the size curve stands at 0.5, which makes 2 into 1.
        EXPECT_EQ(system->SizeOf(system->Particles()[i]), 1);
    }
}

TEST_F(ParticleSystemTest, AWorldSpaceStreamIsLeftEvenlyAlongTheWay) {
    Start("rate: 16, speed: 0, worldSpace: true");
    // A frame of no length fixes the starting place at 0 before the emitter jumps.
    RunFrames(1, 0);
    system->GetTransform()->SetPosition({4, 0, 0});
    RunFrames(1, 0.25);
    std::vector<float> places;
    for (const Particle& particle : system->Particles())
        places.push_back(system->ToWorld().MultiplyPoint(particle.position).x);
    // In a quarter of a second 16 a second makes four particles, each born where the emitter would
    // have been at that moment. Without that they would all lie at 4.
    EXPECT_THAT(places, testing::ElementsAre(1, 2, 3, 4));
}

}  // namespace
}  // namespace Engine
