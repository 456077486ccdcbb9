/*
 * Holds the tree of scene objects together: attaching components, searching, passing activation
 * down and taking a subtree apart. An object is active when it is in a scene, its own flag is set
 * and its parent is active. That result is stored in each object, and a change is carried through
 * the subtree before any hook runs. Destruction uses the same path, so components are disabled
 * before they are destroyed.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Assembly.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent,
                                     const TypeInfo& transformType) {
    Ref<SceneObject> object = Assembly::NewObject(std::move(name), transformType, nullptr);
    Assembly::Launch({object}, parent.Get(), parent ? nullptr : Service<Scenes>().Active().Get());
    return object;
}

std::string SceneObject::Path() const {
    return transform->parent ? transform->parent->GetSceneObject()->Path() + "/" + name : name;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= Layers::Count) ThrowBadIndex(value, Layers::Count);
    layer = value;
}

Ref<Scene> SceneObject::GetScene() const {
    return scene;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActivation();
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
    Ref<Component> component = type.Create().Cast<Component>();
    Attach(component);
    return component;
}

// The component is listed and the change counted before its hooks run, so a hook can already find
// it on the object. On an inactive object both calls at the end do nothing.
void SceneObject::Attach(const Ref<Component>& component) {
    if (dismantling) throw InvalidOperationError("Cannot add a component to the destroyed object " + name);
    if (component.Is<Transform>()) throw InvalidOperationError(name + " has a transform already");
    component->sceneObject = this;
    components.push_back(component);
    ++componentChanges;
    component->CreateIfDue();
    component->Reconcile();
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
    for (const Ref<Component>& component : components) {
        if (type.IsInstance(*component)) return component;
    }
    return nullptr;
}

// This object's own components are visited whatever its activation. Indices stay usable if `visit`
// adds a component, where iterators might not.
bool SceneObject::Walk(Scope scope, Search search, FunctionRef<bool(Component&)> visit) const {
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (visit(*components[i])) return true;
    }
    const auto searched = [&](const SceneObject& object) {
        // Nothing in a template is active in the hierarchy, so there the object's own flag
        // decides.
        return search == Search::All || (scene ? object.activeInHierarchy : object.activeSelf);
    };
    if (scope == Scope::Ancestors) {
        for (const Transform* above = transform->parent; above; above = above->parent) {
            const SceneObject& ancestor = *above->GetSceneObject();
            // An inactive ancestor is passed over and the search goes on above it, whereas an
            // inactive child below hides its whole subtree. Each ancestor is walked for itself
            // alone, or those above it would be visited repeatedly.
            if (searched(ancestor) && ancestor.Walk(Scope::Self, search, visit)) return true;
        }
    } else if (scope == Scope::Descendants) {
        for (std::size_t i = 0; i < transform->children.size(); ++i) {
            const SceneObject& child = *transform->children[i]->GetSceneObject();
            if (searched(child) && child.Walk(scope, search, visit)) return true;
        }
    }
    return false;
}

// Sets only the scene; the active flags need a RefreshActivation of their own. If the scene is
// unchanged, the descendants are not visited.
void SceneObject::EnterScene(Scene* value) {
    if (std::exchange(scene, value) == value) return;
    for (const Ref<Transform>& child : transform->children) child->GetSceneObject()->EnterScene(value);
}

void SceneObject::RefreshActivation() {
    std::vector<Component*> affected;
    PropagateActivation(affected);
    Assembly::RunDueHooks(affected);
}

// Stops where the stored result stays the same, because the objects below depend on it. When a
// parent is switched on, a child whose own flag is off stays inactive, and nothing under it is
// collected.
void SceneObject::PropagateActivation(std::vector<Component*>& affected) {
    const Transform* parent = transform->parent;
    const bool active =
        scene && activeSelf && !dismantling && (!parent || parent->GetSceneObject()->activeInHierarchy);
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const Ref<Component>& component : components) affected.push_back(&*component);
    for (const Ref<Transform>& child : transform->children)
        child->GetSceneObject()->PropagateActivation(affected);
}

void SceneObject::Dismantle() {
    // Makes the whole subtree inactive, so its disabling hooks run while the hierarchy is still
    // complete.
    dismantling = true;
    RefreshActivation();

    // Walks a copy of the list, since each component erases itself from the original as it goes.
    // The transform waits, because the children still hang from it.
    for (const Ref<Component>& component : std::vector(components)) {
        if (component != transform) DestroyNow(component);
    }
    // A hook may bring children or take them away while the others go.
    for (std::size_t i = 0; i < transform->children.size();) {
        const Ref<SceneObject> child = transform->children[i]->GetSceneObject();
        // Begins again at the front after each child, as the list may have changed. Children
        // already being dismantled are stepped over, or the loop would not end.
        i = child->dismantling ? i + 1 : 0;
        DestroyNow(child);
    }
    // What is left is being dismantled further up the call stack.
    for (const Ref<Transform>& child : std::exchange(transform->children, {})) {
        child->parent = nullptr;
        child->GetSceneObject()->EnterScene(nullptr);
    }

    // Kept from before the unlinking, for the notice at the end. A parent that is itself going
    // gets none.
    Transform* parent = transform->parent;
    transform->Unlink();
    scene = nullptr;
    DestroyNow(transform);
    components.clear();
    ++componentChanges;
    transform->sceneObject = nullptr;  // Or the two would hold each other for good.
    if (parent && !parent->GetSceneObject()->dismantling) parent->NotifyChildrenChanged();
}

}  // namespace Engine
