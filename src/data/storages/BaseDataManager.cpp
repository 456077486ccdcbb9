/*
 * Loads copies of data storages, keeps them for queries and disposes of them at shutdown. Each
 * load method hands LoadStorage a small step that files the finished copy, either under its file
 * name in a map or in one of the two localisation fields; the copy is then parented to this
 * manager. Registration has to come before any load, because it acquires the asset manager that
 * does the cloning.
 */
#include "data/storages/BaseDataManager.h"

#include <fmt/format.h>

#include "data/assets/AssetManager.h"
#include "data/localisation/LocalisationDataStorage.h"
#include "data/scenes/DebugManager.h"

namespace Halvix {

// Being a template defined in this source file, it can be used only from here; the four load
// methods instantiate it.
template <class Storage, class Keep>
Ref<IAssetHandle> BaseDataManager::LoadStorage(const Ref<IAssetHandle>& parentHandle,
                                               const std::string& fileName, Keep keep) {
    // Kept first: a name that is loaded twice is refused, and its copy is then left to the scene.
    const auto adopt = [this, keep](const Ref<Storage>& storage) {
        keep(storage);
        storage->GetTransform()->SetParent(GetTransform());
    };
    return assetManager->CloneAsset<Storage>(fileName, {this, adopt}, parentHandle);
}

Ref<IAssetHandle> BaseDataManager::LoadMetaDataStorage(const Ref<IAssetHandle>& parentHandle,
                                                       const std::string& fileName) {
    // The name is captured by value, so this step does not depend on the caller's string still
    // existing when it runs.
    return LoadStorage<MetaDataStorage>(parentHandle, fileName, [this, fileName](const auto& storage) {
        metaDataByFileName.Add(fileName, storage);
    });
}

Ref<IAssetHandle> BaseDataManager::LoadApplicationDataStorage(const Ref<IAssetHandle>& parentHandle,
                                                              const std::string& fileName) {
    return LoadStorage<ApplicationDataStorage>(parentHandle, fileName, [this, fileName](const auto& storage) {
        applicationDataByFileName.Add(fileName, storage);
    });
}

Ref<IAssetHandle> BaseDataManager::LoadLocalisationStorage(const Ref<IAssetHandle>& parentHandle,
                                                           const std::string& fileName) {
    return LoadStorage<LocalisationDataStorage>(
        parentHandle, fileName, [this](const auto& storage) { localisationDataStorage = storage; });
}

Ref<IAssetHandle> BaseDataManager::LoadLocalLocalisationStorage(const Ref<IAssetHandle>& parentHandle,
                                                                const std::string& fileName) {
    return LoadStorage<LocalisationDataStorage>(
        parentHandle, fileName, [this](const auto& storage) { localLocalisationDataStorage = storage; });
}

// The choice is made by table, not by key: once the main table is loaded, a key that it lacks is
// not looked up in the local one.
std::string BaseDataManager::Translate(const std::string& key) const {
    return (localisationDataStorage ? localisationDataStorage : localLocalisationDataStorage)->Translate(key);
}

void BaseDataManager::OnRegister() {
    Manager::OnRegister();
    assetManager = GetInitialiser()->AcquireManager<AssetManager>();
    debugManager = GetInitialiser()->AcquireManager<DebugManager>();
}

void BaseDataManager::OnShutdown() {
    // Pointers are listed so that the loop walks the two members themselves and not copies of the
    // maps.
    for (const StorageMap* storages : {&metaDataByFileName, &applicationDataByFileName}) {
        for (const auto& [fileName, storage] : *storages) {
            // Unload reaches the asset through the component, so it has to run before the
            // component's scene object is destroyed.
            storage->Unload();
            Destroy(storage->GetSceneObject());
        }
    }
    for (const auto& table : {localisationDataStorage, localLocalisationDataStorage}) {
        // Either table may never have been loaded.
        if (table) Destroy(table->GetSceneObject());
    }
    Manager::OnShutdown();
}

void BaseDataManager::ThrowNoRows(const char* kind, const std::type_info& rowType) {
    throw ArgumentError(
        fmt::format("The data type you are looking for was not found in any of the {} data sheets: {}", kind,
                    Engine::ShortNameOf(rowType)));
}

}  // namespace Halvix
