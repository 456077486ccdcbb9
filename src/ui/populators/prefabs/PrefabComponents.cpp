/*
 * Gives spawned objects what their view needs: node data for their own logic, animation events
 * passed on to listeners, a shared way of being kept inactive, and the removal of parts at
 * creation. The components do not depend on one another.
 */
#include "ui/populators/prefabs/PrefabComponents.h"

#include "ui/populators/lists/ListPopulators.h"
#include "ui/populators/selectors/UiSelectorPopulator.h"

namespace Halvix {

void UiPrefabInstance::Initialise(Ref<UiDataStorageNodePrefab> prefabData) {
    // Stored before the hook runs, because GetManager and Format read it unchecked and an
    // OnInitialise may call them.
    data = std::move(prefabData);
    OnInitialise();
}

double UiPrefabInstance::RealEpochSeconds() const {
    return GetManager()->RealEpochSeconds();
}

void UiPrefabEventHandler::Describe(Engine::Type<UiPrefabEventHandler>& type) {
    type.Base<Component>().AnimationEvent("Trigger", &UiPrefabEventHandler::Trigger);
}

void UiPrefabEventHandler::Trigger(const std::string& text) {
    // A text that names an event raises both events, this one first; any other text raises only
    // the second.
    if (const std::optional<Event> event = Engine::ParseEnum<Event>(text, true)) OnEvent(*event);
    OnAnimationEvent(text);
}

void SceneObjectDisabler::Describe(Engine::Type<SceneObjectDisabler>& type) {
    type.Base<Component>().Field("id", &SceneObjectDisabler::id).Shorthand("id");
}

SceneObjectDisabler::Handle SceneObjectDisabler::Disable() {
    Handle handle;
    handle.owner = this;
    // Numbers start at 1 and are not handed out again, so disposing of an old handle twice cannot
    // release somebody else's.
    handle.number = ++handlesGiven;
    handleSet.insert(handle.number);
    GetSceneObject()->SetActive(false);
    return handle;
}

void SceneObjectDisabler::Handle::Dispose() const {
    if (!owner) return;
    if (!owner->handleSet.erase(number)) throw InvalidOperationError("Handle disposed twice");
    // With two handles out, disposing of the first leaves one number in the set and the object
    // inactive; the second makes it active again.
    if (!owner->Disabled()) owner->GetSceneObject()->SetActive(true);
}

void PrefabTrimmer::Describe(Engine::Type<PrefabTrimmer>& type) {
    type.Base<Component>()
        .Field("destroyObjectList", &PrefabTrimmer::destroyObjectList)
        .Field("cellDereferenceList", &PrefabTrimmer::cellDereferenceList)
        .Field("selectorDereferenceList", &PrefabTrimmer::selectorDereferenceList);
}

void PrefabTrimmer::HandleCreated() {
    OrderedSet<Ref<SceneObject>> objects;
    OrderedSet<Ref<Component>> components;
    OrderedSet<Ref<UiPopulator>> populators;
    for (const Ref<Engine::Object>& entry : destroyObjectList) {
        const Ref<SceneObject> root = entry.As<SceneObject>();
        // An entry that is not a scene object adds nothing to the sets, but is still destroyed at
        // the end.
        if (!root) continue;
        for (const Ref<Component>& component :
             root->GetComponentsInChildren<Component>(Engine::Search::All)) {
            objects.insert(component->GetSceneObject());
            components.insert(component);
            if (const Ref<UiPopulator> populator = component.As<UiPopulator>()) populators.insert(populator);
        }
    }

    // References are dropped while the parts still exist, so the destruction has to come last.
    for (const Ref<UiCellPopulator>& cell : cellDereferenceList) cell->Dereference(populators);
    for (const Ref<UiSelectorPopulator>& selector : selectorDereferenceList)
        selector->Dereference(objects, components);
    for (const Ref<Engine::Object>& entry : destroyObjectList) Destroy(entry);
}

}  // namespace Halvix
