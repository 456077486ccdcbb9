#pragma once

#include "core/objects/EngineBehaviour.h"

namespace Halvix {

/// Stands for a child template: when it is created, it replaces its object's children with a fresh copy.
class VirtualPrefabChild : public EngineBehaviour {
public:
    static void Describe(Engine::Type<VirtualPrefabChild>& type);

    const Ref<SceneObject>& ChildPrefab() const { return childPrefab; }
    /// It counts from the next InstantiateVirtualChild.
    void SetChildPrefab(Ref<SceneObject> value) { childPrefab = std::move(value); }
    const Ref<SceneObject>& InstantiatedObject() const { return instantiatedObject; }
    bool HasInstantiatedObject() const { return static_cast<bool>(instantiatedObject); }
    bool HasReferenceToInstantiate() const { return static_cast<bool>(childPrefab); }

    void InstantiateVirtualChild();
    /// Puts the object at this one's origin, with the scale that it had in the world as its local scale.
    void SetObjectAsChild(const Ref<SceneObject>& child);
    void DestroyInstantiatedObject();

    void HandleCreated() override;

private:
    std::string virtualPrefix;
    Ref<SceneObject> childPrefab;
    Ref<SceneObject> instantiatedObject;
};

}  // namespace Halvix
