/*
 * Forwards root listing, transfers and creation to one engine scene, which a derived class chooses
 * through View.
 */
#include "core/scenes/SceneView.h"

namespace Halvix {

std::vector<Ref<SceneObject>> SceneView::RootSceneObjectList() const {
    return engineScene ? engineScene->Roots() : std::vector<Ref<SceneObject>>();
}

void SceneView::TransferRootSceneObjects(const std::vector<Ref<SceneObject>>& sceneObjects) {
    for (const Ref<SceneObject>& sceneObject : sceneObjects) {
        // Detached first, so that the object arrives as a root and keeps no tie to its old parent.
        sceneObject->GetTransform()->SetParent(nullptr);
        Service<Engine::Scenes>().MoveToScene(sceneObject, engineScene);
    }
}

Ref<SceneObject> SceneView::CreateSceneObject(std::string objectName) {
    Ref<SceneObject> sceneObject = SceneObject::Create(std::move(objectName));
    TransferRootSceneObjects({sceneObject});
    return sceneObject;
}

void SceneView::View(const Ref<Engine::Scene>& scene) {
    engineScene = scene;
    // A null scene keeps the last name.
    if (scene) name = scene->Name();
}

}  // namespace Halvix
