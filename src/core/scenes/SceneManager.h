#pragma once

#include "core/managers/Manager.h"
#include "core/scenes/IScene.h"

namespace Engine {
class Scene;
class SceneLoad;
}  // namespace Engine

namespace Halvix {

class SceneHandle;

/// Changes the main scene, runs each main scene's asset phase, and loads further scenes one at a time.
class SceneManager : public Manager {
public:
    using IScene = Halvix::IScene;
    using ISceneLoadHandle = Halvix::ISceneLoadHandle;
    /// It answers, now or later, whether the scene may load its assets.
    using PrepareLoadAssetsAction = std::function<void(std::function<void(bool)>)>;
    using LoadAssetsAction = std::function<void(std::function<void()>)>;

    /// Loads the next main scene beside the current one, which goes once the managers have been handed over.
    /// Legal only when the manager is not busy.
    Ref<ISceneLoadHandle> LoadScene(const std::string& sceneName);

    /// `completionAction` gets an empty Ref when the scene cannot be loaded. One name can wait only once.
    Ref<ISceneLoadHandle> LoadSceneAdditive(const std::string& sceneName,
                                            std::function<void(const Ref<IScene>&)> completionAction,
                                            std::function<void()> cancelAction = {});

    Ref<IScene> CreateScene(const std::string& name, bool persistent,
                            const std::vector<Ref<SceneObject>>& transferObjectList = {});
    static void SetActiveScene(const Ref<IScene>& scene);

    /// Each can be set once for a scene, from its initialiser's OnInitialise.
    void SetPrepareLoadAssetsAction(PrepareLoadAssetsAction action);
    void SetLoadAssetsAction(LoadAssetsAction action);

    const std::string& FirstSceneName() const { return firstSceneName; }
    bool Busy() const { return currentState != State::Idle; }
    bool IsManagedSceneLoad(const std::string& sceneName) const;

    /// Subscribe this to the engine's SceneWasLoaded to give scenes that are loaded directly an asset phase.
    void OnSceneLoaded(const Ref<Engine::Scene>& scene);

    void HandleFirstFrame() override;

protected:
    void OnActivate(bool firstActivation) override;
    void OnShutdown() override;

private:
    friend class SceneHandle;

    enum class State { Idle, LoadingScene, WaitingForActivation, Activated, PreparingLoad, LoadingAssets };

    struct AdditiveSceneLoader {
        Ref<SceneHandle> scene;
        std::function<void(const Ref<IScene>&)> completionAction;
    };

    Routine WaitForSceneLoad(std::string sceneName, Ref<Engine::SceneLoad> load, Ref<SceneHandle> handle);
    Routine EngineSceneLoadCompleteCoroutine(Ref<Engine::Scene> scene);

    void EnterLoadingAssets(const std::string& loadedSceneName);
    void ContinueLoadingAssets(const std::string& loadedSceneName, bool prepared);
    void CompleteTransition(const std::string& loadedSceneName, bool loadedAssets);

    void LoadNextScene();
    Routine LoadAdditively(std::string sceneName, AdditiveSceneLoader loader);
    void ForgetLoad(const std::string& sceneName);
    void ProcessUnloadSceneList();

    State currentState = State::Idle;
    Ref<Engine::Scene> currentScene;
    std::string firstSceneName;
    std::string previousSceneName;
    PrepareLoadAssetsAction prepareLoadAssets;
    LoadAssetsAction loadAssets;
    std::vector<Ref<SceneHandle>> unloadSceneList;
    std::vector<std::string> loadingSceneMap;
    OrderedMap<std::string, AdditiveSceneLoader> additiveSceneLoadersBySceneName;
    Ref<SceneHandle> currentAdditiveScene;
};

}  // namespace Halvix
