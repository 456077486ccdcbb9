/*
 * Plays clips on a pool of audio sources kept in `audioSourceMap`, each paired with the handle of
 * its latest sound. Play() makes sure there is a listener, takes an idle source or adds one, and
 * returns a new handle. Volume and mixer changes walk the same map, so they reach sounds that are
 * already playing.
 */
#include "ui/manager/sound/UiSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scenes.h"

namespace Halvix {

using Engine::AudioSource;

// The handle given to callers. Without a source it is inert: it never plays, and a volume set on
// it is only remembered.
class UiSoundManager::Sound final : public Engine::Object, public ISound {
public:
    explicit Sound(Ref<UiSoundManager> manager, Ref<AudioSource> source = {})
        : manager(std::move(manager)), source(std::move(source)) {}

    void Stop() override {
        if (source) source->Stop();
        // Letting go of the source keeps this handle from touching whatever sound uses it next.
        source = nullptr;
    }
    bool Playing() const override { return source && source->IsPlaying(); }
    float Volume() const override { return volume; }
    void SetVolume(float value) override {
        volume = value;
        // The source gets the product, while `volume` keeps the sound's own share: 0.5 under a
        // manager volume of 0.8 plays at 0.4.
        if (source) source->SetVolume(volume * manager->Volume());
    }

private:
    Ref<UiSoundManager> manager;
    Ref<AudioSource> source;
    float volume = 1;
};

void UiSoundManager::ButtonSoundData::Describe(Engine::Type<ButtonSoundData>& type) {
    type.Field("sound", &ButtonSoundData::sound).Field("clip", &ButtonSoundData::clip);
}

void UiSoundManager::Describe(Engine::Type<UiSoundManager>& type) {
    type.Base<Manager>()
        .Field("buttonSoundList", &UiSoundManager::buttonSoundList)
        .Field("outputAudioMixerGroup", &UiSoundManager::outputAudioMixerGroup);
}

void UiSoundManager::OnInitialise() {
    Manager::OnInitialise();
    for (const auto& [sound, clip] : buttonSoundList) {
        if (clip) SetButtonSound(sound, clip);
    }
    // A new scene may bring its own listener, so the private one goes. The next sound adds one
    // again if there is still none.
    Service<Engine::Scenes>().SceneWasLoaded.Add(this, &UiSoundManager::DropListener);
}

void UiSoundManager::OnShutdown() {
    // Handles may outlive the manager's map, so they must drop their sources before these are
    // destroyed.
    StopAll();
    for (const auto& [source, sound] : audioSourceMap) Destroy(source);
    audioSourceMap.clear();
    Service<Engine::Scenes>().SceneWasLoaded.Remove(this, &UiSoundManager::DropListener);
    Manager::OnShutdown();
}

Ref<UiSoundManager::ISound> UiSoundManager::Play(ButtonSound buttonSound, float soundVolume) {
    const auto found = buttonClipMap.find(buttonSound);
    // None is silent even if a clip was set for it. Callers still get a handle, so they need no
    // null check.
    if (buttonSound == ButtonSound::None || found == buttonClipMap.end() || !found->second)
        return New<Sound>(this);
    return Play(found->second, soundVolume);
}

Ref<UiSoundManager::ISound> UiSoundManager::Play(const Ref<Engine::AudioClip>& audioClip, float soundVolume) {
    if (!soundEnabled) return New<Sound>(this);
    EnsureListener();
    const Ref<AudioSource> source = TakeSource();
    source->SetOutputGroup(outputAudioMixerGroup);
    source->SetClip(audioClip);

    const Ref<Sound> sound = New<Sound>(this, source);
    audioSourceMap[source] = sound;
    // Set before playback begins, so that the sound does not start at the volume of the source's
    // previous one.
    sound->SetVolume(soundVolume);
    source->Play();
    return sound;
}

void UiSoundManager::StopAll() {
    for (const auto& [source, sound] : audioSourceMap) sound->Stop();
}

void UiSoundManager::SetVolume(float value) {
    volume = value;
    // Setting each sound's own volume again recomputes its product with the new manager volume.
    for (const auto& [source, sound] : audioSourceMap) sound->SetVolume(sound->Volume());
}

void UiSoundManager::SetOutputAudioMixerGroup(const Ref<Engine::AudioMixerGroup>& audioMixerGroup) {
    outputAudioMixerGroup = audioMixerGroup;
    for (const auto& [source, sound] : audioSourceMap) source->SetOutputGroup(audioMixerGroup);
}

void UiSoundManager::EnsureListener() {
    if (Service<Engine::AudioSystem>().Listener()) return;
    DropListener();
    privateAudioListener = GetSceneObject()->AddComponent<Engine::AudioListener>();
}

void UiSoundManager::DropListener() {
    Engine::DestroyNow(std::exchange(privateAudioListener, nullptr));
}

// Adds a source only when all in the map are playing: with two busy, a third sound adds a third.
// Play() enters the new one in the map.
Ref<AudioSource> UiSoundManager::TakeSource() {
    for (const auto& [source, sound] : audioSourceMap) {
        if (source->IsPlaying()) continue;
        // Detaches the earlier handle before reuse. Otherwise a late Stop() or SetVolume() on it
        // would act on the new sound.
        sound->Stop();
        return source;
    }
    Ref<AudioSource> source = GetSceneObject()->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

}  // namespace Halvix
