/*
 * Makes the idle game's panel schemas and the selectors from IdleNodes.h known to the engine's
 * TypeRegistry, in one call that takes the registry to fill.
 */
#include "idle/schemas/IdleNodes.h"

#include "engine/reflection/TypeRegistry.h"
#include "idle/schemas/IdleSchemas.h"
#include "idle/schemas/UiDataPanelIdleMainMenu.h"

namespace Halvix::Template {

void RegisterIdleNodeTypes(Engine::TypeRegistry& types) {
    types.Add<UiDataPanelIdleMainMenu, UiDataPanelIdleDialog, UiDataPanelIdleMainMenuExperiment,
              UiDataPanelIdleIap>();
    // Kept by hand: a selector added to the header is registered by this call only once it is
    // named here too.
    types.Add<UiDataStorageNodeSelectorIdleDialog, UiDataStorageNodeSelectorIdleUnlock,
              UiDataStorageNodeSelectorIdleLevel, UiDataStorageNodeSelectorIdleIapPanelMode,
              UiDataStorageNodeSelectorIdleMenu, UiDataStorageNodeSelectorIdleSettings,
              UiDataStorageNodeSelectorIdleMenuState, UiDataStorageNodeSelectorIdleOfflineState,
              UiDataStorageNodeSelectorIdleRequestType, UiDataStorageNodeSelectorIdleTab,
              UiDataStorageNodeSelectorIdleUnlocksType, UiDataStorageNodeSelectorTimedAdvert>();
}

}  // namespace Halvix::Template
