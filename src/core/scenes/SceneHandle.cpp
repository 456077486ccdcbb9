/*
 * Tracks one scene through its states and guards each operation by them: Cancel acts only while
 * Loading, Unload only once Loaded. SceneManager drives it from outside by setting cancelAction
 * and calling EndLoad.
 */
#include "core/scenes/SceneHandle.h"

#include <fmt/format.h>

#include "core/scenes/SceneManager.h"

namespace Halvix {

std::string SceneHandle::ToString() const {
    return fmt::format("[Scene: name={}, state={}]", Name(), EnumName(state));
}

bool SceneHandle::Cancel() {
    if (state != State::Loading) return false;
    state = State::Cancelled;
    // The action is taken out before it runs, so it cannot run twice, and it already finds the
    // state Cancelled.
    if (cancelAction) std::exchange(cancelAction, nullptr)();
    return true;
}

void SceneHandle::Unload(bool destroySceneObjects) {
    if (state != State::Loaded) return;
    UnloadInternal(destroySceneObjects);
    // A hand-over has released it already when another manager unloads it on being deactivated.
    if (const Ref<SceneManager> manager = GetManager()) manager->ReleaseManagedObject(this);
}

void SceneHandle::Persist() {
    GetManager()->PersistManagedObject(this);
}

void SceneHandle::SetActive(bool active) {
    // The exchange stores the new value and returns the old one, so a repeated call changes
    // nothing.
    if (active == std::exchange(isActive, active)) return;
    if (active) {
        for (const Ref<SceneObject>& root : std::exchange(disabledRootSceneObjects, {})) {
            // A root may have been destroyed while it was hidden.
            if (root) root->SetActive(true);
        }
        return;
    }
    for (const Ref<SceneObject>& root : RootSceneObjectList()) {
        // Roots that were already inactive are not recorded, so showing the scene again leaves
        // them inactive.
        if (!root->ActiveSelf()) continue;
        disabledRootSceneObjects.push_back(root);
        root->SetActive(false);
    }
}

void SceneHandle::EndLoad(const Ref<Engine::Scene>& scene) {
    View(scene);
    state = scene ? State::Loaded : State::Failed;
    cancelAction = nullptr;
}

void SceneHandle::UnloadInternal(bool destroySceneObjects) {
    if (state != State::Loaded) return;
    state = State::Unloaded;
    if (destroySceneObjects) {
        const std::vector<Ref<SceneObject>> roots = RootSceneObjectList();
        // All roots are deactivated before the first is destroyed.
        for (const Ref<SceneObject>& root : roots) root->SetActive(false);
        for (const Ref<SceneObject>& root : roots) Engine::DestroyNow(root);
    }
    if (EngineScene()) Service<Engine::Scenes>().UnloadAsync(EngineScene());
}

void SceneHandle::OnShutdown() {
    Cancel();
    // A loaded scene is not unloaded here but queued, and the manager unloads it when it is next
    // activated or shut down.
    if (state == State::Loaded) GetManager()->unloadSceneList.emplace_back(this);
    ManagedObject::OnShutdown();
}

}  // namespace Halvix
