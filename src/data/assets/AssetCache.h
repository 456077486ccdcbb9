#pragma once

#include "core/objects/EngineAsset.h"
#include "data/assets/AssetManager.h"
#include "data/assets/IAssetCacheQuerying.h"

namespace Halvix {

using AssetsByName = OrderedMap<std::string, Ref<Engine::Object>>;

/// Collects the names of assets, and loads them all.
class AssetNameGathering {
public:
    /// An empty name is ignored.
    void Add(const std::string& name);
    bool Remove(const std::string& name) { return assetNames.erase(name); }
    void RemoveRange(const std::vector<std::string>& names);

    /// Failures are reported as they happen, and the completion comes last with whatever did load. The handle
    /// is that of the last load alone.
    Ref<IAssetHandle> LoadAssets(AssetManager& assetManager,
                                 DefaultAsynchronousOperation<AssetsByName> callbacks) const;

private:
    OrderedSet<std::string> assetNames;
};

/// Keeps loaded assets, to hand them out at once. It never destroys them.
class AssetCache : public EngineAsset, public IAssetCacheQuerying {
public:
    static Ref<AssetCache> Create(const Ref<IInitialiser>& initialiser);

    /// Takes the names that are cached already out of `assetNames`, and loads the rest.
    Ref<IAssetHandle> LoadAssets(AssetNameGathering& assetNames,
                                 DefaultAsynchronousOperation<AssetsByName> callbacks);

    /// Empties the cache. Loads that end later are ignored.
    void Reset() override;
    void Dispose() override;

private:
    Ref<Engine::Object> FindAsset(const std::string& assetName) const override;

    Ref<AssetManager> assetManager;
    Ref<IAssetHandle> loadHandle;
    AssetsByName assetsByName;
    int resets = 0;
};

}  // namespace Halvix
