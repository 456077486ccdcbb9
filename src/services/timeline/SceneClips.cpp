/*
 * Implements timeline clips that act once on the scene as they start: switching or posing
 * animators, destroying objects, playing a named clip and raising a message. Each asset holds
 * scene references as data; CreatePlayable resolves them against the player that runs the timeline
 * and hands the results to a playable, whose HandleStart does the work. Settings are copied when
 * the playable is made, so later edits to the asset do not reach it. A target that does not
 * resolve is skipped.
 */
#include "services/timeline/SceneClips.h"

#include <memory>
#include <optional>

#include "core/notifications/NotificationManager.h"
#include "data/scenes/SceneInitialiser.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/Resources.h"
#include "engine/timeline/TimelinePlayer.h"

namespace Halvix {

using Engine::Animator;
using Engine::Playable;
using Engine::TimelinePlayer;

class AnimatorEnablePlayableAsset::AnimatorEnablePlayable final : public Playable {
public:
    AnimatorEnablePlayable(Ref<Animator> animatorBehaviour, bool toEnable)
        : animatorBehaviour(std::move(animatorBehaviour)), toEnable(toEnable) {}

    // This class has no stop handler, so the animator keeps the setting after the clip ends.
    void HandleStart() override {
        if (animatorBehaviour) animatorBehaviour->SetEnabled(toEnable);
    }

private:
    Ref<Animator> animatorBehaviour;
    bool toEnable;
};

void AnimatorEnablePlayableAsset::Describe(Engine::Type<AnimatorEnablePlayableAsset>& type) {
    type.Base<PlayableAsset>()
        .Field("animatorBehaviour", &AnimatorEnablePlayableAsset::animatorBehaviour)
        .Field("toEnable", &AnimatorEnablePlayableAsset::toEnable);
}

Ref<Playable> AnimatorEnablePlayableAsset::CreatePlayable(const TimelinePlayer& player) {
    return New<AnimatorEnablePlayable>(player.Resolve<Animator>(animatorBehaviour), toEnable);
}

class SetAnimatorStatePlayableAsset::SetAnimatorStatePlayable final : public Playable {
public:
    // CreatePlayable fills this from a braced list, so the order of the fields matters.
    struct AnimatorState {
        Ref<Animator> animator;
        int layer = 0;
        std::string stateName;
        bool setAndDisable = false;
    };

    explicit SetAnimatorStatePlayable(std::vector<AnimatorState> states) : states(std::move(states)) {}

    void HandleStart() override {
        for (const AnimatorState& state : states) {
            if (!state.animator) continue;
            // Activation comes first, since the state is to be played on an active object.
            state.animator->GetSceneObject()->SetActive(true);
            // The last argument is the starting point, 1 being the end of the state, so the object
            // takes the final pose without the motion towards it.
            state.animator->Play(state.stateName, state.layer, 1);
            state.animator->Advance(1);
            // Comes last, because the pose must be reached before the animator is switched off and
            // the object freezes in it.
            if (state.setAndDisable) state.animator->SetEnabled(false);
        }
    }

private:
    std::vector<AnimatorState> states;
};

void SetAnimatorStatePlayableAsset::AnimatorStateReference::Describe(
    Engine::Type<AnimatorStateReference>& type) {
    type.Field("animator", &AnimatorStateReference::animator)
        .Field("layer", &AnimatorStateReference::layer)
        .Field("stateName", &AnimatorStateReference::stateName)
        .Field("setAndDisable", &AnimatorStateReference::setAndDisable);
}

void SetAnimatorStatePlayableAsset::Describe(Engine::Type<SetAnimatorStatePlayableAsset>& type) {
    // arraySize is left out, since HandleLoaded sets it from the list's length.
    type.Base<PlayableAsset>().Field("animatorStates", &SetAnimatorStatePlayableAsset::animatorStates);
}

Ref<Playable> SetAnimatorStatePlayableAsset::CreatePlayable(const TimelinePlayer& player) {
    std::vector<SetAnimatorStatePlayable::AnimatorState> states;
    for (const AnimatorStateReference& state : animatorStates) {
        states.push_back(
            {player.Resolve<Animator>(state.animator), state.layer, state.stateName, state.setAndDisable});
    }
    return New<SetAnimatorStatePlayable>(std::move(states));
}

void SetAnimatorStatePlayableAsset::Validate() {
    const std::size_t count = animatorStates.size();
    // Only growth can mean a duplicated entry, so an edit that keeps or shortens the list stops
    // here. The exchange stores the new count either way. Past this line count is at least 1, so
    // count - 1 cannot wrap.
    if (count <= std::exchange(arraySize, count)) return;
    // Runs from the end so that each key is compared with a neighbour that has not been cleared
    // yet. Keys A, A, A become A, empty, empty. Going forwards, the second would be cleared first
    // and the third would no longer match it.
    for (std::size_t i = count - 1; i > 0; --i) {
        std::string& key = animatorStates[i].animator.key;
        if (key == animatorStates[i - 1].animator.key) key.clear();
    }
}

void DestroyObjectsPlayableAsset::Describe(Engine::Type<DestroyObjectsPlayableAsset>& type) {
    type.Base<PlayableAsset>().Field("objectsToDestroy", &DestroyObjectsPlayableAsset::objectsToDestroy);
}

class DestroyObjectsPlayableAsset::DestroyObjectsPlayable final : public Playable {
public:
    explicit DestroyObjectsPlayable(std::vector<Ref<SceneObject>> objectsToDestroy)
        : objectsToDestroy(std::move(objectsToDestroy)) {}

    void HandleStart() override {
        for (Ref<SceneObject>& object : objectsToDestroy) {
            // The exchange empties the entry, so a second start does not destroy the object again,
            // and this list no longer holds it when unused assets are released.
            if (object) Destroy(std::exchange(object, nullptr));
        }
        // Comes after the loop, as the destroyed objects may have been what held the assets. It
        // runs once, even if there was nothing to destroy.
        Service<Engine::Resources>().ReleaseUnused();
    }

private:
    std::vector<Ref<SceneObject>> objectsToDestroy;
};

Ref<Playable> DestroyObjectsPlayableAsset::CreatePlayable(const TimelinePlayer& player) {
    std::vector<Ref<SceneObject>> objects;
    for (const auto& reference : objectsToDestroy) objects.push_back(player.Resolve<SceneObject>(reference));
    return New<DestroyObjectsPlayable>(std::move(objects));
}

void LegacyAnimationPlayableAsset::Describe(Engine::Type<LegacyAnimationPlayableAsset>& type) {
    type.Base<PlayableAsset>()
        .Field("legacyAnimation", &LegacyAnimationPlayableAsset::legacyAnimation)
        .Field("animationName", &LegacyAnimationPlayableAsset::animationName);
}

class LegacyAnimationPlayableAsset::LegacyAnimationPlayable final : public Playable {
public:
    struct LegacyAnimationPack {
        Ref<Engine::ClipPlayer> legacyAnimation;
        std::string animationName;
    };

    explicit LegacyAnimationPlayable(std::optional<LegacyAnimationPack> animation)
        : animation(std::move(animation)) {}

    void HandleStart() override {
        if (animation && animation->legacyAnimation)
            animation->legacyAnimation->Play(animation->animationName);
    }

private:
    std::optional<LegacyAnimationPack> animation;
};

Ref<Playable> LegacyAnimationPlayableAsset::CreatePlayable(const TimelinePlayer& player) {
    std::optional<LegacyAnimationPlayable::LegacyAnimationPack> animation;
    // The pack is made only if the reference resolves and a name is given. Otherwise it stays
    // empty and the clip does nothing.
    if (const auto clips = player.Resolve<Engine::ClipPlayer>(legacyAnimation);
        clips && !animationName.empty())
        animation = {clips, animationName};
    return New<LegacyAnimationPlayable>(std::move(animation));
}

void NotificationTriggerPlayableAsset::Describe(Engine::Type<NotificationTriggerPlayableAsset>& type) {
    type.Base<PlayableAsset>()
        .Field("initialiser", &NotificationTriggerPlayableAsset::initialiser)
        .Field("notification", &NotificationTriggerPlayableAsset::notification);
}

class NotificationTriggerPlayableAsset::NotificationTriggerPlayable final : public Playable {
public:
    NotificationTriggerPlayable(Ref<SceneInitialiser> initialiser,
                                std::unique_ptr<INotification> notification)
        : initialiser(std::move(initialiser)), notification(std::move(notification)) {}

    void HandleStart() override {
        // Both are null when the initialiser did not resolve. The message stays with the playable,
        // so a restarted clip raises the same one again.
        if (initialiser && notification)
            initialiser->GetManager<NotificationManager>()->Trigger(*notification);
    }

private:
    Ref<SceneInitialiser> initialiser;
    std::unique_ptr<INotification> notification;
};

Ref<Playable> NotificationTriggerPlayableAsset::CreatePlayable(const TimelinePlayer& player) {
    const Ref<SceneInitialiser> owner = player.Resolve<SceneInitialiser>(initialiser);
    // The timeline still gets a playable to run, but one that does nothing.
    if (!owner) return New<NotificationTriggerPlayable>(nullptr, nullptr);
    // The message copies this name when it is made, so renaming the player later does not change
    // the id.
    const std::string& timelineId = player.Name();
    if (notification == NotificationType::TimelineStart) {
        return New<NotificationTriggerPlayable>(owner,
                                                std::make_unique<NotificationTimelineStart>(timelineId));
    }
    // Any value other than TimelineStart ends up here, so a further kind of message needs its own
    // branch above.
    return New<NotificationTriggerPlayable>(owner, std::make_unique<NotificationTimelineEnd>(timelineId));
}

}  // namespace Halvix
