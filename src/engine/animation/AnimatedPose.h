#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimatedProperty.h"

namespace Engine {

/// The properties that some clips animate on one object, each with the value at which it rested when it was
/// first bound. Clips are mixed into the pose, and then the pose is applied.
class AnimatedPose {
public:
    /// Where each of a clip's tracks goes.
    using Binding = std::vector<std::size_t>;

    /// Warns of a track whose property the object does not have.
    Binding Bind(SceneObject& root, const AnimationClip& clip);

    /// Lays the clip, at a time within it, over what has been mixed so far.
    void Mix(const AnimationClip& clip, const Binding& binding, float time, float weight = 1);

    /// Notes the pose as it stands. Until a blend of 1 is applied, the pose moves on from here, and what
    /// was animated so far and no longer is goes back to rest.
    void BeginBlend();

    /// Writes what has been mixed since the last call.
    void Apply(float blend = 1);

private:
    struct Slot {
        PropertyAddress address;
        AnimatedProperty property;
        Vector4 rest, mixed, blendStart;
        unsigned mixedChannels = 0;
        unsigned writtenChannels = 0;
        unsigned leavingChannels = 0;
    };

    std::vector<std::unique_ptr<Slot>> slots;  ///< A write can run hooks that bind more.
};

}  // namespace Engine
