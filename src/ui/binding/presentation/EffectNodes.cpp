/*
 * Describes the bindable fields of the bounce, badge and onboarding nodes and runs the bounce's
 * restart flag: Trigger raises it and starts a routine that lowers it a frame later.
 */
#include "ui/binding/presentation/EffectNodes.h"

#include "ui/binding/UiNodeHost.h"

namespace Halvix {

void UiDataStorageNodeBounce::Describe(Engine::Type<UiDataStorageNodeBounce>& type) {
    type.Base<UiDataStorageNode>().Field("animation", &UiDataStorageNodeBounce::animation);
}

void UiDataStorageNodeBounce::Trigger() {
    if (restartCoroutine) return;
    restart = true;
    restartCoroutine = GetManager()->BeginRoutine(EndRestart());
}

Routine UiDataStorageNodeBounce::EndRestart() {
    // A view that polls Restart once a frame has this long to notice it.
    co_await NextFrame();
    restart = false;
}

void UiDataStorageNodeBadge::Describe(Engine::Type<UiDataStorageNodeBadge>& type) {
    type.Base<UiDataStorageNode>().Field("count", &UiDataStorageNodeBadge::count);
}

void UiDataStorageNodeOnboarding::Describe(Engine::Type<UiDataStorageNodeOnboarding>& type) {
    type.Base<UiDataStorageNode>().Field("onboardingElementId",
                                         &UiDataStorageNodeOnboarding::onboardingElementId);
}

}  // namespace Halvix
