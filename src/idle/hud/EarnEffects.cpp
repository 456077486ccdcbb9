/*
 * Runs a pool of flying effects for a counter. A trigger takes an idle effect or clones a new row,
 * and a per-frame routine then lowers its weight from 1 to 0 before triggering the counter.
 */
#include "idle/hud/EarnEffects.h"

#include <algorithm>

#include "ui/binding/layout/TransformNodes.h"
#include "ui/binding/presentation/EffectNodes.h"
#include "ui/manager/UiManager.h"

namespace Halvix::Template {

void EarnEffect::Trigger(const Ref<UiManager>& manager, Vector3 screenPosition) {
    transform->screenPosition.SetValue(screenPosition);
    transform->screenPositionWeight = 1;
    routine = manager->BeginRoutine(Fly(manager));
}

void EarnEffect::Stop() {
    transform->screenPositionWeight = 0;
    routine.Stop();
}

Routine EarnEffect::Fly(Ref<UiManager> manager) {
    // The weight falls by the frame's share of Duration, so a frame of 0.5 s takes off 0.25 and
    // the flight lasts four such frames.
    while (transform->screenPositionWeight > Maths::Epsilon) {
        transform->screenPositionWeight -= manager->DeltaTime() / Duration;
        co_await NextFrame();
    }
    counter->Trigger();
    // The last step can overshoot below zero.
    transform->screenPositionWeight = 0;
}

void EarnEffects::Trigger(const Ref<UiManagerPanel>& panel, Vector3 screenPosition) {
    const Ref<UiManager> manager = panel->GetManager();
    auto idle =
        std::ranges::find_if(effects, [](const Ref<EarnEffect>& effect) { return !effect->Active(); });
    if (idle == effects.end()) {
        idle = effects.insert(
            idle,
            New<EarnEffect>(manager->CloneListElement<UiDataStorageNodeTransform>(panel, list), counter));
    }
    (*idle)->Trigger(manager, screenPosition);
}

void EarnEffects::Stop() {
    for (const Ref<EarnEffect>& effect : effects) effect->Stop();
}

}  // namespace Halvix::Template
