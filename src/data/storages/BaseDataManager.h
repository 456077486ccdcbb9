/*
 * Keeps loaded storages by file name, with meta and application data in separate maps, and hands
 * out their rows by class. A query walks one map and stops at the first storage holding rows of
 * the class, so rows are not merged across storages. Derived managers reach most queries through
 * protected templates and decide how remote data is loaded.
 */
#pragma once

#include "core/managers/Manager.h"
#include "data/storages/ApplicationDataStorage.h"
#include "data/storages/MetaDataStorage.h"

namespace Halvix {

class AssetManager;
class DebugManager;
class LocalisationDataStorage;

/// Holds copies of data storages, loaded by name, and answers queries across them.
class BaseDataManager : public Manager {
public:
    const Ref<DebugManager>& GetDebugManager() const { return debugManager; }

    Ref<IAssetHandle> LoadMetaDataStorage(const Ref<IAssetHandle>& parentHandle, const std::string& fileName);
    Ref<IAssetHandle> LoadApplicationDataStorage(const Ref<IAssetHandle>& parentHandle,
                                                 const std::string& fileName);
    Ref<IAssetHandle> LoadLocalisationStorage(const Ref<IAssetHandle>& parentHandle,
                                              const std::string& fileName);
    /// The table that translates while there is no main one.
    Ref<IAssetHandle> LoadLocalLocalisationStorage(const Ref<IAssetHandle>& parentHandle,
                                                   const std::string& fileName);
    // The callback takes no argument, so it cannot itself tell the caller whether the load
    // succeeded.
    virtual void LoadRemoteData(std::function<void()> onCompleteCallback) = 0;

    // Counts rows in the first matching storage only. If that one holds a single T and a later one
    // holds two, the single row is returned; if the first holds three, SingleRow throws, and with
    // none anywhere FirstRows throws an ArgumentError instead.
    template <class T>
    Ref<T> GetSingleApplicationDataStorage() const {
        return SingleRow(GetApplicationDataStorage<T>());
    }

    std::string Translate(const std::string& key) const;

protected:
    const Ref<AssetManager>& GetAssetManager() const { return assetManager; }

    /// These give the rows of the first storage that has any.
    template <class T>
    std::vector<Ref<T>> GetMetaDataStorage() const {
        return FirstRows<T>(metaDataByFileName, "meta");
    }
    template <class T>
    std::vector<Ref<T>> GetApplicationDataStorage() const {
        return FirstRows<T>(applicationDataByFileName, "application");
    }

    void OnRegister() override;
    void OnShutdown() override;

private:
    using StorageMap = OrderedMap<std::string, Ref<DataStorage>>;

    // Does not return an empty list: a class without rows in any storage ends in the throw, which
    // is why no return follows it.
    template <class T>
    static std::vector<Ref<T>> FirstRows(const StorageMap& storages, const char* kind) {
        for (const auto& [fileName, storage] : storages) {
            if (auto rows = storage->template GetDataStorage<T>(); !rows.empty()) return rows;
        }
        ThrowNoRows(kind, typeid(T));
    }
    [[noreturn]] static void ThrowNoRows(const char* kind, const std::type_info& rowType);

    template <class Storage, class Keep>
    Ref<IAssetHandle> LoadStorage(const Ref<IAssetHandle>& parentHandle, const std::string& fileName,
                                  Keep keep);

    Ref<AssetManager> assetManager;
    Ref<DebugManager> debugManager;
    StorageMap applicationDataByFileName;
    StorageMap metaDataByFileName;
    // While this is set, Translate uses it and ignores the local table.
    Ref<LocalisationDataStorage> localisationDataStorage;
    Ref<LocalisationDataStorage> localLocalisationDataStorage;
};

}  // namespace Halvix
