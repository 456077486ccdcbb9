#pragma once

#include "ui/populators/prefabs/UiPrefabController.h"
#include "ui/populators/selectors/UiSelectorPopulator.h"

namespace Halvix {

/// Shows an instance of the object template of the state's node, and binds it to that node.
class UiSelectorPopulatorPrefab : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Engine::Type<State>& type);

        std::string state;
        Ref<UiDataStorageNodePrefab> prefabData;
        UiPrefabController::Progress progress;
    };

    static void Describe(Engine::Type<UiSelectorPopulatorPrefab>& type);

protected:
    bool Setup() override;
    void RefreshState(const std::string& state) override;

private:
    void Replace(const State& state);

    std::vector<State> stateList;

    Ref<SceneObject> prefabReference;
    Ref<SceneObject> prefabInstance;
    Ref<UiPrefabController> prefabController;
};

}  // namespace Halvix
