/*
 * Replaces an object's children with one clone of a template and names the object after it.
 * HandleCreated starts this unless an instantiated object is already set. SetObjectAsChild places
 * the clone and records it, and DestroyInstantiatedObject can later remove it.
 */
#include "data/scenes/VirtualPrefabChild.h"

#include "core/scenes/HierarchyHelper.h"

namespace Halvix {

void VirtualPrefabChild::Describe(Engine::Type<VirtualPrefabChild>& type) {
    type.Base<EngineBehaviour>()
        .Field("virtualPrefix", &VirtualPrefabChild::virtualPrefix)
        .Field("childPrefab", &VirtualPrefabChild::childPrefab);
}

void VirtualPrefabChild::InstantiateVirtualChild() {
    for (const Ref<Transform>& child : GetTransform()->Children()) Destroy(child->GetSceneObject());
    if (!childPrefab) {
        GetSceneObject()->SetName("Virtual_NoChildAssigned");
        return;
    }
    const Ref<SceneObject> copy = Clone(childPrefab);
    GetSceneObject()->SetName("Virtual_" + copy->Name());
    SetObjectAsChild(copy);
    copy->AddComponent<SceneNestedObject>();
}

void VirtualPrefabChild::SetObjectAsChild(const Ref<SceneObject>& child) {
    Transform& transform = *child->GetTransform();
    // Read before SetParent, after which the parent's scale would count too. A world scale of 2
    // becomes a local 2, so under a parent scaled by 3 it shows as 6.
    const Vector3 scale = transform.WorldScale();
    transform.SetParent(GetTransform(), Engine::Keep::LocalPose);
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale(scale);
    instantiatedObject = child;
}

void VirtualPrefabChild::DestroyInstantiatedObject() {
    Engine::DestroyNow(std::exchange(instantiatedObject, nullptr));
}

void VirtualPrefabChild::HandleCreated() {
    EngineBehaviour::HandleCreated();
    if (!instantiatedObject) InstantiateVirtualChild();
}

}  // namespace Halvix
