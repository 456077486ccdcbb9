/*
 * Exercises sources, mixer groups and the listener through the audio system, first with no device
 * and then by rendering into a memory device and measuring peaks. The fixture builds one source
 * holding a short tone. A test that wants to hear something calls MixToMemory before Listen,
 * because Listen renders from whatever device the service holds. Loudness is compared as ratios
 * between two calls of Listen.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Time.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

/// Half a second of a tone at half of full scale.
Waveform Tone() {
    Waveform tone{.samples = std::vector<std::int16_t>(22050)};
    // One cycle takes about 100 samples (2π / 0.0627), so a block of 0.05 s spans many crests and
    // its peak does not depend on where it starts.
    for (std::size_t i = 0; i < tone.samples.size(); ++i) tone.samples[i] = 16384 * std::sin(i * 0.0627f);
    return tone;
}

class AudioTest : public EngineTest {
protected:
    AudioTest() { source->SetClip(CreateAsset<AudioClip>(Tone())); }

    void MixToMemory() { Service<AudioSystem>().SetDevice(AudioDevice::OpenMemory()); }

    /// What is heard once a change has had time to settle.
    Waveform Listen() {
        // The first block is dropped because a volume may still be moving to its new value there.
        // Each call uses up 0.1 s of sound, a fifth of the tone.
        RunFrames();
        Service<AudioSystem>().Device()->Render(0.05f);
        return Service<AudioSystem>().Device()->Render(0.05f);
    }

    Ref<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceASourceEndsOnTimeWhateverTheTimeScale) {
    Service<Time>().SetTimeScale(0);
    source->Play(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    // The delay of 0.25 s and the tone of 0.5 s end at 0.75 s, between the two checks at 0.7 s and
    // 0.8 s.
    RunSeconds(0.7);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopPlaysUntilItIsEndedOrDisabled) {
    source->SetLoop(true);
    source->Play();
    RunSeconds(1.1);
    // At 1.1 s the third pass is under way, and it still runs to its end at 1.5 s, between the
    // checks at 1.4 s and 1.6 s.
    source->SetLoop(false);
    RunSeconds(0.3);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying()) << "It plays on awake";
}

TEST_F(AudioTest, IsHeardOnlyBetweenItsDelayAndItsStop) {
    MixToMemory();
    source->Play(0.2f);
    EXPECT_LT(Listen().Peak(), 0.001f);
    RunSeconds(0.2);
    EXPECT_GT(Listen().Peak(), 0.2f);
    Destroy(source->GetSceneObject());
    EXPECT_LT(Listen().Peak(), 0.001f);
}

TEST_F(AudioTest, VolumesOfTheSourceItsGroupsAndTheListenerMultiply) {
    AddContent("mixer.yaml", R"(
        AudioMixer: {}
        assets:
          Master: {AudioMixerGroup: {parameter: MasterVolume}}
          MasterSfx: {AudioMixerGroup: {parent: Master}}
    )");
    const Ref<AudioMixer> mixer = Service<Resources>().Load<AudioMixer>("mixer");
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 2u);
    EXPECT_FALSE(mixer->SetFloat("Pitch", 0));
    EXPECT_FALSE(mixer->GetFloat(""));

    MixToMemory();
    source->SetOutputGroup(mixer->FindMatchingGroups("Sfx").at(0));
    source->SetLoop(true);
    source->Play();
    const float full = Listen().Peak();
    source->SetVolume(0.5f);
    Service<AudioSystem>().SetVolume(0.5f);
    // A level of -6.02 decibels is a factor of one half (10 to the power -6.02 / 20). It is set on
    // the parent of the source's group, so three halves multiply to an eighth.
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -6.02f));
    EXPECT_NEAR(Listen().Peak(), full / 8, 0.002f);
    EXPECT_EQ(mixer->GetFloat("MasterVolume"), -6.02f);
}

TEST_F(AudioTest, ASpatialSoundComesFromItsSideAndFadesWithDistance) {
    MixToMemory();
    SceneObject::Create("Ears")->AddComponent<AudioListener>();
    source->SetSpatialBlend(1);
    source->GetTransform()->SetPosition({1, 0, 0});
    source->Play();
    Waveform near = Listen();
    source->GetTransform()->SetPosition({4, 0, 0});
    // Four times the distance leaves a quarter of the peak.
    EXPECT_NEAR(Listen().Peak(), near.Peak() / 4, 0.01f);

    const float both = near.Peak();
    // Samples alternate left and right, so clearing the odd ones leaves the left ear, the one
    // turned away from the source.
    for (std::size_t right = 1; right < near.samples.size(); right += 2) near.samples[right] = 0;
    EXPECT_LT(near.Peak(), both / 2);
}

TEST_F(AudioTest, AWavFileLoadsAsAClipAndABrokenOneIsAFormatError) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, where a plain literal would end at the first one.
    const std::string file =
        "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\0\0\0\0\2\0\x10\0data\4\0\0\0\1\0\xFF\xFF"s;
    Service<Resources>().AddFile("tick.wav", file);
    EXPECT_THAT(Service<Resources>().Load<AudioClip>("tick")->GetWaveform()->samples,
                testing::ElementsAre(1, -1));
    for (std::size_t size = 0; size < file.size(); ++size) {
        EXPECT_THROW(Waveform::FromWav(file.substr(0, size)), FormatError) << size;
    }
}

}  // namespace
}  // namespace Engine
