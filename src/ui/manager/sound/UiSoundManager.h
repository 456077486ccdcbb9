#pragma once

#include "ui/binding/UiNodeHost.h"

namespace Engine {
class AudioClip;
class AudioListener;
class AudioMixerGroup;
class AudioSource;
}  // namespace Engine

namespace Halvix {

/// Plays the short sounds of buttons, flat, on as many reused sources as have ever overlapped.
class UiSoundManager : public Manager {
public:
    using ButtonSound = Halvix::ButtonSound;

    struct ButtonSoundData {
        static void Describe(Engine::Type<ButtonSoundData>& type);

        ButtonSound sound = ButtonSound::None;
        Ref<Engine::AudioClip> clip;
    };

    /// One playing of a clip. It does nothing once it is stopped, or its source has gone to a later sound.
    class ISound {
    public:
        virtual ~ISound() = default;

        virtual void Stop() = 0;
        virtual bool Playing() const = 0;
        virtual float Volume() const = 0;
        virtual void SetVolume(float value) = 0;
    };

    static void Describe(Engine::Type<UiSoundManager>& type);

    /// The result is never empty.
    Ref<ISound> Play(ButtonSound buttonSound, float soundVolume = 1);
    Ref<ISound> Play(const Ref<Engine::AudioClip>& audioClip, float soundVolume = 1);
    void StopAll();

    /// Whether new sounds play. This is the manager's own switch, not the component's.
    bool Enabled() const { return soundEnabled; }
    void SetEnabled(bool value) { soundEnabled = value; }
    float Volume() const { return volume; }
    void SetVolume(float value);
    void SetButtonSound(ButtonSound buttonSound, const Ref<Engine::AudioClip>& audioClip) {
        buttonClipMap[buttonSound] = audioClip;
    }
    void SetOutputAudioMixerGroup(const Ref<Engine::AudioMixerGroup>& audioMixerGroup);

protected:
    void OnInitialise() override;
    void OnShutdown() override;

private:
    class Sound;

    void EnsureListener();
    void DropListener();
    Ref<Engine::AudioSource> TakeSource();

    std::vector<ButtonSoundData> buttonSoundList;
    Ref<Engine::AudioListener> privateAudioListener;
    Ref<Engine::AudioMixerGroup> outputAudioMixerGroup;
    OrderedMap<Ref<Engine::AudioSource>, Ref<Sound>> audioSourceMap;
    OrderedMap<ButtonSound, Ref<Engine::AudioClip>> buttonClipMap;
    float volume = 1;
    bool soundEnabled = true;
};

}  // namespace Halvix
