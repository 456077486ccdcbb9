#include "services/timeline/SceneClips.h"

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

void AnimatorEnablePlayableAsset::Describe(Engine::Type<AnimatorEnablePlayableAsset>& type) {
    type.Base<PlayableAsset>()
        .Field("animatorBehaviour", &AnimatorEnablePlayableAsset::animatorBehaviour)
        .Field("toEnable", &AnimatorEnablePlayableAsset::toEnable);
}

Ref<Playable> AnimatorEnablePlayableAsset::CreatePlayable(const TimelinePlayer& player) {
    return New<ActionPlayable>([animator = player.Resolve<Animator>(animatorBehaviour), enable = toEnable] {
        if (animator) animator->SetEnabled(enable);
    });
}

void SetAnimatorStatePlayableAsset::AnimatorStateReference::Describe(
    Engine::Type<AnimatorStateReference>& type) {
    type.Field("animator", &AnimatorStateReference::animator)
        .Field("layer", &AnimatorStateReference::layer)
        .Field("stateName", &AnimatorStateReference::stateName)
        .Field("setAndDisable", &AnimatorStateReference::setAndDisable);
}

void SetAnimatorStatePlayableAsset::Describe(Engine::Type<SetAnimatorStatePlayableAsset>& type) {
    type.Base<PlayableAsset>().Field("animatorStates", &SetAnimatorStatePlayableAsset::animatorStates);
}

Ref<Playable> SetAnimatorStatePlayableAsset::CreatePlayable(const TimelinePlayer& player) {
    std::vector<std::pair<Ref<Animator>, AnimatorStateReference>> states;
    for (const auto& state : animatorStates)
        states.emplace_back(player.Resolve<Animator>(state.animator), state);
    return New<ActionPlayable>([states = std::move(states)] {
        for (const auto& [animator, state] : states) {
            if (!animator) continue;
            animator->GetSceneObject()->SetActive(true);
            animator->Play(state.stateName, state.layer, 1);
            animator->Advance(1);
            if (state.setAndDisable) animator->SetEnabled(false);
        }
    });
}

void SetAnimatorStatePlayableAsset::Validate() {
    const std::size_t count = animatorStates.size();
    if (count <= std::exchange(arraySize, count)) return;
    for (std::size_t i = count - 1; i > 0; --i) {
        std::string& key = animatorStates[i].animator.key;
        if (key == animatorStates[i - 1].animator.key) key.clear();
    }
}

void DestroyObjectsPlayableAsset::Describe(Engine::Type<DestroyObjectsPlayableAsset>& type) {
    type.Base<PlayableAsset>().Field("objectsToDestroy", &DestroyObjectsPlayableAsset::objectsToDestroy);
}

Ref<Playable> DestroyObjectsPlayableAsset::CreatePlayable(const TimelinePlayer& player) {
    std::vector<Ref<SceneObject>> objects;
    for (const auto& reference : objectsToDestroy) objects.push_back(player.Resolve<SceneObject>(reference));
    return New<ActionPlayable>([objects = std::move(objects)]() mutable {
        for (const Ref<SceneObject>& object : std::exchange(objects, {})) Destroy(object);
        Service<Engine::Resources>().ReleaseUnused();
    });
}

void LegacyAnimationPlayableAsset::Describe(Engine::Type<LegacyAnimationPlayableAsset>& type) {
    type.Base<PlayableAsset>()
        .Field("legacyAnimation", &LegacyAnimationPlayableAsset::legacyAnimation)
        .Field("animationName", &LegacyAnimationPlayableAsset::animationName);
}

Ref<Playable> LegacyAnimationPlayableAsset::CreatePlayable(const TimelinePlayer& player) {
    return New<ActionPlayable>(
        [clips = player.Resolve<Engine::ClipPlayer>(legacyAnimation), name = animationName] {
            if (clips && !name.empty()) clips->Play(name);
        });
}

void NotificationTriggerPlayableAsset::Describe(Engine::Type<NotificationTriggerPlayableAsset>& type) {
    type.Base<PlayableAsset>()
        .Field("initialiser", &NotificationTriggerPlayableAsset::initialiser)
        .Field("notification", &NotificationTriggerPlayableAsset::notification);
}

Ref<Playable> NotificationTriggerPlayableAsset::CreatePlayable(const TimelinePlayer& player) {
    const Ref<SceneInitialiser> owner = player.Resolve<SceneInitialiser>(initialiser);
    return New<ActionPlayable>([owner, kind = notification, id = player.Name()] {
        if (!owner) return;
        const Ref<NotificationManager> bus = owner->GetManager<NotificationManager>();
        if (kind == NotificationType::TimelineStart) {
            bus->Trigger(NotificationTimelineStart(id));
        } else {
            bus->Trigger(NotificationTimelineEnd(id));
        }
    });
}

}  // namespace Halvix
