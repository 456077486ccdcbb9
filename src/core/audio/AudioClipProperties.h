#pragma once

#include <string>

#include "engine/object/Object.h"

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace Engine

namespace Halvix {

/// Which clip to play, and how. Content may write just the clip's name.
struct AudioClipProperties {
    static void Describe(Engine::Type<AudioClipProperties>& type);

    AudioClipProperties() = default;
    AudioClipProperties(std::string clipName, float spatialBlend, bool looped)
        : clipName(std::move(clipName)), looped(looped), spatialBlend(spatialBlend) {}

    /// The name of `audioMixer`.
    std::string AudioMixerKey() const;
    std::string ToString() const { return "[AudioClipProperties]"; }

    std::string clipName;
    bool playOnAwake = true;
    bool looped = false;
    float volume = 1;
    float spatialBlend = 1;  ///< 0 is flat, 1 is placed in the world.
    bool releaseClipOnCancel = false;
    Engine::Ref<Engine::AudioMixer> audioMixer;
    Engine::Ref<Engine::AudioMixerGroup> audioMixerGroup;
};

}  // namespace Halvix
