#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/KeyedValue.h"
#include "engine/content/ContentNode.h"
#include "engine/scene/Asset.h"

namespace Engine {

class SceneObject;

/// Names a property of an animated object or of one below it.
struct PropertyAddress {
    std::string path;
    std::string component;  ///< Empty for the first component that has the field.
    std::string field;

    bool operator==(const PropertyAddress&) const = default;
};

/// The keys of one property.
struct ClipTrack {
    PropertyAddress address;
    unsigned channels = 0;  ///< One bit for each of x, y, z and w that the keys set.
    bool relative = false;  ///< The keys multiply a resting scale or colour, and add to anything else.
    KeyedValue value;
};

/// A call, by name, to the components of the animated object.
struct ClipEvent {
    float time = 0;
    std::string name;
    std::string text;
};

/// Keyed properties and events, for a ClipPlayer or an Animator. docs/animation.md shows how one is written.
class AnimationClip : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);

    /// In seconds, and above zero: as authored, or else up to the last key or event.
    float Length() const { return length; }
    bool Looping() const { return loop; }
    const std::vector<ClipTrack>& Tracks() const { return tracks; }

    /// The time within the clip after it has played for so long: wrapped when it loops, else clamped.
    float TimeWithin(double elapsed) const;

    /// Poses `root` as the clip has it at that time, without events.
    void Sample(SceneObject& root, float time) const;

    /// Fires, in order, the events passed between two elapsed times, either way, for as long as `wanted`
    /// holds. One at `from` itself counts only when `starting`.
    void FireEvents(SceneObject& root, double from, double to, bool starting,
                    FunctionRef<bool()> wanted) const;

protected:
    void HandleLoaded() override;

private:
    void Fire(SceneObject& root, const ClipEvent& event) const;

    std::optional<float> authoredLength;
    bool loop = false;
    Ease ease = Ease::Smooth;
    ContentNode authoredTracks;
    ContentNode authoredEvents;

    float length = 1;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

}  // namespace Engine
