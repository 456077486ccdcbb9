#pragma once

#include "core/Vocabulary.h"
#include "core/notifications/INotification.h"
#include "engine/timeline/Timeline.h"

// The timeline clips that do one thing to the scene as they start.

namespace Halvix {

/// Switches an animator on or off.
class AnimatorEnablePlayableAsset final : public Engine::PlayableAsset {
public:
    static void Describe(Engine::Type<AnimatorEnablePlayableAsset>& type);
    Ref<Engine::Playable> CreatePlayable(const Engine::TimelinePlayer& player) override;

private:
    class AnimatorEnablePlayable;

    Engine::SceneReference animatorBehaviour;
    bool toEnable = false;
};

/// Activates animators and puts each at the end of a state.
class SetAnimatorStatePlayableAsset final : public Engine::PlayableAsset {
public:
    struct AnimatorStateReference {
        static void Describe(Engine::Type<AnimatorStateReference>& type);

        Engine::SceneReference animator;
        int layer = 0;
        std::string stateName;
        bool setAndDisable = false;  ///< Freezes the object in that pose.
    };

    static void Describe(Engine::Type<SetAnimatorStatePlayableAsset>& type);
    Ref<Engine::Playable> CreatePlayable(const Engine::TimelinePlayer& player) override;

    /// For an authoring tool, after an edit: an entry that was added by duplication loses its reference.
    void Validate();

    std::vector<AnimatorStateReference> animatorStates;

private:
    class SetAnimatorStatePlayable;

    void HandleLoaded() override { arraySize = animatorStates.size(); }

    std::size_t arraySize = 0;
};

/// Destroys objects, and then releases the assets that nothing holds.
class DestroyObjectsPlayableAsset final : public Engine::PlayableAsset {
public:
    static void Describe(Engine::Type<DestroyObjectsPlayableAsset>& type);
    Ref<Engine::Playable> CreatePlayable(const Engine::TimelinePlayer& player) override;

private:
    class DestroyObjectsPlayable;

    std::vector<Engine::SceneReference> objectsToDestroy;
};

/// Plays a ClipPlayer's clip by name.
class LegacyAnimationPlayableAsset final : public Engine::PlayableAsset {
public:
    static void Describe(Engine::Type<LegacyAnimationPlayableAsset>& type);
    Ref<Engine::Playable> CreatePlayable(const Engine::TimelinePlayer& player) override;

private:
    class LegacyAnimationPlayable;

    Engine::SceneReference legacyAnimation;
    std::string animationName;
};

/// In both, the id is the name of the object that plays the timeline.
struct NotificationTimelineStart : INotification {
    explicit NotificationTimelineStart(std::string id) : timelineId(std::move(id)) {}
    std::string timelineId;
};

struct NotificationTimelineEnd : INotification {
    explicit NotificationTimelineEnd(std::string id) : timelineId(std::move(id)) {}
    std::string timelineId;
};

/// Raises one of the two messages on an initialiser's bus.
class NotificationTriggerPlayableAsset final : public Engine::PlayableAsset {
public:
    enum class NotificationType { TimelineStart, TimelineEnd };

    static void Describe(Engine::Type<NotificationTriggerPlayableAsset>& type);
    Ref<Engine::Playable> CreatePlayable(const Engine::TimelinePlayer& player) override;

private:
    class NotificationTriggerPlayable;

    Engine::SceneReference initialiser;
    NotificationType notification = NotificationType::TimelineStart;
};

}  // namespace Halvix
