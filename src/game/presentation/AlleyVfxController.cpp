/*
 * Keeps a lane's effects switched off until they are asked for, then drives their animators
 * through "go", a trigger for the strike and a bool for the others.
 */
#include "game/presentation/AlleyVfxController.h"

#include "engine/animation/Animator.h"
#include "services/device/HapticFeedback.h"

namespace Halvix::Bowling {

void AlleyVfxController::Describe(Engine::Type<AlleyVfxController>& type) {
    type.Base<Component>()
        .Field("animators", &AlleyVfxController::animators)
        .Field("strikeAnim", &AlleyVfxController::strikeAnim);
}

void AlleyVfxController::HandleCreated() {
    for (const Ref<Engine::Animator>& animator : animators) animator->GetSceneObject()->SetActive(false);
    strikeAnim->GetSceneObject()->SetActive(false);
}

void AlleyVfxController::PlayStrikeVfx() {
    strikeAnim->GetSceneObject()->SetActive(true);
    strikeAnim->SetTrigger("go");
}

// The header's callers fix the order of animators as lights, money, bars, stars, so the list needs
// four entries in that order.
void AlleyVfxController::EnableAnim(int animNum, bool enable) {
    const Ref<Engine::Animator>& animator = At(animators, animNum);
    animator->GetSceneObject()->SetActive(enable);
    animator->SetBool("go", enable);
}

void LaneHaptic::HandleEnabled() {
    HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle::Medium);
}

}  // namespace Halvix::Bowling
