/*
 * Joins a scene with its data, answers questions about the screen from the lists in uiPanel, and
 * runs delayed actions as routines of the manager. The constructor leaves uiPanel empty, so it has
 * to be assigned before the canvas, raycaster or occluder methods are used. Handles and blockers
 * of delayed actions are kept here so that shutdown can end them.
 */
#include "ui/manager/panels/UiManagerPanel.h"

#include <algorithm>

#include "engine/ui/canvas/Canvas.h"
#include "ui/manager/UiManager.h"
#include "ui/manager/panels/Occluder.h"
#include "ui/manager/panels/UiPanel.h"

namespace Halvix {

UiManagerPanel::UiManagerPanel(Ref<IScene> uiScene, Ref<UiDataStorage> uiData, DataList secondaryDataList)
    : scene(std::move(uiScene)), data(std::move(uiData)), secondaryDataList(std::move(secondaryDataList)) {}

bool UiManagerPanel::HasCameraCanvas() const {
    return std::ranges::any_of(uiPanel->CanvasList(), [](const Ref<Engine::Canvas>& canvas) {
        return canvas && canvas->Mode() != Engine::CanvasMode::Overlay;
    });
}

Ref<UiDataStorageNode> UiManagerPanel::ChooseSchema(const NodeList& candidates,
                                                    const std::string& identifier) {
    if (candidates.empty()) return nullptr;
    // A lone candidate is returned even if its identifier differs from the one asked for. With two
    // or more, an unmatched identifier gives null instead.
    if (candidates.size() == 1) return candidates.front();
    if (identifier.empty()) {
        std::string names;
        for (const Ref<UiDataStorageNode>& node : candidates) {
            names += (names.empty() ? "" : ", ") + node->TypeName() + "[" + node->identifier + "]";
        }
        throw ArgumentError("There are two configs in the data and no identifier was specified: " + names);
    }
    const auto found =
        std::ranges::find_if(candidates, [&](const auto& node) { return node->identifier == identifier; });
    return found == candidates.end() ? nullptr : *found;
}

void UiManagerPanel::Close() {
    GetManager()->Close(this);
}

void UiManagerPanel::BlockInput(bool blocked) {
    // The lambda is generic because the two lists hold different raycaster types. Blocking is a
    // plain switch and not a count, so one call with false undoes several with true.
    const auto apply = [&](const auto& raycasters) {
        for (const auto& raycaster : raycasters) {
            if (raycaster) raycaster->SetEnabled(!blocked);
        }
    };
    apply(uiPanel->LegacyRaycasterList());
    apply(uiPanel->RaycasterList());
}

bool UiManagerPanel::IsTouchOver(Vector2 position) const {
    std::vector<Engine::UiHit> hits;
    for (const Ref<GraphicRaycaster>& raycaster : uiPanel->RaycasterList())
        raycaster->Raycast(position, hits);
    return !hits.empty();
}

std::optional<Rect> UiManagerPanel::GetOcclusionArea() const {
    std::optional<Rect> area;
    for (const Ref<Occluder>& occluder : uiPanel->OccluderList()) {
        if (occluder) Occluder::Merge(area, occluder->GetOccludedArea());
    }
    return area;
}

void UiManagerPanel::DelayedAction(float delay, std::function<void()> action) {
    // Handles that have become empty are dropped on each new request, which keeps the list from
    // growing for as long as the panel lives.
    std::erase_if(delayedActionSet, [](const RoutineHandle& routine) { return !routine; });
    delayedActionSet.push_back(GetManager()->BeginRoutine(RunAfter(delay, std::move(action))));
}

void UiManagerPanel::DelayedActionBlocked(float delay, std::function<void()> action) {
    const Ref<UiManager::InputBlocker> blocker = GetManager()->BlockInput();
    // The blocker is listed before the action is scheduled, because with no delay the action runs
    // inside the next call and takes it off the list again.
    delayedBlockers.push_back(blocker);
    DelayedAction(delay, [this, blocker, action = std::move(action)] {
        Engine::Runtime::Current().Guard(action);
        std::erase(delayedBlockers, blocker);
        blocker->Release();
    });
}

Routine UiManagerPanel::RunAfter(float delay, std::function<void()> action) {
    // The current frame's time is subtracted before the first wait. A delay of 0.05 with frames of
    // 0.02 falls to 0.03, 0.01 and -0.01, so the action runs after three waits.
    while (delay > 0) {
        delay -= GetManager()->DeltaTime();
        co_await NextFrame();
    }
    action();
}

void UiManagerPanel::OnShutdown() {
    SceneSetActive(false);
    // A stopped routine no longer reaches the release at the end of its action, so the blockers
    // still listed are released here. Otherwise input would stay blocked after the panel had gone.
    for (const RoutineHandle& routine : std::exchange(delayedActionSet, {})) routine.Stop();
    for (const auto& blocker : std::exchange(delayedBlockers, {}))
        blocker.As<UiManager::InputBlocker>()->Release();
    GetManager()->PanelClosed(this);
    data->Shutdown();
    data->Unload();
    ManagedObject::OnShutdown();
}

}  // namespace Halvix
