/*
 * Adds the animation assets and components to the given registry, through which the engine can
 * find types by name.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/PathFollower.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    registry.Add<AnimationClip, ClipPlayer, AnimatorController, Animator, SmoothPath, PathFollower>();
}

}  // namespace Engine
