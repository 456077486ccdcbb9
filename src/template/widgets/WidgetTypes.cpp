#include "template/widgets/WidgetTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "template/configuration/UiConfigurationDataStorage.h"
#include "template/publisher/PellamHelper.h"
#include "template/purchases/IapButton.h"
#include "template/save/TemplateSaveGameManagerData.h"
#include "template/widgets/Badge.h"
#include "template/widgets/BounceButton.h"
#include "template/widgets/NavigationObject.h"
#include "template/widgets/Pool.h"
#include "template/widgets/ReportEntry.h"
#include "template/widgets/TabView.h"
#include "template/widgets/WidgetPopulators.h"

namespace Halvix::Template {

void RegisterWidgetTypes(Engine::TypeRegistry& types) {
    types.Add<Badge, UiBadgePopulator, TabView, UiTabViewPopulator, BounceButton, PooledParticleSystem>();
    types.Add<ReportEntry, DebugConsoleStreamer, DebugProfileReport>();
    types.Add<NoAdsPurchaseButton, RestorePurchasesButton, PellamKitLoader, PellamCrossPromo>();
    types.Add<NavigationObject, TemplateSaveGameManagerData, UiConfigurationDataStorage,
              UiConfigurationDataStorageAsset>();
}

}  // namespace Halvix::Template
