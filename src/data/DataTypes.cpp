#include "data/DataTypes.h"

#include "data/application/ApplicationConfiguration.h"
#include "data/assets/AssetManager.h"
#include "data/assets/AssetMapping.h"
#include "data/bundles/AssetBundleManager.h"
#include "data/bundles/AssetBundleMapping.h"
#include "data/localisation/LocalisationDataStorage.h"
#include "data/scenes/DebugManager.h"
#include "data/scenes/VirtualPrefabChild.h"
#include "data/storages/ApplicationDataStorage.h"
#include "data/storages/ConfigurationDataStorage.h"
#include "data/storages/MetaDataStorage.h"
#include "data/storages/ToolAssets.h"
#include "engine/reflection/TypeRegistry.h"

namespace Halvix {

void RegisterDataTypes(Engine::TypeRegistry& types) {
    types.Add<ApplicationConfiguration, DebugManager, VirtualPrefabChild>();

    types.Add<AssetManager, AssetBundleManager, AssetBundleMapping>();
    types.Add<AssetMappingStorage, AssetMappingParameter, AssetMappingAsset, AssetMappingAlias>();

    types.Add<DataStorage, DataStorageAsset, MetaDataStorage, MetaDataStorageAsset>();
    types.Add<ApplicationDataStorage, ApplicationDataStorageAsset>();
    types.Add<ConfigurationDataStorage, ConfigurationDataStorageAsset>();
    types.Add<LocalisationDataStorage, LocalisationDataStorageAsset, LocalisationDataStorageLanguage>();
    types.Add<GoogleSheetsDataStorageAsset, DataStorageExportAsset>();
}

}  // namespace Halvix
