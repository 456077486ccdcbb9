/*
 * Puts scene objects together and sets them going. NewObject makes one with its transform but
 * without a scene. Launch attaches finished trees, spreads activation through them, and only then
 * has RunDueHooks run the hooks of the components affected.
 */
#include "engine/scene/Assembly.h"

#include "engine/scene/Scheduler.h"

namespace Engine {

Ref<SceneObject> Assembly::NewObject(std::string name, const TypeInfo& transformType, Transform* parent) {
    Ref<SceneObject> object = New<SceneObject>();
    object->name = std::move(name);
    object->transform = transformType.Create().Cast<Transform>();
    object->transform->sceneObject = object;
    object->transform->created = true;  // It follows the hierarchy even while inactive.
    object->components.push_back(object->transform);
    ++object->componentChanges;
    object->transform->Link(parent, nullptr);
    return object;
}

void Assembly::FinishLoading(SceneObject& root) {
    root.ForEachComponentInChildren<Component>(Search::All, [](Component& each) { each.HandleLoaded(); });
}

void Assembly::Launch(const std::vector<Ref<SceneObject>>& roots, Transform* parent, Scene* scene) {
    // A parent's scene takes precedence over the one passed in.
    if (parent) scene = parent->GetSceneObject()->scene;
    // All roots add to this before RunDueHooks starts, so its hooks find every root already
    // attached.
    std::vector<Component*> affected;
    for (const Ref<SceneObject>& root : roots) {
        root->transform->Link(parent, scene);
        root->ForEachComponentInChildren<Transform>(Search::All,
                                                    [](Transform& each) { each.HandleParentChanged(); });
        root->PropagateActivation(affected);
    }
    if (parent) parent->NotifyChildrenChanged();
    RunDueHooks(affected);
}

void Assembly::RunDueHooks(const std::vector<Component*>& affected) {
    for (Component* component : affected) {
        if (component->routineCount > 0 && !component->sceneObject->activeInHierarchy) {
            Service<Scheduler>().StopRoutinesOf(*component);
        }
    }
    // Two passes, so that each affected component has had its turn at creation before the first
    // one is reconciled.
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->Reconcile();
}

}  // namespace Engine
