/*
 * Runs the UI's life cycle and answers whether the UI is taking input or covering the screen.
 * Blockers share one count, and panels hear of it just when the blocked state flips. Start-up
 * acquires the managers, makes an event system if content gave none, and registers for the late
 * frame, where occlusion is checked and changes are announced. Shutdown undoes these steps.
 */
#include "ui/manager/UiManager.h"

#include "core/managers/Initialiser.h"
#include "data/assets/AssetManager.h"
#include "data/cache/CacheManager.h"
#include "engine/object/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/window/Screen.h"
#include "ui/manager/input/StandaloneInputModuleExtended.h"
#include "ui/manager/panels/Occluder.h"
#include "ui/manager/sound/UiSoundManager.h"

namespace Halvix {

UiManager::InputBlocker::InputBlocker(const Ref<UiManager>& ownerManager) : manager(ownerManager) {
    // The owner must exist here, as it is used without a test.
    manager->CountBlocker(1);
}

// For callers who end the block themselves: a second call throws, where Release just does nothing.
void UiManager::InputBlocker::Dispose() {
    if (disposed) throw InvalidOperationError("DisableHandle has already been disposed");
    Release();
}

void UiManager::InputBlocker::Release() {
    // Marks itself disposed before it counts down, so a blocker is taken off the count once at
    // most. If the manager is already gone there is no count to change.
    if (!std::exchange(disposed, true) && manager) manager->CountBlocker(-1);
}

void UiManager::Describe(Engine::Type<UiManager>& type) {
    type.Base<UiNodeHost>().Field("uiEventSystem", &UiManager::uiEventSystem);
}

void UiManager::OnInitialise() {
    UiNodeHost::OnInitialise();
    assetManager = GetInitialiser()->AcquireManager<AssetManager>();
    cacheManager = GetInitialiser()->AcquireManager<CacheManager>();
    // An event system from content is used as it is, and no input module is made for it here.
    if (!uiEventSystem) {
        const Ref<SceneObject> holder = SceneObject::Create("UiManagerEventSystem");
        // The manager keeps using this object after a scene change, so the object must outlive the
        // scene.
        Service<Engine::Scenes>().KeepAcrossLoads(holder);
        uiEventSystem = holder->AddComponent<Engine::EventSystem>();
        inputModule = holder->AddComponent<StandaloneInputModuleExtended>();
    }
    RegisterForUpdate(UpdateType::LateFrame);
}

void UiManager::OnPause(bool paused) {
    UiNodeHost::OnPause(paused);
    for (const Ref<Panel>& panel : Panels()) panel->OnPause(paused);
}

void UiManager::OnDeactivate() {
    // Persistent assets stay loaded through a deactivation; OnShutdown unloads them as well.
    UnloadSharedAssets(false);
    UiNodeHost::OnDeactivate();
}

void UiManager::OnShutdown() {
    // Updates stop first, so that no late frame asks the panels for their area while they are
    // being unloaded.
    UnregisterForUpdate(UpdateType::LateFrame);
    UnloadSharedAssets(true);
    for (const Ref<Panel>& panel : Panels()) {
        if (panel->persistent) panel->UnloadScene();
    }
    // Takes the whole scene object with it, even when the event system came from content.
    Destroy(uiEventSystem->GetSceneObject());
    UiNodeHost::OnShutdown();
}

void UiManager::UnloadSharedAssets(bool persistentToo) {
    // Walks a copy, because the erase below would otherwise change the items under the loop.
    for (const Ref<UiDataStorageAsset>& asset : std::vector(sharedAssetMap.Items())) {
        if (asset->Persistent() && !persistentToo) continue;
        asset->Shutdown();
        asset->Unload();
        sharedAssetMap.erase(asset);
    }
}

void UiManager::LoadDefaultAssets() {
    assetManager->LoadAsset<Engine::Material>(
        "material_ui_defaultgreyscale",
        {this, [this](const Ref<Engine::Material>& material) { greyscaleMaterial = material; }}, {}, {},
        true);
}

void UiManager::TriggerSound(ButtonSound sound, const std::string& identifier) {
    if (sound == ButtonSound::None) return;
    // Raised before the sound manager is looked up, so listeners hear of the sound even when
    // nothing can play it.
    SoundHasTriggered(sound, identifier);
    if (const Ref<UiSoundManager> sounds = SoundManager()) sounds->Play(sound, 1);
}

void UiManager::CountBlocker(int change) {
    const bool wasBlocked = InputBlocked();
    blockInputReferenceCount += change;
    // A second blocker that leaves InputBlocked() as it was reaches no panel. Past this line the
    // state has flipped, so `!wasBlocked` is the new state.
    if (InputBlocked() == wasBlocked) return;
    for (const auto& [name, panel] : namePanelDictionary) panel->BlockInput(!wasBlocked);
}

bool UiManager::IsHandlingInput() const {
    // Blocked input counts as handled, wherever the pointer is.
    return InputBlocked() || uiEventSystem->IsPointerOverUi();
}

bool UiManager::IsHandlingInput(int pointerId) const {
    return InputBlocked() || uiEventSystem->IsPointerOverUi(pointerId);
}

bool UiManager::AcquireSingleTouch() {
    const int frame = Service<Engine::Time>().FrameCount();
    // The first caller in a frame gets true and claims the touch. If the stored frame is 119, a
    // call in frame 120 stores 120 and gives true, and a second call in frame 120 gives false.
    return std::exchange(singleTouchFrame, frame) != frame;
}

Event<const TouchedObjectInfo&>* UiManager::ValidTapEvent() {
    // Null without an input module, so callers must test it before they subscribe.
    return inputModule ? &inputModule->validTapOnUiObjectEvent : nullptr;
}

std::optional<Rect> UiManager::GetOcclusionArea() const {
    std::optional<Rect> area;
    for (const auto& [name, panel] : namePanelDictionary) Occluder::Merge(area, panel->GetOcclusionArea());
    // Stays empty when there are no panels, which IsRectangleOccluded reads as not occluded.
    return area;
}

bool UiManager::IsRectangleOccluded(const Rect& rectangle) const {
    const std::optional<Rect> area = GetOcclusionArea();
    return area && area->Overlaps(rectangle);
}

UpdateState UiManager::OnLateFrame() {
    const bool occluded = IsRectangleOccluded(Service<Engine::Screen>().Area());
    // Compares with the last frame, so each notification goes out on a change and not every frame.
    // For frames that read clear, occluded, occluded, clear, the first goes out on the second
    // frame and the other on the fourth.
    if (occluded && !screenOccluded) Trigger(ScreenHasBecomeOccludedByUiNotification());
    if (!occluded && screenOccluded) Trigger(ScreenHasStoppedBeingOccludedByUiNotification());
    screenOccluded = occluded;
    return UpdateState::Updating;
}

}  // namespace Halvix
