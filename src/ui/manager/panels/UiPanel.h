#pragma once

#include "core/objects/EngineBehaviour.h"
#include "engine/ui/events/CanvasRaycaster.h"

namespace Engine {
class Canvas;
class EventSystem;
}  // namespace Engine

namespace Halvix {

class GraphicRaycaster;
class Occluder;
class UiDataStorage;

/// On a root object of every panel scene: it names the parts that the UI manager works with.
class UiPanel : public EngineBehaviour {
public:
    static void Describe(Engine::Type<UiPanel>& type);

    const Ref<UiDataStorage>& PrimaryDataStorage() const { return dataStorage; }
    const std::optional<std::vector<Ref<UiDataStorage>>>& SecondaryDataStorage() const {
        return secondaryDataStorageList;
    }
    /// The scene's own, whose object the manager destroys: its event system serves all panels.
    const Ref<Engine::EventSystem>& RemovableEventSystem() const { return eventSystem; }
    const std::vector<Ref<Occluder>>& OccluderList() const { return occluders; }
    const std::vector<Ref<Engine::Canvas>>& CanvasList() const { return canvases; }
    const std::vector<Ref<GraphicRaycaster>>& RaycasterList() const { return raycasters; }
    const std::vector<Ref<Engine::CanvasRaycaster>>& LegacyRaycasterList() const { return legacyRaycasters; }

    void OnRaycasterAdded(const Ref<GraphicRaycaster>& raycaster) { raycasters.push_back(raycaster); }
    void OnRaycasterRemoved(const Ref<GraphicRaycaster>& raycaster) { std::erase(raycasters, raycaster); }

private:
    Ref<UiDataStorage> dataStorage;
    Ref<Engine::EventSystem> eventSystem;
    std::optional<std::vector<Ref<UiDataStorage>>> secondaryDataStorageList{std::in_place};
    std::vector<Ref<Occluder>> occluders;
    std::vector<Ref<Engine::Canvas>> canvases;
    std::vector<Ref<GraphicRaycaster>> raycasters;
    std::vector<Ref<Engine::CanvasRaycaster>> legacyRaycasters;
};

/// A raycaster that enters itself with its panel, so that blocking input reaches it. Unless it names a panel,
/// it takes the one above it.
class GraphicRaycaster : public Engine::CanvasRaycaster {
public:
    using Filter = std::function<void(std::vector<Engine::UiHit>&)>;

    static void Describe(Engine::Type<GraphicRaycaster>& type);

    /// When it is set, it may edit the results of every such raycaster.
    static Filter& FilterRaycastArrayDelegate();

    void Raycast(Vector2 position, std::vector<Engine::UiHit>& hits) {
        Raycast(Engine::PointerEvent{.position = position}, hits);
    }
    void Raycast(const Engine::PointerEvent& event, std::vector<Engine::UiHit>& hits) override;

    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    Ref<UiPanel> uiPanel;
};

}  // namespace Halvix
