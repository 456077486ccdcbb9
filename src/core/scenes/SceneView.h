#pragma once

#include "core/Vocabulary.h"
#include "core/scenes/IScene.h"
#include "engine/scene/Scenes.h"

namespace Halvix {

/// The part of an IScene that only looks at one of the engine's scenes.
class SceneView : public IScene {
public:
    const Ref<Engine::Scene>& EngineScene() const { return engineScene; }

    const std::string& Name() const final { return name; }
    std::vector<Ref<SceneObject>> RootSceneObjectList() const final;
    void TransferRootSceneObjects(const std::vector<Ref<SceneObject>>& sceneObjects) final;
    Ref<SceneObject> CreateSceneObject(std::string objectName = "Game Object") final;

protected:
    void View(const Ref<Engine::Scene>& scene);

private:
    Ref<Engine::Scene> engineScene;
    std::string name;
};

}  // namespace Halvix
