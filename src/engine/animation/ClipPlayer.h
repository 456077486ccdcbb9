#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatedPose.h"
#include "engine/scene/Component.h"

namespace Engine {

/// How far one clip of a ClipPlayer has come, and how it is played. It lives as long as its player.
class ClipPlayback {
public:
    const std::string& Name() const { return name; }
    const Ref<AnimationClip>& Clip() const { return clip; }

    /// 1 at the clip's end. It grows past 1 as a clip loops.
    float NormalisedTime() const { return static_cast<float>(time / clip->Length()); }
    void SetNormalisedTime(float value) { time = static_cast<double>(value) * clip->Length(); }

    /// An enabled clip is part of the pose. Only playing it makes its time run.
    bool enabled = false;
    float weight = 1;
    float speed = 1;
    double time = 0;  ///< In seconds.

private:
    friend class ClipPlayer;

    void Stop();

    std::string name;
    Ref<AnimationClip> clip;
    std::optional<AnimatedPose::Binding> binding;
    bool playing = false;
    bool starting = true;
};

/// Plays named clips on its object, one at a time, in scaled time. A clip that does not loop stops at its
/// end, and leaves its last pose. While the player is inactive its clip waits.
class ClipPlayer : public Component {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// The current clip. Setting it adds it under its own name, and plays nothing.
    const Ref<AnimationClip>& Clip() const { return clip; }
    void SetClip(const Ref<AnimationClip>& value);

    /// Whether every activation plays the current clip from its start. It does unless told otherwise.
    bool AutoPlay() const { return autoPlay; }
    void SetAutoPlay(bool value) { autoPlay = value; }

    /// Replaces another clip of that name. An empty clip is ignored.
    void AddClip(const Ref<AnimationClip>& added, std::string_view name);
    /// Null for an unknown name.
    ClipPlayback* Playback(std::string_view name) const;
    /// The current clip's; null without one.
    ClipPlayback* Playback() const;

    /// Stops the other clips, and does not rewind one that is playing. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    /// Stops, disables and rewinds every clip, and leaves the pose as it is.
    void Stop();
    void Rewind();
    bool IsPlaying() const;

    /// Poses the object from the enabled clips now, playing or not. No event fires.
    void Sample();
    void Advance(float seconds);

    void HandleLoaded() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    Ref<AnimationClip> clip;
    std::vector<Ref<AnimationClip>> clips;
    bool autoPlay = true;

    std::vector<std::unique_ptr<ClipPlayback>> playbacks;
    AnimatedPose pose;
    int interruptions = 0;
};

}  // namespace Engine
