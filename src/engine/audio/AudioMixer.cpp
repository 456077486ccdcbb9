/*
 * Turns a tree of decibel volumes into gain factors, and reads or writes those volumes by
 * parameter name. The mixer keeps no table of its own: it searches its embedded assets on each
 * call, so SetFloat changes the group itself and the next Gain sees it.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/object/Errors.h"

namespace Engine {

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Base<Asset>()
        .Field("parent", &AudioMixerGroup::parent)
        .Field("decibels", &AudioMixerGroup::decibels)
        .Field("parameter", &AudioMixerGroup::parameter);
}

void AudioMixerGroup::HandleLoaded() {
    // Gain recurses through the parents and would never return from a loop. A chain of 32 parents
    // passes, and a 33rd throws.
    constexpr int deepest = 32;
    int depth = 0;
    for (const AudioMixerGroup* above = parent.Get(); above; above = above->parent.Get()) {
        if (++depth > deepest)
            throw ArgumentError("The parents of the mixer group " + Name() + " form a loop");
    }
}

float AudioMixerGroup::Gain() const {
    // 20 decibels down is a factor of 0.1. Under a parent at -6, about 0.5, the result is about
    // 0.05.
    const float own = decibels > Silence ? std::pow(10.0f, decibels / 20) : 0;
    return parent ? own * parent->Gain() : own;
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view name) const {
    std::vector<Ref<AudioMixerGroup>> groups;
    for (const Ref<Asset>& asset : EmbeddedAssets()) {
        const Ref<AudioMixerGroup> group = asset.As<AudioMixerGroup>();
        if (group && group->Name().find(name) != std::string::npos) groups.push_back(group);
    }
    return groups;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = GroupExposing(parameter);
    return group ? std::optional(group->decibels) : std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = GroupExposing(parameter);
    if (group) group->decibels = decibels;
    return group != nullptr;
}

AudioMixerGroup* AudioMixer::GroupExposing(std::string_view parameter) const {
    // Groups that expose nothing have an empty parameter, and would match. Where two groups share
    // a name, the first is used.
    if (parameter.empty()) return nullptr;
    for (const Ref<Asset>& asset : EmbeddedAssets()) {
        AudioMixerGroup* group = asset.As<AudioMixerGroup>().Get();
        if (group && group->parameter == parameter) return group;
    }
    return nullptr;
}

}  // namespace Engine
