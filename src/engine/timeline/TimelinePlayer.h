#pragma once

#include "engine/object/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/Timeline.h"

namespace Engine {

/// Plays a timeline once, in scaled time. A clip is never skipped by a long frame, and disabling the player
/// stops it. A clip's call may pause, stop or restart its own player.
class TimelinePlayer final : public Component {
public:
    static void Describe(Type<TimelinePlayer>& type);

    /// The key's object, or its component that is a T. Empty when there is none.
    template <class T>
    Ref<T> Resolve(const SceneReference& reference) const {
        const auto found = references.find(reference.key);
        if (found == references.end() || !found->second) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) {
            return found->second;
        } else {
            return found->second->template GetComponent<T>();
        }
    }

    /// Starts or resumes. The clips hear of it at the next advance.
    void Play();
    void Pause();
    /// Ends the clips and rewinds.
    void Stop();
    /// Shows that moment now. The clips in between are not played.
    void Seek(float seconds);
    void Advance(float seconds);

    bool IsPlaying() const { return playing; }
    float CurrentTime() const { return time; }

    void HandleEnabled() override;
    void HandleDisabled() override;

    /// Changes to these two show from the next start.
    Ref<Timeline> timeline;
    OrderedMap<std::string, Ref<SceneObject>> references;
    bool autoPlay = true;

private:
    struct Instance {
        float start;
        float duration;
        Ref<Playable> playable;
        bool active = false;
        bool passed = false;

        float End() const { return start + duration; }
    };

    void Instantiate();
    /// False when a clip took control of the player meanwhile.
    bool Evaluate(Playable::StopReason reason);
    void StopClip(std::size_t index, Playable::StopReason reason);

    std::vector<Instance> instances;
    float time = 0;
    bool playing = false;
    int interruptions = 0;
};

}  // namespace Engine
