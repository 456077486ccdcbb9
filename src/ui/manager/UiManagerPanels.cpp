/*
 * Opens and closes panels, and adds or removes the rows of their lists. A load holds an input
 * blocker while the asset manager fetches the scene; on completion the scene is checked, its data
 * initialised and the panel registered by name before the caller hears of it. A load that ends in
 * any other way tells the caller first and then gives input back. Closing releases the panel as a
 * managed object and then unloads its scene, while PanelClosed takes it out of the dictionary and
 * announces it.
 */
#include <algorithm>

#include "core/scenes/IScene.h"
#include "data/assets/AssetManager.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/manager/UiManager.h"
#include "ui/manager/panels/UiPanel.h"

namespace Halvix {

namespace {

/// Input must come back even when a step of a load throws.
void ReleasingOnError(UiManager::InputBlocker& blocker, Engine::FunctionRef<void()> step) {
    // A step that succeeds leaves the blocker held, so the code after it decides when input
    // returns. The exception still travels on to the caller.
    try {
        step();
    } catch (...) {
        blocker.Release();
        throw;
    }
}

// Looks at root objects alone, not at their children, and takes the first match. Null becomes an
// error in PrepareScene.
Ref<UiPanel> FindPanelRoot(const IScene& scene) {
    for (const Ref<SceneObject>& root : scene.RootSceneObjectList()) {
        if (Ref<UiPanel> uiPanel = root->GetComponent<UiPanel>()) return uiPanel;
    }
    return nullptr;
}

}  // namespace

Ref<IAssetHandle> UiManager::LoadPanel(PanelRequest wanted, const Ref<IAssetHandle>& parentHandle,
                                       std::function<void()> finaliseAction, bool enable) {
    // Checked before the blocker is taken, so a refused name leaves nothing to release.
    RequireFreeName(wanted.name);
    // The handlers run after this function may have returned, so they share ownership of the one
    // request.
    const auto request = std::make_shared<PanelRequest>(std::move(wanted));
    DefaultAsynchronousOperation<Ref<IScene>> operation = CreateUiLoadingOperation(enable);
    const Ref<InputBlocker> blocker = BlockInput();

    // The caller's handler runs while input is still blocked. Input then comes back whether that
    // handler returns or throws.
    const auto giveUp = [blocker](Engine::FunctionRef<void()> tellCaller) {
        ReleasingOnError(*blocker, tellCaller);
        blocker->Release();
    };
    // Success does not release the blocker here: OpenPanel hands it to DelayedDispose. A throw
    // from OpenPanel releases it at once.
    operation.completionAction.Add(this, [this, request, blocker](const Ref<IScene>& scene) {
        ReleasingOnError(*blocker, [&] { OpenPanel(*request, scene, blocker); });
    });
    operation.cancelAction.Add([=] { giveUp([&] { request->operation.OnCancel(); }); });
    operation.exceptionAction.Add(
        [=](std::exception_ptr exception) { giveUp([&] { request->operation.OnException(exception); }); });
    operation.failedAction.Add(
        [=](const IError& error) { giveUp([&] { request->operation.OnFailed(error); }); });

    Ref<IAssetHandle> handle;
    // Covers a throw from the call itself, in which case the caller gets the exception and no
    // handle.
    ReleasingOnError(*blocker, [&] {
        handle = assetManager->LoadAssetScene(request->name + PanelSuffix(), std::move(operation),
                                              parentHandle, std::move(finaliseAction), request->persistent);
    });
    return handle;
}

void UiManager::RequireFreeName(const std::string& panelName) const {
    if (HasPanel(panelName)) throw ArgumentError("A panel of this name is already loaded: " + panelName);
}

void UiManager::OpenPanel(PanelRequest& request, const Ref<IScene>& scene, const Ref<InputBlocker>& blocker) {
    // An earlier load of the name may have ended meanwhile, and nobody could ever close this second copy.
    if (HasPanel(request.name)) scene->Unload(true);
    // Two loads of one name can both pass the check in LoadPanel while neither is registered. The
    // later one to finish throws here, before a panel is made of it.
    RequireFreeName(request.name);
    const Ref<UiPanel> uiPanel = PrepareScene(*scene, request.name);
    const Ref<Panel> panel =
        request.create(*this, scene, uiPanel->PrimaryDataStorage(), *uiPanel->SecondaryDataStorage());
    panel->uiPanel = uiPanel;
    panel->persistent = request.persistent;
    // Registered before the caller is told, so that its handler can already find the panel by name
    // or close it.
    namePanelDictionary.Add(request.name, panel);
    panel->BlockInput(true);

    request.operation.OnComplete(panel);
    // Started ahead of the early return below, so input also comes back for a panel that its own
    // caller has closed. Such a panel is neither persisted nor announced as Opened.
    BeginRoutine(DelayedDispose(blocker));
    if (!panel->GetManager()) return;  // The caller closed it straight away.

    if (request.persistent) {
        PersistManagedObject(panel);
        scene->Persist();
    }
    Trigger(NotificationUiPanel(panel, NotificationUiPanel::State::Opened));
}

Ref<UiPanel> UiManager::PrepareScene(const IScene& scene, const std::string& panelName) {
    const auto require = [&](bool present, const char* complaint) {
        if (!present) throw InvalidOperationError(complaint + panelName);
    };
    const Ref<UiPanel> uiPanel = FindPanelRoot(scene);
    require(uiPanel != nullptr, "Could not find the UiPanel object in the scene: ");
    require(uiPanel->PrimaryDataStorage() != nullptr, "Panel's dataStorage field is null in the scene: ");
    uiPanel->PrimaryDataStorage()->Initialise(this);

    require(uiPanel->RemovableEventSystem() != nullptr, "Panel's eventSystem field is null in scene: ");
    // The whole object that carries the scene's event system goes, not just the component.
    Destroy(uiPanel->RemovableEventSystem()->GetSceneObject());

    // The list has to be present but may be empty, in which case the loop below does nothing.
    require(uiPanel->SecondaryDataStorage().has_value(),
            "Panel's secondard data storage node list is null in scene: ");
    for (const Ref<UiDataStorage>& storage : *uiPanel->SecondaryDataStorage()) {
        // Several panels may list the same asset. The insertion succeeds for the first of them,
        // which initialises it, and the others skip it while it stays in the set.
        if (sharedAssetMap.insert(storage->UiAsset())) storage->Initialise(this);
    }
    return uiPanel;
}

Routine UiManager::DelayedDispose(Ref<InputBlocker> blocker) {
    co_await NextFrame();
    // Release rather than Dispose: if OpenPanel threw after starting this routine, the blocker was
    // disposed a frame ago, and a second Dispose would be an error.
    blocker->Release();
}

void UiManager::Close(const Ref<Panel>& panel) {
    const Ref<Panel> closing = panel;  // The panel's listeners may clear the caller's handle.
    ReleaseManagedObject(closing);
    closing->UnloadScene();
}

void UiManager::PanelClosed(const Ref<Panel>& panel) {
    // Searched by panel because the dictionary is keyed by name. A panel that is not registered is
    // still announced as Closed.
    const auto entry =
        std::ranges::find_if(namePanelDictionary, [&](const auto& each) { return each.second == panel; });
    // The key is copied because erasing by a reference into the entry would use a string that dies
    // with it.
    if (entry != namePanelDictionary.end()) namePanelDictionary.erase(std::string(entry->first));
    Trigger(NotificationUiPanel(panel, NotificationUiPanel::State::Closed));
}

// A copy, so a caller can close panels while walking it without disturbing the dictionary.
std::vector<Ref<UiManager::Panel>> UiManager::Panels() const {
    std::vector<Ref<Panel>> panels;
    for (const auto& [name, panel] : namePanelDictionary) panels.push_back(panel);
    return panels;
}

bool UiManager::HasCameraCanvas() const {
    return std::ranges::any_of(namePanelDictionary,
                               [](const auto& entry) { return entry.second->HasCameraCanvas(); });
}

Ref<UiManager::Node> UiManager::CloneListElement(const Engine::TypeInfo& elementType, const Ref<Panel>& panel,
                                                 const Ref<List>& list, const std::string& customIdentifier,
                                                 bool disabled) {
    // A fresh map keeps this row's references apart from those of rows cloned in other calls.
    ReferenceMap referenceMap;
    return CloneRow(referenceMap, elementType, panel, list, customIdentifier, disabled);
}

Ref<UiManager::Node> UiManager::CloneRow(ReferenceMap& referenceMap, const Engine::TypeInfo& elementType,
                                         const Ref<Panel>& panel, const Ref<List>& list,
                                         const std::string& customIdentifier, bool disabled) {
    Ref<Node> clone =
        panel->Data()->UiAsset()->AddNode(referenceMap, elementType, list->element, customIdentifier);
    // The mapping must be in place before RemapReferences. With element E cloned as C, a reference
    // to E inside C can then be turned into one to C.
    referenceMap.AddMapping(list->element, clone);
    list->AddNode(clone, disabled);
    clone->RemapReferences(referenceMap);
    return clone;
}

// The node is taken by value, so it outlives its removal from the list even if the list held the
// caller's reference. The type has to be the one it was filed under.
void UiManager::RemoveListElement(const Engine::TypeInfo& elementType, const Ref<Panel>& panel,
                                  const Ref<List>& list, Ref<Node> node) {
    list->RemoveNode(node);
    panel->Data()->UiAsset()->RemoveNode(elementType, node);
}

}  // namespace Halvix
