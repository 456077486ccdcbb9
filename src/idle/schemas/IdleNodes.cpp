#include "idle/schemas/IdleNodes.h"

#include "engine/reflection/TypeRegistry.h"
#include "idle/IdleTemplateGameManager.h"
#include "idle/schemas/IdleSchemas.h"
#include "idle/schemas/UiDataPanelIdleMainMenu.h"
#include "idle/startup/IdleTemplateInitialiser.h"

namespace Halvix::Template {

std::string UiDataStorageNodeIdleVersionText::Suffix() const {
    return GetManager()
        ->GetInitialiser()
        .Cast<IdleTemplateInitialiser>()
        ->GameManager()
        ->ExperimentModeHash();
}

void RegisterIdleNodeTypes(Engine::TypeRegistry& types) {
    types.Add<UiDataPanelIdleMainMenu, UiDataPanelIdleDialog, UiDataPanelIdleMainMenuExperiment,
              UiDataPanelIdleIap>();
    types.Add<UiDataStorageNodeSelectorIdleDialog, UiDataStorageNodeSelectorIdleUnlock,
              UiDataStorageNodeSelectorIdleLevel, UiDataStorageNodeSelectorIdleIapPanelMode,
              UiDataStorageNodeSelectorIdleMenu, UiDataStorageNodeSelectorIdleSettings,
              UiDataStorageNodeSelectorIdleMenuState, UiDataStorageNodeSelectorIdleOfflineState,
              UiDataStorageNodeSelectorIdleRequestType, UiDataStorageNodeSelectorIdleTab,
              UiDataStorageNodeSelectorIdleUnlocksType, UiDataStorageNodeSelectorTimedAdvert>();
    types.Add<UiDataStorageNodeIdleVersionText>();
}

}  // namespace Halvix::Template
