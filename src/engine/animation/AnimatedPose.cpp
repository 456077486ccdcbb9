/*
 * Lays clips over one another and writes the outcome to an object's properties. Bind gives each
 * address one slot, shared by the clips that animate it, and returns slot indices in the order of
 * the clip's tracks. Mix gathers values and channel bits in those slots; Apply blends them from
 * the values that BeginBlend noted, writes them and puts the mix back to rest. A binding is valid
 * only for the pose that made it.
 */
#include "engine/animation/AnimatedPose.h"

#include <fmt/format.h>

#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

Vector4 Pick(unsigned channels, const Vector4& chosen, const Vector4& other) {
    return {channels & 1 ? chosen.x : other.x, channels & 2 ? chosen.y : other.y,
            channels & 4 ? chosen.z : other.z, channels & 8 ? chosen.w : other.w};
}

}  // namespace

AnimatedPose::Binding AnimatedPose::Bind(SceneObject& root, const AnimationClip& clip) {
    Binding binding;
    binding.reserve(clip.Tracks().size());
    for (const ClipTrack& track : clip.Tracks()) {
        std::size_t index = 0;
        while (index < slots.size() && slots[index]->address != track.address) ++index;
        binding.push_back(index);
        if (index < slots.size()) continue;

        // A property that was not found gets a slot too, which keeps the binding parallel to the
        // tracks and limits the warning to one for each address.
        Slot& slot = *slots.emplace_back(new Slot{track.address, AnimatedProperty(root, track.address)});
        if (slot.property) {
            slot.rest = slot.mixed = slot.blendStart = slot.property.Read();
        } else {
            Service<Log>().Warning(fmt::format("The clip {} cannot animate {} of {}/{}", clip.Name(),
                                               track.address.field, root.Path(), track.address.path));
        }
    }
    return binding;
}

void AnimatedPose::Mix(const AnimationClip& clip, const Binding& binding, float time, float weight) {
    for (std::size_t i = 0; i < binding.size(); ++i) {
        const ClipTrack& track = clip.Tracks()[i];
        Slot& slot = *slots[binding[i]];
        Vector4 value = track.value.Evaluate(time);
        if (track.relative)
            value = slot.property.Multiplies() ? Vector4::Scale(slot.rest, value) : slot.rest + value;
        // A weight of 0.25 over a mixed 2 turns a value of 6 into 3. Discrete properties take the
        // new value whole at any weight.
        if (weight < 1 && !slot.property.Discrete()) value = Vector4::Lerp(slot.mixed, value, weight);
        slot.mixed = Pick(track.channels, value, slot.mixed);
        slot.mixedChannels |= track.channels;
    }
}

void AnimatedPose::BeginBlend() {
    for (const auto& slot : slots) {
        if (slot->property) slot->blendStart = slot->property.Read();
        slot->leavingChannels = slot->writtenChannels;
    }
}

void AnimatedPose::Apply(float blend) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = *slots[i];
        const unsigned channels = slot.mixedChannels | slot.leavingChannels;
        if (channels == 0) continue;
        Vector4 value = std::exchange(slot.mixed, slot.rest);
        if (blend < 1 && !slot.property.Discrete()) value = Vector4::Lerp(slot.blendStart, value, blend);
        // The channels going back to rest were counted above, so they are still written this last
        // time.
        if (blend >= 1) slot.leavingChannels = 0;
        slot.writtenChannels = std::exchange(slot.mixedChannels, 0) | slot.leavingChannels;
        if (!slot.property) continue;

        const Vector4 current = slot.property.Read();
        // Channels that no clip animates keep what the object has now, so a track of y alone
        // leaves x and z to other code.
        value = Pick(channels, value, current);
        if (value != current) slot.property.Write(value);
    }
}

}  // namespace Engine
