#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace Engine {

class TimelinePlayer;

/// How a timeline, which is an asset, names something in a scene: by a key of its player's `references`.
struct SceneReference {
    static void Describe(Type<SceneReference>& type);

    std::string key;
};

/// What one clip does in one playing of a timeline.
class Playable : public Object {
public:
    enum class StopReason {
        Playback,  ///< The clip ended, or the timeline was paused or stopped.
        Seek,      ///< A timeline that is not playing was moved off the clip.
    };

    /// The clip has become active, or its timeline has been resumed.
    virtual void HandleStart() {}
    /// `time` counts from the clip's start. A clip that plays to its end gets a last frame exactly there.
    virtual void HandleFrame(float /*time*/, float /*duration*/) {}
    virtual void HandleStop(StopReason /*reason*/) {}
    virtual void HandleDestroyed() {}
};

/// The authored settings of a kind of clip.
class PlayableAsset : public Asset {
public:
    virtual Ref<Playable> CreatePlayable(const TimelinePlayer& player) = 0;
};

/// A cut-scene: clips on tracks that run side by side. Times are seconds.
class Timeline final : public Asset {
public:
    struct Clip {
        static void Describe(Type<Clip>& type);

        float start = 0;
        float duration = 0;
        Ref<PlayableAsset> asset;
    };
    using Track = std::vector<Clip>;

    static void Describe(Type<Timeline>& type);

    std::vector<Track> tracks;
};

}  // namespace Engine
