/*
 * Loads a panel in the background, then shows and hides it by playing its one transition forward
 * or backward. Reaching either end of playback runs the callbacks waiting for that end and then
 * sends a notification. Display and Hide reach the transition through panelData, so the load has
 * to finish before either is called.
 */
#include "ui/manager/loading/LoadingScreen.h"

#include "ui/binding/layout/LayoutNodes.h"
#include "ui/binding/panels/UiDataPanelLoadingScreen.h"
#include "ui/binding/presentation/UiDataStorageNodeAnimate.h"
#include "ui/manager/UiManager.h"

namespace Halvix {

using AnimateState = UiDataStorageNodeAnimate::State;

void LoadingScreen::LoadPanel(const Ref<UiManager>& manager, const std::string& screenName,
                              Operation callbacks, const Ref<IAssetHandle>& parentHandle) {
    uiManager = manager;
    SetName(screenName);
    const auto loaded = [this,
                         complete = callbacks.completionAction](const Ref<UiManagerPanel>& loadingPanel) {
        // The panel is stored before the completion callback runs, so that callback already finds
        // the screen Ready and may display it.
        OnMainPanelLoaded(loadingPanel);
        panelLoadHandle = nullptr;
        complete(this);
    };
    panelLoadHandle =
        uiManager->Load<UiManagerPanel>(screenName, {Bind(this, loaded), callbacks}, parentHandle, {}, true);
}

void LoadingScreen::OnMainPanelLoaded(const Ref<UiManagerPanel>& loadingPanel) {
    panel = loadingPanel;
    panelData = panel->GetPanelData<UiDataPanelLoadingScreen>();
    panelData->mainLoadingTransition->reachedEndOfPlaybackEvent.Add(this,
                                                                    &LoadingScreen::TransitionInComplete);
    panelData->mainLoadingTransition->reachedStartOfPlaybackEvent.Add(this,
                                                                      &LoadingScreen::TransitionOutComplete);
    // The canvas starts disabled, so a freshly loaded screen stays out of sight until Display
    // enables it.
    panelData->canvas->disabled.SetValue(true);
}

void LoadingScreen::Display(DisplayFlags flags, Callback onFullyVisible) {
    displayFlags = flags;
    if (onFullyVisible) fullyVisibleEvent.Add(std::move(onFullyVisible));
    panelData->canvas->disabled.SetValue(false);
    Trigger(NotificationLoadingScreenStart(this));
    panelData->mainLoadingTransition->SetAnimateState(
        HasFlag(flags, DisplayFlags::Instant) ? AnimateState::End : AnimateState::Forward);
}

void LoadingScreen::Hide(Callback onFullyHidden) {
    if (onFullyHidden) fullyHiddenEvent.Add(std::move(onFullyHidden));
    panelData->mainLoadingTransition->SetAnimateState(AnimateState::Backward);
}

void LoadingScreen::TransitionInComplete() {
    // The event is emptied before its callbacks run. Each is therefore called once, and one added
    // during the call waits for the next time the transition ends here.
    std::exchange(fullyVisibleEvent, {})(this);
    Trigger(NotificationOnLoadingScreenFullyVisible(this));
}

void LoadingScreen::TransitionOutComplete() {
    std::exchange(fullyHiddenEvent, {})(this);
    if (!panel) return;  // A callback has disposed it.
    Trigger(NotificationOnLoadingScreenFullyHidden(this));
    // The flags are those of the latest Display, so a later call without DisposeWhenHidden keeps
    // the screen for reuse.
    if (HasFlag(displayFlags, DisplayFlags::DisposeWhenHidden)) {
        Dispose();
    } else if (panelData) {
        panelData->canvas->disabled.SetValue(true);
    }
}

void LoadingScreen::Dispose() {
    // Each member is emptied before its call goes out, so a Dispose made from within that call
    // neither cancels nor closes twice.
    if (panelLoadHandle) std::exchange(panelLoadHandle, nullptr)->Cancel();
    if (panel) uiManager->Close(std::exchange(panel, nullptr));
    panelData = nullptr;
    BaseNotificationObject::Dispose();
}

}  // namespace Halvix
