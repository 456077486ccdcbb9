/*
 * Creates scene objects and places them under a parent, under the shared "Game Objects" root or,
 * for the Halvix root, outside the reach of scene changes. The overloads of CreateSceneObject feed
 * into the longest one, which ends in Place.
 */
#include "core/scenes/HierarchyHelper.h"

#include "engine/scene/Scenes.h"

namespace Halvix::HierarchyHelper {

namespace {

constexpr const char* SceneObjectsName = "Game Objects";

Ref<SceneObject> AcquireRootSceneObject(const std::string& name) {
    // Only root objects of the active scene are searched, so each scene gets its own container.
    for (const Ref<SceneObject>& root : Service<Engine::Scenes>().Active()->Roots()) {
        if (root->Name() == name) return root;
    }
    return SceneObject::Create(name);
}

}  // namespace

Ref<SceneObject> CreateSceneObject(std::string name) {
    return CreateSceneObject(std::move(name), AcquireRootSceneObject(SceneObjectsName)->GetTransform());
}

Ref<SceneObject> CreateSceneObject(std::string name, const Ref<Transform>& parent) {
    return CreateSceneObject(std::move(name), {}, {}, parent);
}

Ref<SceneObject> CreateSceneObject(std::string name, Vector3 position, Quaternion rotation,
                                   const Ref<Transform>& parent) {
    Ref<SceneObject> sceneObject = SceneObject::Create(std::move(name));
    Place(*sceneObject, position, rotation, parent);
    return sceneObject;
}

void Place(SceneObject& sceneObject, Vector3 position, Quaternion rotation, const Ref<Transform>& parent) {
    Transform& transform = *sceneObject.GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    // Parenting comes last, once the world position and rotation are set. An empty parent leaves
    // the object where it is.
    if (parent) transform.SetParent(parent);
}

Ref<HalvixRoot> GetHalvixRoot() {
    // Later calls end here, because the component registers itself in HandleCreated.
    if (Ref<HalvixRoot> root = HalvixRoot::Instance()) return root;
    const Ref<SceneObject> sceneObject = SceneObject::Create("Halvix");
    Service<Engine::Scenes>().KeepAcrossLoads(sceneObject);
    return sceneObject->AddComponent<HalvixRoot>();
}

}  // namespace Halvix::HierarchyHelper
