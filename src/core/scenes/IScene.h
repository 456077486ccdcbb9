#pragma once

#include <string>
#include <vector>

#include "core/execution/IHandle.h"
#include "engine/scene/SceneObject.h"

namespace Halvix {

/// A loaded scene, also known as SceneManager::IScene.
class IScene {
public:
    virtual ~IScene() = default;

    virtual const std::string& Name() const = 0;
    virtual std::vector<Engine::Ref<Engine::SceneObject>> RootSceneObjectList() const = 0;
    /// Moves root objects into this scene.
    virtual void TransferRootSceneObjects(
        const std::vector<Engine::Ref<Engine::SceneObject>>& sceneObjects) = 0;
    virtual Engine::Ref<Engine::SceneObject> CreateSceneObject(std::string name = "Game Object") = 0;

    /// With `destroySceneObjects` they go at once, and not when the engine gets round to the scene.
    virtual void Unload(bool destroySceneObjects) = 0;
    /// Lets the scene survive changes of the main scene.
    virtual void Persist() = 0;
    /// Hides the root objects, or brings back those that it hid.
    virtual void SetActive(bool active) = 0;
};

/// A scene that is being loaded.
class ISceneLoadHandle : public IHandle {};

}  // namespace Halvix
