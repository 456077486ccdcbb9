/*
 * Runs the start of a scene and the loading of its assets. OnInitialise acquires the managers and
 * gives the scene manager two callbacks. LoadAssets then opens a load under one parent handle, and
 * AcceptAssetScene and FinishLoading carry it on as the asset scene arrives and the load
 * completes. When loading starts and when the asset scene arrives, the managers' hooks run before
 * the matching notification goes out. phaseHandle and assetScene hold what the later stages read.
 */
#include "data/scenes/SceneInitialiser.h"

#include "core/notifications/NotificationManager.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/SceneNotifications.h"
#include "core/scenes/SceneView.h"
#include "data/assets/AssetManager.h"
#include "data/scenes/DebugManager.h"

namespace Halvix {

namespace {

/// An initialiser's view of its own scene, which only a scene change can end.
class InitialiserScene final : public Engine::Object, public SceneView {
public:
    explicit InitialiserScene(const Ref<Engine::Scene>& scene) { View(scene); }

    void Unload(bool) override { throw InvalidOperationError("Cannot manually unload an initialiser scene"); }
    void Persist() override { throw NotImplementedError("Persist not implemented on initialiser scene"); }
    void SetActive(bool) override {
        throw NotImplementedError("Enable not implemented on initialiser scene");
    }
};

}  // namespace

void SceneInitialiser::Describe(Engine::Type<SceneInitialiser>& type) {
    type.Base<Initialiser>()
        .Field("assetSceneName", &SceneInitialiser::assetSceneName)
        .Field("makeAssetSceneActive", &SceneInitialiser::makeAssetSceneActive);
}

void SceneInitialiser::HandleCreated() {
    Initialiser::HandleCreated();
    scene = New<InitialiserScene>(GetSceneObject()->GetScene());
}

void SceneInitialiser::OnInitialise() {
    Initialiser::OnInitialise();
    sceneManager = AcquireManager<SceneManager>();
    assetManager = AcquireManager<AssetManager>();
    debugManager = AcquireManager<DebugManager>();
    // The callbacks are set once all three managers are held, because LoadAssets uses
    // assetManager.
    sceneManager->SetPrepareLoadAssetsAction(Bind(this, &SceneInitialiser::PrepareLoadAssets));
    sceneManager->SetLoadAssetsAction(Bind(this, &SceneInitialiser::LoadAssets));
}

void SceneInitialiser::OnDeactivate() {
    // Without an asset scene that has loaded, no notification is sent.
    if (assetScene) GetNotificationManager()->Trigger(NotificationAssetSceneUnloaded(assetScene));
    Initialiser::OnDeactivate();
}

void SceneInitialiser::OnLoadSceneAssets(const Ref<IAssetHandle>& parentHandle) {
    for (const Ref<BaseManager>& manager : AcquiredManagers()) manager->OnLoadSceneAssets(parentHandle);
}

void SceneInitialiser::OnAssetSceneLoaded(const Ref<IScene>& loadedScene,
                                          const Ref<IAssetHandle>& parentHandle) {
    // Activation comes first, so the managers' hooks already run with the asset scene active.
    if (makeAssetSceneActive) SceneManager::SetActiveScene(loadedScene);
    for (const Ref<BaseManager>& manager : AcquiredManagers())
        manager->OnAssetSceneLoaded(loadedScene, parentHandle);
}

void SceneInitialiser::OnAssetLoadingComplete(const Ref<IScene>& loadedScene) {
    for (const Ref<BaseManager>& manager : AcquiredManagers()) manager->OnAssetLoadingComplete(loadedScene);
}

void SceneInitialiser::LoadAssets(std::function<void()> completionAction) {
    const auto finish = Bind(this, [this, completionAction = std::move(completionAction)] {
        // The caller's completion runs before the hooks of FinishLoading, so OnLoadingComplete
        // comes after it.
        completionAction();
        FinishLoading();
    });
    // With no scene named, an empty group still supplies the parent handle that the managers load
    // under, and the same finish ends it.
    if (assetSceneName.empty()) {
        phaseHandle = assetManager->CreateAssetLoadGroup({}, nullptr, finish);
    } else {
        phaseHandle = assetManager->LoadAssetScene(
            assetSceneName, {this, &SceneInitialiser::AcceptAssetScene}, nullptr, finish);
    }
    RunInitialisationStep([&] { OnLoadSceneAssets(phaseHandle); });
    GetNotificationManager()->Trigger(NotificationLoadSceneAssets(phaseHandle));
}

// phaseHandle is read here, so the call in LoadAssets must have returned and assigned it before
// this runs.
void SceneInitialiser::AcceptAssetScene(const Ref<IScene>& loadedScene) {
    assetScene = loadedScene;
    RunInitialisationStep([&] { OnAssetSceneLoaded(assetScene, phaseHandle); });
    GetNotificationManager()->Trigger(NotificationAssetSceneLoaded(assetScene));
}

void SceneInitialiser::FinishLoading() {
    RunInitialisationStep([&] {
        // The name decides, not the scene: with no name, OnAssetLoadingComplete is left out but
        // OnLoadingComplete still runs.
        if (!assetSceneName.empty()) OnAssetLoadingComplete(assetScene);
        OnLoadingComplete();
    });
}

}  // namespace Halvix
