/*
 * Gathers a scene's adjusters once, at creation, and later hands them the display type and
 * orientation to correct for. A forced type wins over the detected one; with neither, the authored
 * values stay untouched.
 */
#include "ui/manager/adjust/UiAdjustComponent.h"

#include "core/device/DeviceHelper.h"
#include "engine/scene/Scenes.h"

namespace Halvix {

void UiAdjustSceneController::Describe(Engine::Type<UiAdjustSceneController>& type) {
    type.Base<EngineBehaviour>().Field("forceAdjustType", &UiAdjustSceneController::forceAdjustType);
}

bool UiAdjustSceneController::DeviceIsIPhoneX() {
    return DeviceHelper::IsIPhoneX();
}

void UiAdjustSceneController::HandleCreated() {
    EngineBehaviour::HandleCreated();
    lastRecordedScreenOrientation = Service<Engine::Screen>().Orientation();
    for (const Ref<SceneObject>& root : GetSceneObject()->GetScene()->Roots()) {
        // Together with ActiveOnly this leaves out adjusters that are inactive now, and they are
        // not picked up later.
        if (!root->ActiveSelf()) continue;
        root->ForEachComponentInChildren<UiAdjustComponent>(
            Engine::Search::ActiveOnly,
            [&](UiAdjustComponent& adjuster) { cachedUiAdjustComponents.emplace_back(&adjuster); });
    }
}

void UiAdjustSceneController::HandleFrame() {
    const Engine::ScreenOrientation orientation = Service<Engine::Screen>().Orientation();
    // The exchange stores the new orientation while comparing the old, so one turn causes one
    // Refresh.
    if (std::exchange(lastRecordedScreenOrientation, orientation) != orientation) Refresh();
}

void UiAdjustSceneController::Refresh() {
    UiAdjustDisplayType type = forceAdjustType;
    if (type == UiAdjustDisplayType::None && DeviceIsIPhoneX()) type = UiAdjustDisplayType::iPhoneX;
    if (type == UiAdjustDisplayType::None) return;
    for (const Ref<UiAdjustComponent>& adjuster : cachedUiAdjustComponents) {
        // The list is not rebuilt, so entries that have since become empty are passed over.
        if (adjuster) adjuster->AdjustUi(type, Service<Engine::Screen>().Orientation());
    }
}

}  // namespace Halvix
