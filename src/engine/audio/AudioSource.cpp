/*
 * Drives one clip through a voice of the audio device. Play only marks the source as waiting and
 * puts it on the system's list. The frame's audio step then calls Step, which starts the voice,
 * refreshes its mix each frame and finishes after the clip's length. State follows the clock and
 * not the device, so a missing device or a lack of free channels costs only the sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Base<Component>()
        .Field("clip", &AudioSource::clip)
        .Field("outputGroup", &AudioSource::outputGroup)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("spatialBlend", &AudioSource::SpatialBlend, &AudioSource::SetSpatialBlend)
        .Field("fullVolumeDistance", &AudioSource::fullVolumeDistance)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::SetClip(const Ref<AudioClip>& value) {
    if (value == clip) return;
    Stop();
    clip = value;
}

void AudioSource::HandleEnabled() {
    if (playOnAwake) Play();
}

// The voice starts in the frame's audio step, so that a volume set just after this call applies from the
// first sample.
void AudioSource::Play(float delaySeconds) {
    // Also takes the source off the list, so that the Add below cannot enter it twice.
    Stop();
    if (!clip || !ActiveAndEnabled()) return;
    state = State::Waiting;
    startTime = Service<Time>().UnscaledTime() + std::max(0.0f, delaySeconds);
    Service<AudioSystem>().sources.Add(this);
}

void AudioSource::Stop() {
    if (voice != AudioDevice::NoVoice) {
        // A voice can only have come from a device, and a device is never replaced, so there is
        // one here.
        Service<AudioSystem>().Device()->Stop(std::exchange(voice, AudioDevice::NoVoice));
    }
    if (IsPlaying()) Finish();
}

void AudioSource::Finish() {
    state = State::Stopped;
    Service<AudioSystem>().sources.Remove(this);
}

void AudioSource::Step(double now) {
    // The clip may have been destroyed while it played.
    if (!clip) return Stop();
    if (now < startTime) return;

    AudioDevice* device = Service<AudioSystem>().Device();
    if (state == State::Waiting) {
        state = State::Sounding;
        // The length counts from the step that starts the voice, not from the moment that was
        // asked for.
        startTime = now;
        if (device) voice = device->Start(clip->GetWaveform(), CurrentMix());
    } else if (device) {
        device->Adjust(voice, CurrentMix());
    }

    const double length = clip->Length();
    if (now < startTime + length) return;
    if (loop && length > 0) {
        // The device repeats the sound by itself, and only the clock's start moves on. With a
        // length of 2 and a start at 10, a step at 12.5 moves the start to 12. The remainder also
        // covers several rounds passing in one long frame.
        startTime = now - std::fmod(now - startTime, length);
    } else {
        // The device runs a little behind the clock, so the voice is left to end by itself.
        voice = AudioDevice::NoVoice;
        Finish();
    }
}

AudioDevice::Mix AudioSource::CurrentMix() const {
    const AudioSystem& audio = Service<AudioSystem>();
    AudioDevice::Mix mix{.gain = volume * audio.Volume() * (outputGroup ? outputGroup->Gain() : 1),
                         .loop = loop};
    const Ref<AudioListener> listener = audio.Listener();
    if (spatialBlend == 0 || !listener) return mix;

    const Transform& ears = *listener->GetTransform();
    const Vector3 offset = GetTransform()->Position() - ears.Position();
    const float distance = offset.Magnitude();
    // Fully spatial, with a full volume distance of 1, a source 4 away has a quarter of its gain.
    // At a blend of 0.5 it keeps 0.625.
    if (distance > fullVolumeDistance)
        mix.gain *= Maths::Lerp(1, fullVolumeDistance / distance, spatialBlend);
    // The offset along the listener's own axes, so that turning the listener moves the sound.
    const Vector3 heard(Vector3::Dot(offset, ears.Right()), Vector3::Dot(offset, ears.Up()),
                        Vector3::Dot(offset, ears.Forward()));
    // Straight ahead is balanced between the sides, so a low blend keeps the sound near the
    // middle.
    mix.direction = Vector3::Lerp(Vector3::Forward(), heard.Normalised(), spatialBlend);
    return mix;
}

}  // namespace Engine
