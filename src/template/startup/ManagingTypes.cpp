/*
 * Adds the template's reflected types to the registry passed in, so a new component, selector or
 * panel schema needs a place in one of these lists.
 */
#include "template/startup/ManagingTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "template/panels/OptionalPanelSchemas.h"
#include "template/panels/PanelSchemas.h"
#include "template/startup/LogoSplash.h"
#include "template/startup/RestartInitialiser.h"
#include "template/startup/StandaloneTemplate.h"
#include "template/startup/TrackingRequest.h"

namespace Halvix::Template {

void RegisterTemplateManagingTypes(Engine::TypeRegistry& types) {
    // Nested types such as LogoSplash::Translation are not listed, though they have a Describe of
    // their own; the components that hold them are.
    types.Add<RestartInitialiser, StandaloneTemplateInitialiser, LogoSplash, PlatformSplashSelector,
              TrackingRequest>();
    types.Add<UiDataStorageNodeSelectorBannerSetting, UiDataStorageNodeSelectorDebugMenuMode,
              UiDataStorageNodeSelectorGdprMode, UiDataStorageNodeSelectorNavigationBarBitmask>();
    types.Add<UiDataPanelBusy, UiDataPanelOverlay, UiDataPanelGdpr, UiDataPanelBonus,
              UiDataPanelCrossPromotion, UiDataPanelDebugMenu, UiDataPanelGdprBanner, UiDataPanelInGame,
              UiDataPanelStreak, UiDataPanelTips>();
}

}  // namespace Halvix::Template
