#pragma once

#include "core/scenes/HalvixRoot.h"

namespace Halvix {

/// Marks the copy that a VirtualPrefabChild has made.
class SceneNestedObject final : public Engine::Component {};

/// Makes scene objects in their usual places.
namespace HierarchyHelper {

/// Under the active scene's root object "Game Objects".
Ref<SceneObject> CreateSceneObject(std::string name);
/// An object that is given a parent keeps its place in the world, which is the origin unless one is given.
Ref<SceneObject> CreateSceneObject(std::string name, const Ref<Transform>& parent);
Ref<SceneObject> CreateSceneObject(std::string name, Vector3 position, Quaternion rotation,
                                   const Ref<Transform>& parent = {});

void Place(SceneObject& sceneObject, Vector3 position, Quaternion rotation, const Ref<Transform>& parent);

template <class TComponent>
Ref<TComponent> CreateSceneObjectWithComponent(std::string name) {
    return CreateSceneObject(std::move(name))->AddComponent<TComponent>();
}

/// The component is created before the object is placed.
template <class TComponent>
Ref<TComponent> CreateSceneObjectWithComponent(std::string name, Vector3 position, Quaternion rotation,
                                               const Ref<Transform>& parent = {}) {
    const Ref<SceneObject> sceneObject = SceneObject::Create(std::move(name));
    Ref<TComponent> component = sceneObject->AddComponent<TComponent>();
    Place(*sceneObject, position, rotation, parent);
    return component;
}

template <class TComponent>
Ref<TComponent> CreateSceneObjectWithComponent(std::string name, const Ref<Transform>& parent) {
    const Ref<SceneObject> sceneObject = SceneObject::Create(std::move(name));
    Ref<TComponent> component = sceneObject->AddComponent<TComponent>();
    sceneObject->GetTransform()->SetParent(parent);
    return component;
}

using Engine::Destroy;

/// Made on first use.
Ref<HalvixRoot> GetHalvixRoot();

/// The one TComponent under the root, made on first use on a child that is named after it.
template <class TComponent>
Ref<TComponent> GetChildOfHalvixRoot() {
    const Ref<HalvixRoot> root = GetHalvixRoot();
    if (Ref<TComponent> existing = root->GetComponentInChildren<TComponent>()) return existing;
    return SceneObject::Create(Engine::TypeOf<TComponent>().Name(), root->GetTransform())
        ->template AddComponent<TComponent>();
}

}  // namespace HierarchyHelper
}  // namespace Halvix
