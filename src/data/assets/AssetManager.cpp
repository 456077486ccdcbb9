/*
 * Turns each request into a loader that both does the work and is the caller's handle. The public
 * calls pick a loader, by asset name for content or a fixed type for a group, and pass it to
 * Start. Start links it to its parent, begins the load and attaches the caller's actions last, so
 * a request that fails to begin is heard as an exception and not through its operation.
 */
#include "data/assets/AssetManager.h"

#include "core/scenes/SceneManager.h"
#include "data/assets/AssetLoader.h"
#include "data/bundles/AssetBundleManager.h"

namespace Halvix {

Ref<IAssetHandle> AssetManager::LoadAssetScene(const std::string& sceneName,
                                               DefaultAsynchronousOperation<Ref<IScene>> operation,
                                               const Ref<IHandle>& parentHandle, Action finaliseAction,
                                               bool persistDeactivate) {
    const Ref<AssetLoader> loader = CreateLoader(sceneName);
    // The lambda may capture by reference because Start runs it before it returns.
    return Start(loader, Untyped(operation, false), parentHandle, std::move(finaliseAction),
                 persistDeactivate, [&] { loader->LoadScene(sceneName, persistDeactivate); });
}

Ref<IAssetHandle> AssetManager::CreateAssetLoadGroup(DefaultAsynchronousOperation<> operation,
                                                     const Ref<IHandle>& parentHandle, Action finaliseAction,
                                                     bool persistDeactivate) {
    return Start(CreateManagedObject<GroupAssetLoader>(), Operation(operation.completionAction, operation),
                 parentHandle, std::move(finaliseAction), persistDeactivate, [] {});
}

void AssetManager::OnInitialise() {
    Manager::OnInitialise();
    sceneManager = GetInitialiser()->GetManager<SceneManager>();
}

void AssetManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // The bundle manager is optional: while this reference is empty, CreateLoader sends all names
    // to the resource loader.
    GetInitialiser()->TryGetManager(assetBundleManager);
}

Ref<IAssetHandle> AssetManager::Load(const std::string& assetName, const Engine::TypeInfo& type,
                                     Operation operation, const Ref<IHandle>& parentHandle,
                                     Action finaliseAction, bool persistDeactivate) {
    const Ref<AssetLoader> loader = CreateLoader(assetName);
    return Start(loader, std::move(operation), parentHandle, std::move(finaliseAction), persistDeactivate,
                 [&] { loader->Load(assetName, type); });
}

Ref<AssetLoader> AssetManager::CreateLoader(const std::string& assetName) {
    if (assetName.empty()) {
        throw InvalidOperationError(
            "Cannot pass a null or empty file name to Load/Clone. Use CreateAssetLoadGroup if a handle is "
            "required");
    }
    // Decided anew for each request, so a name can come from the game's own content until the
    // bundle manager is ready, and from a bundle afterwards.
    if (assetBundleManager && assetBundleManager->Ready() && assetBundleManager->ContainsAsset(assetName)) {
        return CreateManagedObject<BundleAssetLoader>(assetBundleManager);
    }
    return CreateManagedObject<ResourceAssetLoader>();
}

Ref<IAssetHandle> AssetManager::Start(const Ref<AssetLoader>& loader, Operation operation,
                                      const Ref<IHandle>& parentHandle, Action finaliseAction,
                                      bool persistDeactivate, Engine::FunctionRef<void()> begin) {
    try {
        if (persistDeactivate) PersistManagedObject(loader);
        // An empty parent handle stays empty through the cast. One that is not an AssetLoader
        // throws here, inside the try, so the new loader is still released.
        loader->SetParent(parentHandle.Cast<AssetLoader>());
        begin();
    } catch (...) {
        // It has no actions yet, so the caller hears only the exception, and the parent is not left waiting.
        ReleaseManagedObject(loader);
        throw;
    }
    loader->SetActions(std::move(operation), std::move(finaliseAction));
    return loader;
}

}  // namespace Halvix
