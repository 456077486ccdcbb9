/*
 * Tells the engine's reflection which fields content may set and under what names, with clipName
 * as the one that a bare value stands for.
 */
#include "core/audio/AudioClipProperties.h"

#include "engine/audio/AudioMixer.h"

namespace Halvix {

void AudioClipProperties::Describe(Engine::Type<AudioClipProperties>& type) {
    type.Field("clipName", &AudioClipProperties::clipName)
        .Field("playOnAwake", &AudioClipProperties::playOnAwake)
        .Field("looped", &AudioClipProperties::looped)
        .Field("volume", &AudioClipProperties::volume)
        .Field("spatialBlend", &AudioClipProperties::spatialBlend)
        .Field("releaseClipOnCancel", &AudioClipProperties::releaseClipOnCancel)
        .Field("audioMixer", &AudioClipProperties::audioMixer)
        .Field("audioMixerGroup", &AudioClipProperties::audioMixerGroup)
        .Shorthand("clipName");
}

// Call only when audioMixer is set, since its name is read through the reference.
std::string AudioClipProperties::AudioMixerKey() const {
    return audioMixer->Name();
}

}  // namespace Halvix
