#pragma once

#include "core/managers/Initialiser.h"

namespace Halvix {

class AssetManager;
class DebugManager;
class SaveGameManager;
class SceneManager;

/// The initialiser of every real scene. It adds the scene, asset and debug managers, and runs the scene's
/// asset phase: the asset scene, if one is named, and whatever the managers load under the same parent
/// handle.
class SceneInitialiser : public Initialiser {
public:
    static void Describe(Engine::Type<SceneInitialiser>& type);

    /// The initialiser's own scene.
    const Ref<IScene>& GetScene() const { return scene; }
    /// Empty until it has loaded.
    const Ref<IScene>& AssetScene() const { return assetScene; }

    const Ref<SceneManager>& GetSceneManager() const { return sceneManager; }
    const Ref<AssetManager>& GetAssetManager() const { return assetManager; }
    const Ref<DebugManager>& GetDebugManager() const { return debugManager; }
    virtual Ref<SaveGameManager> GetSaveGameManager() const = 0;

    void HandleCreated() override;

protected:
    void OnInitialise() override;
    void OnDeactivate() override;

    /// An override may answer later, and with false skips the asset phase.
    virtual void PrepareLoadAssets(std::function<void(bool)> completionAction) { completionAction(true); }
    /// These three call the same hook on every manager.
    virtual void OnLoadSceneAssets(const Ref<IAssetHandle>& parentHandle);
    virtual void OnAssetSceneLoaded(const Ref<IScene>& loadedScene, const Ref<IAssetHandle>& parentHandle);
    virtual void OnAssetLoadingComplete(const Ref<IScene>& loadedScene);
    /// The last step of the asset phase.
    virtual void OnLoadingComplete() {}

    std::string assetSceneName;
    bool makeAssetSceneActive = true;

private:
    void LoadAssets(std::function<void()> completionAction);
    void AcceptAssetScene(const Ref<IScene>& loadedScene);
    void FinishLoading();

    Ref<IScene> scene;
    Ref<IScene> assetScene;
    Ref<IAssetHandle> phaseHandle;
    Ref<SceneManager> sceneManager;
    Ref<AssetManager> assetManager;
    Ref<DebugManager> debugManager;
};

}  // namespace Halvix
