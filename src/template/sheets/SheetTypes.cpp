/*
 * Adds the classes of the sheets and of the configuration to the engine's type registry, one
 * family after another. A family of tuning sheets is a storage, the asset that the storage takes,
 * and the row classes kept in that asset.
 */
#include "template/sheets/SheetTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "template/configuration/RuntimeConfiguration.h"
#include "template/configuration/RuntimeIapConfiguration.h"
#include "template/configuration/TemplateConfiguration.h"
#include "template/localisation/LocalisationSheets.h"
#include "template/sheets/IdleMenuRows.h"
#include "template/sheets/IdleOpportunityRows.h"
#include "template/sheets/IdleShopRows.h"
#include "template/sheets/IdleTrackRows.h"
#include "template/sheets/IdleWorldRows.h"
#include "template/sheets/MetaDataStorageChangelog.h"
#include "template/sheets/MetaDataStorageSale.h"
#include "template/sheets/MetaDataStorageTemplate.h"

namespace Halvix::Template {

// Works on the registry it is given and keeps no state of its own.
void RegisterSheetTypes(Engine::TypeRegistry& types) {
    // The storage and its asset come first here; the calls down to the opportunities add more rows
    // of the same family.
    types.Add<MetaDataStorageIdle, MetaDataStorageIdleAsset, MetaDataStorageIdleGlobals>();
    types.Add<MetaDataStorageIdleInputRate, MetaDataStorageIdleInputCapacity1,
              MetaDataStorageIdleInputCapacity2, MetaDataStorageIdleProduct>();
    types.Add<MetaDataStorageIdleProcessingRate, MetaDataStorageIdleProcessingCapacity1,
              MetaDataStorageIdleProcessingCapacity2>();
    types.Add<MetaDataStorageIdleOutputRate, MetaDataStorageIdleOutputCapacity1,
              MetaDataStorageIdleOutputCapacity2>();
    types.Add<MetaDataStorageIdleDeliveryRate, MetaDataStorageIdleDeliveryCapacity1,
              MetaDataStorageIdleDeliveryCapacity2>();
    types.Add<MetaDataStorageIdleWorld, MetaDataStorageIdleZone, MetaDataStorageIdleOrnament>();
    types.Add<MetaDataStorageIdleLevelUp, MetaDataStorageIdleUnlocks, MetaDataStorageIdleNotification>();
    types.Add<MetaDataStorageIdleHardCurrencyItem, MetaDataStorageIdleIap>();
    types.Add<MetaDataStorageIdleBottomButton, MetaDataStorageIdleSideButton1, MetaDataStorageIdleSideButton2,
              MetaDataStorageIdleTab>();
    types.Add<MetaDataStorageIdleMultiplierOpportunity, MetaDataStorageIdleBoostOpportunity,
              MetaDataStorageIdleRewardOpportunity>();

    // The common base of these rows, MetaDataStorageNodeTemplate, is not listed; the rows name it
    // themselves through Base in their Describe methods.
    types.Add<MetaDataStorageTemplate, MetaDataStorageTemplateAsset, MetaDataStorageTemplateSegment,
              MetaDataStorageTemplateSegmentTier>();
    // SheetAsset derives a name prefix from the asset's type name by cutting it at "Asset":
    // MetaDataStorageSaleAsset gives MetaDataStorageSale, with which both row names begin.
    // Renaming the asset class therefore changes the prefix.
    types.Add<MetaDataStorageSale, MetaDataStorageSaleAsset, MetaDataStorageSaleEntry,
              MetaDataStorageSaleIap>();
    // Here the node class itself is listed, unlike those of the two families above.
    types.Add<MetaDataStorageChangelog, MetaDataStorageChangelogAsset, MetaDataStorageNodeChangelog>();

    types.Add<LocalisationChangelog, LocalisationGdpr, LocalisationIap, LocalisationIdle, LocalisationLoading,
              LocalisationLocalNotifications, LocalisationOrnaments, LocalisationShared, LocalisationTemplate,
              LocalisationWorlds, LocalisationZones>();

    // BaseTemplateInitialiser fetches its RuntimeConfiguration as the first step of StartRoutine
    // and takes the splash prefab, support address and link scheme from it.
    types.Add<RuntimeConfiguration, RuntimeIapConfiguration, TemplateConfiguration>();
}

}  // namespace Halvix::Template
