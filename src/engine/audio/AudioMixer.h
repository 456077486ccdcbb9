#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Asset.h"

namespace Engine {

/// A volume that sources share. What passes through a group also passes through its parent.
class AudioMixerGroup final : public Asset {
public:
    /// At this many decibels and below, a group is silent.
    static constexpr float Silence = -80;

    static void Describe(Type<AudioMixerGroup>& type);

    /// The factor of this group and those above it.
    float Gain() const;

private:
    friend class AudioMixer;

    void HandleLoaded() override;

    Ref<AudioMixerGroup> parent;
    float decibels = 0;
    std::string parameter;  ///< The name under which the mixer exposes `decibels`, if it does.
};

/// A tree of groups, which are the embedded assets of its file, and the parameters that they expose.
class AudioMixer final : public Asset {
public:
    /// The groups whose names contain `name`.
    std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(std::string_view name) const;

    /// Nothing, and false, when no group exposes that parameter.
    std::optional<float> GetFloat(std::string_view parameter) const;
    bool SetFloat(std::string_view parameter, float decibels);

private:
    AudioMixerGroup* GroupExposing(std::string_view parameter) const;
};

}  // namespace Engine
