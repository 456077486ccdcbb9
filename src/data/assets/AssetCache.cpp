#include "data/assets/AssetCache.h"

namespace Halvix {

void AssetNameGathering::Add(const std::string& name) {
    if (!name.empty()) assetNames.insert(name);
}

void AssetNameGathering::RemoveRange(const std::vector<std::string>& names) {
    for (const std::string& name : names) Remove(name);
}

Ref<IAssetHandle> AssetNameGathering::LoadAssets(AssetManager& assetManager,
                                                 DefaultAsynchronousOperation<AssetsByName> callbacks) const {
    if (assetNames.empty()) throw InvalidOperationError("Must have assets in order to load them.");
    const auto result = std::make_shared<AssetsByName>();
    AssetManager::Action finalise = [result, complete = callbacks.completionAction] { complete(*result); };

    // Each load hangs under the one before, so the first is finalised when all have ended.
    Ref<IAssetHandle> previous;
    for (const std::string& name : assetNames) {
        const auto keep = [result, name](const Ref<Engine::Object>& asset) { result->Add(name, asset); };
        previous = assetManager.LoadAsset<Engine::Object>(name, {keep, callbacks}, previous,
                                                          std::exchange(finalise, nullptr));
    }
    return previous;
}

Ref<AssetCache> AssetCache::Create(const Ref<IInitialiser>& initialiser) {
    const Ref<AssetCache> cache = CreateAsset<AssetCache>();
    cache->assetManager = initialiser->GetManager<AssetManager>();
    return cache;
}

Ref<IAssetHandle> AssetCache::LoadAssets(AssetNameGathering& assetNames,
                                         DefaultAsynchronousOperation<AssetsByName> callbacks) {
    for (const auto& [name, asset] : assetsByName) assetNames.Remove(name);
    const auto keep = [this, resetsAtStart = resets,
                       complete = callbacks.completionAction](const AssetsByName& loaded) {
        if (resets != resetsAtStart) return;
        for (const auto& [name, asset] : loaded) assetsByName.Add(name, asset);
        loadHandle = nullptr;
        complete(loaded);
    };
    loadHandle = assetNames.LoadAssets(*assetManager, {Bind(this, keep), callbacks});
    return loadHandle;
}

void AssetCache::Reset() {
    EngineAsset::Reset();
    ++resets;
    if (loadHandle) std::exchange(loadHandle, nullptr)->Cancel();
    assetsByName.clear();
}

void AssetCache::Dispose() {
    Reset();
    EngineAsset::Dispose();
}

Ref<Engine::Object> AssetCache::FindAsset(const std::string& assetName) const {
    const auto found = assetsByName.find(assetName);
    return found == assetsByName.end() ? nullptr : found->second;
}

}  // namespace Halvix
