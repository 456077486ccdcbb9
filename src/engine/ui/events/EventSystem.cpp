/*
 * Keeps the enabled event systems in the order of their enabling and lets only the first drive
 * input. Each frame the UiEvents step runs that system's first enabled input module, which calls
 * back here for raycasts and selection. When the first system is disabled, the next in line takes
 * over.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/ui/events/CanvasRaycaster.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/events/InputModule.h"

namespace Engine {
namespace {

InputModule* ModuleOf(const EventSystem& system) {
    InputModule* first = nullptr;
    ForEachEnabled<InputModule>(*system.GetSceneObject(),
                                [&](InputModule& each) { first = first ? first : &each; });
    return first;
}

struct EnabledEventSystems {
    explicit EnabledEventSystems(Runtime& runtime) {
        // The step is added once, when the service is made, and looks up the system and module
        // anew every frame.
        runtime.AddStep(FrameStage::UiEvents, [this] {
            if (InputModule* input = all.empty() ? nullptr : ModuleOf(*all.front())) input->Process();
        });
    }

    std::vector<EventSystem*> all;
};

}  // namespace

void EventSystem::Describe(Type<EventSystem>& type) {
    type.Base<Component>().Field("dragThreshold", &EventSystem::dragThreshold);
}

Ref<EventSystem> EventSystem::Current() {
    const auto& all = Service<EnabledEventSystems>().all;
    return all.empty() ? nullptr : all.front();
}

void EventSystem::HandleEnabled() {
    Service<EnabledEventSystems>().all.push_back(this);
}

void EventSystem::HandleDisabled() {
    std::erase(Service<EnabledEventSystems>().all, this);
}

void EventSystem::RaycastAll(const PointerEvent& event, std::vector<UiHit>& hits) const {
    hits.clear();
    CanvasRaycaster::AllEnabled().ForEach(
        [&](CanvasRaycaster& raycaster) { raycaster.Raycast(event, hits); });
    // Each raycaster has sorted only its own hits; this puts those of different canvases in order.
    std::ranges::sort(hits, &UiHit::IsInFrontOf);
}

bool EventSystem::IsPointerOverUi() const {
    const InputModule* input = ModuleOf(*this);
    return input && input->IsPointerOverUi(std::nullopt);
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    const InputModule* input = ModuleOf(*this);
    return input && input->IsPointerOverUi(pointerId);
}

void EventSystem::SetSelected(const Ref<SceneObject>& value) {
    if (selected == value) return;
    // A copy, as the reference may lead to something that an OnDeselect handler changes.
    const Ref<SceneObject> wanted = value;
    SendEvent(std::exchange(selected, wanted), &ISelectHandler::OnDeselect);
    // An OnDeselect handler may select another object. That inner call has then already sent its
    // own OnSelect, so the one for the outdated choice is left out.
    if (selected == wanted) SendEvent(wanted, &ISelectHandler::OnSelect);
}

}  // namespace Engine
