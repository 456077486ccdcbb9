/*
 * Runs scene changes as coroutines along two paths. LoadScene replaces the main scene:
 * WaitForSceneLoad announces the new scene, waits until OnActivate sets Activated, unloads the old
 * scene and enters the asset phase. That phase runs from EnterLoadingAssets through
 * ContinueLoadingAssets to CompleteTransition, which returns the state to Idle. LoadSceneAdditive
 * queues its requests, and LoadNextScene starts them one after another. Both paths share
 * loadingSceneMap, the names of loads under way, by which OnSceneLoaded tells them from scenes
 * that were loaded by other means.
 */
#include "core/scenes/SceneManager.h"

#include "core/logging/Profiling.h"
#include "core/scenes/SceneHandle.h"
#include "core/scenes/SceneNotifications.h"
#include "engine/content/Resources.h"
#include "engine/format/Strings.h"

namespace Halvix {

namespace {

Engine::Scenes& Host() {
    return Service<Engine::Scenes>();
}

/// Runs `always` after `action`, even when that throws.
void Finally(Engine::FunctionRef<void()> action, Engine::FunctionRef<void()> always) {
    try {
        action();
    } catch (...) {
        always();
        throw;
    }
    always();
}

// The span lives in the coroutine frame and so measures until the operation ends. The parent is
// held by reference, so the caller has to await this routine while its own span exists.
Routine Timed(const TimingSpan& parent, const char* name, Ref<Engine::AsyncOperation> operation) {
    const TimingSpan span(parent, name);
    co_await operation;
}

}  // namespace

Ref<ISceneLoadHandle> SceneManager::LoadScene(const std::string& sceneName) {
    if (Busy()) {
        throw InvalidOperationError("Cannot load a scene when SceneManager is in state " +
                                    EnumName(currentState));
    }
    if (currentScene && Engine::Strings::EqualsIgnoringCase(sceneName, currentScene->Name())) {
        throw ArgumentError("Cannot load into a scene from within itself (" + sceneName + ")");
    }
    // This comes before the name and state are recorded, so an exception from it leaves the
    // manager as it was.
    const Ref<Engine::SceneLoad> load = Host().LoadAsync(sceneName);
    loadingSceneMap.push_back(sceneName);
    currentState = State::LoadingScene;

    const Ref<SceneHandle> handle = CreateManagedObject<SceneHandle>();
    BeginRoutine(WaitForSceneLoad(sceneName, load, handle));
    return handle;
}

Routine SceneManager::WaitForSceneLoad(std::string sceneName, Ref<Engine::SceneLoad> load,
                                       Ref<SceneHandle> handle) {
    const TimingSpan span("WaiForSceneLoad." + sceneName);
    co_await Timed(span, "loadingSceneOperation", load);
    ForgetLoad(sceneName);
    // A failed load leaves the current scene in place and frees the manager for another attempt.
    if (!load->scene) {
        handle->EndLoad(nullptr);
        currentState = State::Idle;
        co_return;
    }

    const Ref<Engine::Scene> sceneToUnload = std::exchange(currentScene, load->scene);
    Host().SetActive(currentScene);
    // The handle stays Loading, so that the hand-over cancels it and does not unload the new scene.
    handle->View(currentScene);
    Engine::Runtime::Current().Guard([&] { Trigger(SceneLoadedNotification(handle)); });
    {
        const TimingSpan activation(span, "Activation");
        while (currentState != State::Activated) co_await NextFrame();
    }
    // The old scene goes only after activation, and there is none when currentScene was empty.
    if (sceneToUnload) co_await Host().UnloadAsync(sceneToUnload);
    co_await Timed(span, "UnloadUnusedAssets", Service<Engine::Resources>().ReleaseUnused());
    EnterLoadingAssets(sceneName);
}

Ref<ISceneLoadHandle> SceneManager::LoadSceneAdditive(
    const std::string& sceneName, std::function<void(const Ref<IScene>&)> completionAction,
    std::function<void()> cancelAction) {
    // Only waiting requests are checked. A scene whose additive load is already running has left
    // the queue and can be requested again.
    if (additiveSceneLoadersBySceneName.contains(sceneName)) {
        throw ArgumentError("A load of the scene '" + sceneName + "' is already waiting");
    }
    const Ref<SceneHandle> handle = CreateManagedObject<SceneHandle>();
    // The raw pointer serves only for comparison with the running load. A waiting request is
    // simply removed from the queue and the name list. A running one keeps its name listed,
    // because LoadAdditively still has to finish the engine's load and forgets the name itself.
    handle->cancelAction = Bind(this, [this, sceneName, cancelled = &*handle, cancelAction] {
        const bool wasRunning = currentAdditiveScene == cancelled;
        if (!wasRunning) {
            additiveSceneLoadersBySceneName.erase(sceneName);
            ForgetLoad(sceneName);
        }
        Finally(
            [&] {
                if (cancelAction) cancelAction();
            },
            [&] {
                // The next request starts even if the caller's cancel action throws.
                if (wasRunning) LoadNextScene();
            });
    });

    loadingSceneMap.push_back(sceneName);
    additiveSceneLoadersBySceneName.Add(sceneName, {handle, std::move(completionAction)});
    if (!currentAdditiveScene) LoadNextScene();
    return handle;
}

void SceneManager::LoadNextScene() {
    // Cleared before the queue is checked, so that with an empty queue the next LoadSceneAdditive
    // sees no running load and starts its own.
    currentAdditiveScene = nullptr;
    if (additiveSceneLoadersBySceneName.empty()) return;
    // The entry is copied out first, since erasing it would destroy the original.
    auto [sceneName, loader] = *additiveSceneLoadersBySceneName.begin();
    additiveSceneLoadersBySceneName.erase(sceneName);
    // Set before the routine begins, because the cancel action compares against it.
    currentAdditiveScene = loader.scene;
    BeginRoutine(LoadAdditively(std::move(sceneName), std::move(loader)));
}

Routine SceneManager::LoadAdditively(std::string sceneName, AdditiveSceneLoader loader) {
    const TimingSpan span("AdditiveSceneLoader(" + sceneName + ")");
    Ref<Engine::Scene> scene;
    if (Host().CanLoad(sceneName)) {
        const Ref<Engine::SceneLoad> load = Host().LoadAsync(sceneName);
        co_await Timed(span, "loadingSceneOperation", load);
        scene = load->scene;
    } else {
        // A scene that cannot be loaded still takes a frame, so the completion action gets its
        // null result later, like that of a real load.
        co_await NextFrame();
    }

    // Cancelling does not interrupt the engine's load, so a scene that arrives anyway is unloaded
    // here. LoadNextScene is not called, as the cancel action has done that already.
    if (loader.scene->GetState() == SceneHandle::State::Cancelled) {
        ForgetLoad(sceneName);
        if (scene) co_await Timed(span, "UnloadSceneDueToCancel", Host().UnloadAsync(scene));
        co_return;
    }

    loader.scene->EndLoad(scene);
    const Ref<IScene> result = scene ? loader.scene : nullptr;
    // If the completion action throws, the name is still forgotten and the queue moves on, but the
    // notification below is not sent.
    Finally(
        [&] {
            const TimingSpan completion(span, "CompletionAction");
            if (loader.completionAction) loader.completionAction(result);
        },
        [&] {
            ForgetLoad(sceneName);
            LoadNextScene();
        });
    if (result) Trigger(SceneLoadedNotification(result));
}

Ref<IScene> SceneManager::CreateScene(const std::string& name, bool persistent,
                                      const std::vector<Ref<SceneObject>>& transferObjectList) {
    const Ref<SceneHandle> handle = CreateManagedObject<SceneHandle>();
    // An empty scene needs no waiting, so its handle goes straight from Loading to Loaded.
    handle->EndLoad(Host().CreateEmpty(name));
    if (persistent) handle->Persist();
    handle->TransferRootSceneObjects(transferObjectList);
    return handle;
}

void SceneManager::SetActiveScene(const Ref<IScene>& scene) {
    // This changes the engine's active scene only; currentScene keeps naming the main scene.
    Host().SetActive(scene.Cast<SceneView>()->EngineScene());
}

void SceneManager::SetPrepareLoadAssetsAction(PrepareLoadAssetsAction action) {
    if (!GetInitialiser()->InInitialise()) {
        throw InvalidOperationError(
            "PrepareLoadAssetsAction can only be assigned from Initialiser.OnInitialise");
    }
    // One action may be pending at a time. EnterLoadingAssets takes it out, after which a later
    // initialiser can assign its own.
    if (prepareLoadAssets) throw InvalidOperationError("PrepareLoadAssets action has already been assigned");
    prepareLoadAssets = std::move(action);
}

void SceneManager::SetLoadAssetsAction(LoadAssetsAction action) {
    if (!GetInitialiser()->InInitialise()) {
        throw InvalidOperationError("LoadAssetsAction can only be assigned from Initialiser.OnInitialise");
    }
    if (loadAssets) throw InvalidOperationError("LoadAssets action has already been assigned");
    loadAssets = std::move(action);
}

bool SceneManager::IsManagedSceneLoad(const std::string& sceneName) const {
    return std::ranges::any_of(loadingSceneMap, [&](const std::string& loading) {
        return Engine::Strings::EqualsIgnoringCase(loading, sceneName);
    });
}

void SceneManager::OnSceneLoaded(const Ref<Engine::Scene>& scene) {
    if (!IsManagedSceneLoad(scene->Name())) BeginRoutine(EngineSceneLoadCompleteCoroutine(scene));
}

// Handles a main scene that was loaded without LoadScene. It waits for a load action to be
// assigned before the asset phase starts.
Routine SceneManager::EngineSceneLoadCompleteCoroutine(Ref<Engine::Scene> scene) {
    const std::string sceneName = scene->Name();
    currentScene = scene;
    while (!loadAssets) co_await NextFrame();
    EnterLoadingAssets(sceneName);
}

void SceneManager::HandleFirstFrame() {
    currentScene = Host().Active();
    firstSceneName = currentScene->Name();
    EnterLoadingAssets(firstSceneName);
}

void SceneManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // Scenes left over from a hand-over are unloaded before the state becomes Activated, which is
    // what WaitForSceneLoad polls for.
    ProcessUnloadSceneList();
    currentState = State::Activated;
}

void SceneManager::OnShutdown() {
    ProcessUnloadSceneList();
    Manager::OnShutdown();
}

void SceneManager::EnterLoadingAssets(const std::string& loadedSceneName) {
    const TimingSpan span("EnterLoadingAssets." + loadedSceneName);
    // Taken out whatever happens next, so that an action serves a single transition.
    const PrepareLoadAssetsAction prepare = std::exchange(prepareLoadAssets, nullptr);
    const bool startUpSucceeded = GetInitialiser() && GetInitialiser()->Activated();
    // Without a prepare action the asset phase continues at once. If the initialiser is missing or
    // not activated, `prepared` is false and the transition ends there.
    if (!prepare || !startUpSucceeded) return ContinueLoadingAssets(loadedSceneName, startUpSucceeded);

    currentState = State::PreparingLoad;
    prepare(Bind(
        this, [this, loadedSceneName](bool prepared) { ContinueLoadingAssets(loadedSceneName, prepared); }));
}

void SceneManager::ContinueLoadingAssets(const std::string& loadedSceneName, bool prepared) {
    const LoadAssetsAction load = std::exchange(loadAssets, nullptr);
    // There are three outcomes: not prepared goes to Idle without any notification, no load action
    // completes the transition directly, and otherwise the action reports back through its
    // callback.
    if (!prepared) {
        currentState = State::Idle;
    } else if (!load) {
        CompleteTransition(loadedSceneName, false);
    } else {
        currentState = State::LoadingAssets;
        Trigger(NotificationBeforeLoadSceneAssets());
        load(Bind(this, [this, loadedSceneName] { CompleteTransition(loadedSceneName, true); }));
    }
}

void SceneManager::CompleteTransition(const std::string& loadedSceneName, bool loadedAssets) {
    // If "Menu" was the last completed scene and "Game" has loaded, the final notification carries
    // "Menu" and "Game". The state is set to Idle before either notification, so receivers find
    // the transition finished.
    const std::string previousName = std::exchange(previousSceneName, loadedSceneName);
    currentState = State::Idle;
    if (loadedAssets) Trigger(NotificationLoadSceneAssetsComplete());
    Trigger(NotificationSceneTransitionComplete(previousName, loadedSceneName));
}

void SceneManager::ForgetLoad(const std::string& sceneName) {
    // Only one entry is removed, as the same name can be listed once for a running load and once
    // for a waiting one.
    const auto found = std::ranges::find(loadingSceneMap, sceneName);
    if (found != loadingSceneMap.end()) loadingSceneMap.erase(found);
}

void SceneManager::ProcessUnloadSceneList() {
    // The list is emptied before the loop, so each handle is processed once. Passing false leaves
    // the root objects to the engine's own unloading.
    for (const Ref<SceneHandle>& scene : std::exchange(unloadSceneList, {})) scene->UnloadInternal(false);
}

}  // namespace Halvix
