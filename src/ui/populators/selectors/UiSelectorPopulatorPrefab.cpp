/*
 * Keeps at most one clone of a prefab, chosen by the node's state, and replaces it only when the
 * state leads to a different prefab. The controller is refreshed every time, whether or not there
 * is an instance.
 */
#include "ui/populators/selectors/UiSelectorPopulatorPrefab.h"

#include "engine/ui/RectTransform.h"

namespace Halvix {

void UiSelectorPopulatorPrefab::State::Describe(Engine::Type<State>& type) {
    type.Field("state", &State::state)
        .Field("prefabData", &State::prefabData)
        .Field("progress", &State::progress);
}

void UiSelectorPopulatorPrefab::Describe(Engine::Type<UiSelectorPopulatorPrefab>& type) {
    type.Base<UiSelectorPopulator>().Field("stateList", &UiSelectorPopulatorPrefab::stateList);
}

bool UiSelectorPopulatorPrefab::Setup() {
    if (!node) return false;
    // RefreshState uses the controller without a check, so it has to exist by then.
    prefabController = New<UiPrefabController>();
    return true;
}

void UiSelectorPopulatorPrefab::RefreshState(const std::string& state) {
    const State* match = Match(stateList, state);
    if (!match || !match->prefabData) {
        // Cleared along with the instance, or the same prefab would look unchanged when its state
        // returns and would not be cloned again.
        prefabReference = nullptr;
        Destroy(std::exchange(prefabInstance, nullptr));
    } else if (const Ref<SceneObject> prefab = match->prefabData->prefab.ValueOr({});
               !SameValue(prefab, prefabReference)) {
        prefabReference = prefab;
        Replace(*match);
    }
    prefabController->Refresh();
}

void UiSelectorPopulatorPrefab::Replace(const State& state) {
    if (prefabInstance) {
        prefabController->ShutdownInstance(state.prefabData);
        Destroy(std::exchange(prefabInstance, nullptr));
    }
    // A matched state whose data yields no prefab ends here, with the old instance gone.
    if (!prefabReference) return;

    const auto& parent = state.prefabData->parent;
    prefabInstance =
        Clone(prefabReference,
              parent.Assigned() ? Ref<Transform>(parent.Value().GetRectTransform()) : GetTransform());
    prefabController->SetupInstance(state.prefabData, prefabInstance, state.progress);
}

}  // namespace Halvix
