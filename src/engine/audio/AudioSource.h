#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;

/// Plays one clip at a time. It keeps time by the unscaled clock, so it ends on time with or without a
/// device.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const Ref<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the source.
    void SetClip(const Ref<AudioClip>& value);
    const Ref<AudioMixerGroup>& OutputGroup() const { return outputGroup; }
    void SetOutputGroup(const Ref<AudioMixerGroup>& value) { outputGroup = value; }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Maths::Clamp01(value); }
    /// At 0 the sound is heard as it is; at 1 it comes from the object's side and fades with distance.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value) { spatialBlend = Maths::Clamp01(value); }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    /// Whether it plays each time it is enabled.
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    /// Starts from the beginning. Without a clip, or while disabled, nothing plays.
    void Play(float delaySeconds = 0);
    void Stop();
    /// True during the delay too.
    bool IsPlaying() const { return state != State::Stopped; }

    void HandleEnabled() override;
    void HandleDisabled() override { Stop(); }

private:
    friend class AudioSystem;

    enum class State { Stopped, Waiting, Sounding };

    void Step(double now);
    void Finish();
    AudioDevice::Mix CurrentMix() const;

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputGroup;
    float volume = 1;
    float spatialBlend = 0;
    float fullVolumeDistance = 1;  ///< Beyond it, twice as far is half as loud.
    bool loop = false;
    bool playOnAwake = true;

    State state = State::Stopped;
    double startTime = 0;
    AudioDevice::Voice voice = AudioDevice::NoVoice;
};

}  // namespace Engine
