/*
 * Keeps a panel's list of raycasters up to date and lets one shared filter edit their results.
 * Each raycaster adds itself when created and removes itself when destroyed, which is why that
 * list is not among the fields described for the panel.
 */
#include "ui/manager/panels/UiPanel.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/binding/nodes/UiDataStorageAsset.h"
#include "ui/manager/panels/Occluder.h"

namespace Halvix {

namespace {

// Gives the filter a type of its own, by which Service finds the single shared instance.
struct RaycastFilter {
    GraphicRaycaster::Filter filter;
};

}  // namespace

void UiPanel::Describe(Engine::Type<UiPanel>& type) {
    type.Base<EngineBehaviour>()
        .Field("dataStorage", &UiPanel::dataStorage)
        .Field("eventSystem", &UiPanel::eventSystem)
        .Field("secondaryDataStorageList", &UiPanel::secondaryDataStorageList)
        .Field("occluders", &UiPanel::occluders)
        .Field("canvases", &UiPanel::canvases)
        .Field("legacyRaycasters", &UiPanel::legacyRaycasters);
}

void GraphicRaycaster::Describe(Engine::Type<GraphicRaycaster>& type) {
    type.Base<CanvasRaycaster>().Field("uiPanel", &GraphicRaycaster::uiPanel);
}

GraphicRaycaster::Filter& GraphicRaycaster::FilterRaycastArrayDelegate() {
    return Service<RaycastFilter>().filter;
}

void GraphicRaycaster::Raycast(const Engine::PointerEvent& event, std::vector<Engine::UiHit>& hits) {
    CanvasRaycaster::Raycast(event, hits);
    // The filter receives the whole vector, including hits the caller had already gathered from
    // other raycasters.
    if (const Filter& filter = FilterRaycastArrayDelegate()) filter(hits);
}

void GraphicRaycaster::HandleCreated() {
    CanvasRaycaster::HandleCreated();
    if (!uiPanel) uiPanel = GetComponentInParent<UiPanel>();
    // A panel has to be known by now, either named in the field or found above this object.
    uiPanel->OnRaycasterAdded(this);
}

void GraphicRaycaster::HandleDestroyed() {
    // The panel may be destroyed before its raycaster, so it is told only while it can still be
    // read.
    if (uiPanel.Readable()) uiPanel->OnRaycasterRemoved(this);
    CanvasRaycaster::HandleDestroyed();
}

}  // namespace Halvix
