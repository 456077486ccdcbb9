#pragma once

#include "core/managers/IAssetHandle.h"
#include "core/notifications/INotification.h"
#include "core/scenes/IScene.h"

namespace Halvix {

/// The scene manager has loaded a scene, the next main one or an additive one.
struct SceneLoadedNotification : INotification {
    explicit SceneLoadedNotification(Ref<IScene> scene) : scene(std::move(scene)) {}

    Ref<IScene> scene;
};

// The messages of a scene's asset phase, in the order in which they are raised.

struct NotificationBeforeLoadSceneAssets : BaseNotification {};

struct NotificationLoadSceneAssets : BaseNotification {
    explicit NotificationLoadSceneAssets(Ref<IAssetHandle> parentHandle)
        : parentHandle(std::move(parentHandle)) {}

    Ref<IAssetHandle> parentHandle;
};

struct NotificationAssetSceneLoaded : BaseNotification {
    explicit NotificationAssetSceneLoaded(Ref<IScene> loadedScene) : loadedScene(std::move(loadedScene)) {}

    Ref<IScene> loadedScene;
};

struct NotificationLoadSceneAssetsComplete : BaseNotification {};

struct NotificationSceneTransitionComplete : BaseNotification {
    NotificationSceneTransitionComplete(std::string previousScene, std::string loadedScene)
        : previousScene(std::move(previousScene)), loadedScene(std::move(loadedScene)) {}

    std::string previousScene;  ///< Empty for the first scene.
    std::string loadedScene;
};

/// The next scene is taking over, and this asset scene is about to go.
struct NotificationAssetSceneUnloaded : BaseNotification {
    explicit NotificationAssetSceneUnloaded(Ref<IScene> unloadedScene)
        : unloadedScene(std::move(unloadedScene)) {}

    Ref<IScene> unloadedScene;
};

}  // namespace Halvix
