/*
 * Plays generated tones through the audio manager and checks them by the peak of the rendered
 * samples, by the levels of the mixer, by the events of the handles and by whether sources are
 * playing. The fixture registers the importer, the content and a saved mute of the music before it
 * starts the scene, so the manager finds them all in place. Time passes only in RunFrames and
 * RunSeconds, and the expected results follow from the half-second length of the tone and from the
 * speeds of the fades.
 */
#include "services/audio/AudioManager.h"

#include "core/notifications/Notifications.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Time.h"
#include "engine/storage/Preferences.h"
#include "support/data/FrameworkTest.h"

namespace Halvix {
namespace {

using Category = AudioManager::AudioCategory;
using testing::ElementsAre;

/// Half a second of a tone, whatever the file holds.
Ref<Engine::Asset> ImportTone(const std::string&, const std::string&) {
    Engine::Waveform tone{.samples = std::vector<std::int16_t>(22050)};
    // 22050 samples last half a second at 44100 a second. A step of 0.0627 radians takes about 100
    // samples for a full turn, which is close to 440 Hz, and 16384 is half of the 16-bit range.
    for (std::size_t i = 0; i < tone.samples.size(); ++i) tone.samples[i] = 16384 * std::sin(i * 0.0627f);
    return New<Engine::AudioClip>(std::move(tone));
}

class AudioManagerTest : public FrameworkTest {
protected:
    AudioManagerTest() {
        Service<Engine::TypeRegistry>().AddImporter(".tone", ImportTone);
        for (const char* name : {"beep.tone", "boop.tone"}) AddContent(name, "tone");
        // Saved before the scene starts, so that the manager comes up with the music already
        // muted.
        Service<Engine::Preferences>().SetInt("muteMusicKey", 1);
        audio = StartScene<AudioManager>()->GetManager<AudioManager>();
    }

    // Dereferences the result, so the parameter has to be one that the mixer exposes.
    float Level(const std::string& parameter) { return *audio->GetMixer("MasterMixer")->GetFloat(parameter); }

    // Adds an entry for each end that the handle reports, so an end that was told twice would show
    // up as an extra entry.
    Ref<IAudioHandle> Watch(const Ref<IAudioHandle>& handle) {
        handle->onComplete.Add([this] { endings.push_back("complete"); });
        handle->onCancel.Add([this] { endings.push_back("cancel"); });
        return handle;
    }

    MusicAudioClipProperties Track(const std::string& name) {
        MusicAudioClipProperties track(name);
        track.audioMixer = audio->GetMixer("MasterMixer");
        // Every track shares this parameter, so a fade of one moves the level that is read for all
        // of them.
        track.exposedVolumeParameter = "MasterMusicVolume";
        return track;
    }

    Ref<AudioManager> audio;
    AudioClipProperties beep{"beep", 0, false};
    std::vector<std::string> endings;
};

TEST_F(AudioManagerTest, ASoundFromTheBusIsHeardThroughTheMixerAndLeavesNothingBehind) {
    auto& system = Service<Engine::AudioSystem>();
    system.SetDevice(Engine::AudioDevice::OpenMemory());
    const auto loudness = [&] {
        // Gives the sound frames in which to load and start. The first stretch that is rendered is
        // thrown away, so that the peak is measured after a change of level has settled.
        RunFrames(4);
        system.Device()->Render(0.05f);
        return system.Device()->Render(0.05f).Peak();
    };

    audio->Trigger(NotificationPlayAudioClip(beep));
    EXPECT_GT(loudness(), 0.2f);
    audio->SetSfxMuted(true);
    EXPECT_LT(loudness(), 0.001f);
    RunSeconds(0.5);
    // The half second has passed, and the source that was made for the sound must be gone with it.
    EXPECT_TRUE(Service<Engine::Scenes>().FindComponents<Engine::AudioSource>().empty());
}

TEST_F(AudioManagerTest, ACategoryIsMutedWhileAnyReasonRemains) {
    EXPECT_TRUE(audio->MusicMuted());
    // A muted category stands at -80, and an unmuted one at 0.
    EXPECT_EQ(Level("MasterMusicVolume"), -80);
    std::vector<bool> told;
    audio->Listen<NotificationUpdateAudioMuteStatus>(
        audio, [&](const NotificationUpdateAudioMuteStatus& status) { told.push_back(status.mute); });

    audio->SetAllMuted(true);
    audio->SetAllMuted(true);
    EXPECT_EQ(Service<Engine::Preferences>().GetInt("muteAllKey"), 1);
    // A second reason beside the player's own setting. It keeps the level at -80 after
    // SetAllMuted(false), until it is removed by name.
    EXPECT_TRUE(AudioManager::SetCategoryMuted(Category::All, "Advert", true));
    audio->SetAllMuted(false);
    EXPECT_EQ(Level("MasterVolume"), -80);
    AudioManager::SetCategoryMuted(Category::All, "Advert", false);
    EXPECT_EQ(Level("MasterVolume"), 0);
    // The listener hears false only once the last reason has gone, although SetAllMuted(false) was
    // called before that.
    EXPECT_THAT(told, ElementsAre(true, true, true, false));
    EXPECT_THROW_SAYING(AudioManager::IsCategoryMuted(Category{7}), ArgumentError, "Invalid category=7");
}

TEST_F(AudioManagerTest, AHandleEndsOnceAndCanBePlayedAgainFromItsOwnEvent) {
    const auto speaker = SceneObject::Create("Speaker");
    const auto handle = Watch(audio->PlayAudioClip(beep, speaker));
    // PlayAudioClip fills in the mixer group of the properties it is given, so a clip without a
    // group ends up in "MasterSfx".
    EXPECT_EQ(beep.audioMixerGroup->Name(), "MasterSfx");
    // Starts the sound again from inside its own completion event, when the handle must already
    // count as ended.
    handle->onComplete.Add([&] { handle->Play(); });
    // Long enough for two plays of half a second, but not for the third, which is still sounding
    // when the speaker is destroyed and therefore ends as a cancel.
    RunSeconds(1.3);
    EXPECT_THAT(endings, ElementsAre("complete", "complete"));
    Destroy(speaker);
    RunSeconds(1);
    EXPECT_THAT(endings, ElementsAre("complete", "complete", "cancel"));
}

TEST_F(AudioManagerTest, AHandleCancelledWhileItLoadsStaysSilentUntilItIsPlayed) {
    const auto handle = Watch(audio->PlayAudioClip(beep));
    // Comes before any frame has run, so the clip is still loading. Its arrival must not start the
    // sound.
    handle->Cancel();
    RunFrames(5);
    EXPECT_FALSE(handle->IsPlaying());
    handle->Play();
    RunSeconds(1);
    EXPECT_THAT(endings, ElementsAre("cancel", "complete"));
}

TEST_F(AudioManagerTest, APoolLendsEachHandleUntilItsSoundEnds) {
    audio->CacheClip(beep, 2);
    RunFrames(5);
    const auto first = audio->PlayCachedClip("beep");
    EXPECT_TRUE(audio->PlayCachedClip("beep"));
    // Both handles of the pool are lent out, so a third request gets an empty reference and no
    // error.
    EXPECT_FALSE(audio->PlayCachedClip("beep"));
    RunSeconds(0.6);
    // The sound has ended after 0.6 seconds, and the same handle is lent again.
    EXPECT_TRUE(audio->PlayCachedClip("beep") == first);
    audio->WipeCache();
    EXPECT_THROW(audio->PlayCachedClip("beep"), KeyNotFoundError);
}

TEST_F(AudioManagerTest, MusicFadesInAndOutInGameTime) {
    EXPECT_THROW_SAYING(audio->StopMusic("beep"), Engine::NullReferenceError, "stop music: beep but");
    audio->InitialiseMusic({Track("beep"), Track("boop")});
    // Starts at -60 and rises by 40 a second, so it stands near -20 after one second. The
    // tolerance of 1 leaves room for the length of a frame.
    audio->PlayMusic("beep", -60, 40, true);
    audio->PlayMusic("boop", true);
    RunSeconds(1);
    EXPECT_NEAR(Level("MasterMusicVolume"), -20, 1);
    // With game time stopped the fade must hold its level, however many frames run.
    Service<Engine::Time>().SetTimeScale(0);
    RunSeconds(1);
    EXPECT_NEAR(Level("MasterMusicVolume"), -20, 1);
    Service<Engine::Time>().SetTimeScale(1);

    // From -20 down to -80 at 60 a second takes one second: the tracks still play after 0.9
    // seconds and have stopped after 1.1.
    audio->StopAllMusic(60.0f);
    RunSeconds(0.9);
    EXPECT_TRUE(audio->IsMusicPlaying("beep") && audio->IsMusicPlaying("boop"));
    RunSeconds(0.2);
    EXPECT_FALSE(audio->IsMusicPlaying("beep") || audio->IsMusicPlaying("boop"));

    for (const char* name : {"beep", "beep", "boop"}) audio->PlayMusic(name, true);
    // The names are those to spare. "beep" was played twice in a row, and one stop has to end it.
    audio->StopAllMusic(AudioManager::Names{"boop"});
    RunFrames(5);
    EXPECT_FALSE(audio->IsMusicPlaying("beep"));
    EXPECT_TRUE(audio->IsMusicPlaying("boop"));
}

TEST_F(AudioManagerTest, ATrackStoppedJustAfterItIsPlayedAgainFallsSilent) {
    audio->InitialiseMusic({Track("beep")});
    audio->PlayMusic("beep", true);
    RunFrames(5);
    const auto source = Service<Engine::Scenes>().FindComponents<Engine::AudioSource>().at(0);
    ASSERT_TRUE(source->IsPlaying());
    // No frame runs between this and the stop, so the stop has to win over a play that was only
    // just asked for, on a source that is already sounding.
    audio->PlayMusic("beep", true);
    audio->StopMusic("beep");
    RunFrames(5);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioManagerTest, AFadeCanBeInterruptedOrFollowedByAnother) {
    const auto fade = [&](float target, float speed, AudioManager::Action then = {}) {
        audio->SetMixerParameterFloat("MasterMixer", "MasterVolume", target, speed, std::move(then));
    };
    fade(-10, 100, [] { ADD_FAILURE() << "An interrupted fade completed"; });
    // Takes the parameter over in the frame in which the fade began. The fade must neither write
    // to it again nor run its completion.
    audio->SetMixerParameterFloat("MasterMixer", "MasterVolume", -3);
    RunSeconds(0.5);
    EXPECT_EQ(Level("MasterVolume"), -3);

    // A fade that is started from a completion survives the last write of the one before it and
    // ends at -1, unlike the plain value that is set from a completion below.
    fade(-10, 100, [&] { fade(-1, 100); });
    RunSeconds(0.5);
    EXPECT_EQ(Level("MasterVolume"), -1);

    fade(-10, 100, [&] { audio->SetMixerParameterFloat("MasterMixer", "MasterVolume", -5); });
    RunSeconds(0.5);
    EXPECT_EQ(Level("MasterVolume"), -10) << "The last value is written after the completion";

    EXPECT_THROW(fade(0, -1), InvalidOperationError);
    EXPECT_THROW_SAYING(audio->SetMixerParameterFloat("MasterMixer", "Bass", 0), ArgumentError,
                        "set float on parameter: 'Bass' on mixer: 'MasterMixer'");
    EXPECT_THROW(audio->GetMixerGroup("MasterMixer", "Sfx"), OutOfRangeError);
}

}  // namespace
}  // namespace Halvix
