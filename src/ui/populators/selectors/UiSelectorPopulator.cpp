/*
 * Each refresh copies the node's state and hands the copy to the derived view, or does nothing
 * without a node.
 */
#include "ui/populators/selectors/UiSelectorPopulator.h"

namespace Halvix {

void UiSelectorPopulator::Dereference(const OrderedSet<Ref<SceneObject>>&,
                                      const OrderedSet<Ref<Engine::Component>>&) {
    throw NotImplementedError(TypeName() + " cannot forget trimmed objects");
}

void UiSelectorPopulator::Refresh() {
    if (!node) return;
    stateString = node->CurrentStateString();
    RefreshState(stateString);
}

bool UiSelectorPopulator::AcquireChanged(const std::string& state) {
    // An unassigned state leaves previousState alone, so a return to the same name afterwards is
    // no change.
    if (!node->StateAssigned() || previousState == state) return false;
    previousState = state;
    return true;
}

}  // namespace Halvix
