/*
 * Loads one default screen and remembers which screen is current, so that showing one hides the
 * one before it. OnRegister obtains the UI manager that Initialise passes to the new screen, so
 * registration has to come first.
 */
#include "ui/manager/loading/LoadingScreenManager.h"

#include "core/managers/Initialiser.h"

namespace Halvix {

void LoadingScreenManager::OnRegister() {
    Manager::OnRegister();
    uiManager = AcquireUiManager();
}

void LoadingScreenManager::Initialise(bool displayWhenLoaded) {
    if (defaultScreen) throw InvalidOperationError("Loading screen is already loaded/loading");
    LoadingScreen::Operation callbacks(this, [this, displayWhenLoaded](const Ref<LoadingScreen>& screen) {
        if (displayWhenLoaded) Show(screen, DisplayFlags::None);
    });
    defaultScreen =
        LoadingScreen::Create(GetInitialiser(), uiManager, LoadingScreenSceneName(), std::move(callbacks));
}

void LoadingScreenManager::Show(const Ref<LoadingScreen>& loadingScreen, DisplayFlags flags,
                                Callback onFullyVisible) {
    // The old screen's hiding is started but not awaited, so two different screens may be in
    // transition together.
    if (currentScreen) currentScreen->Hide();
    currentScreen = loadingScreen;
    currentScreen->Display(flags, std::move(onFullyVisible));
}

void LoadingScreenManager::Hide(Callback onFullyHidden) {
    const auto hidden = [this, onFullyHidden = std::move(onFullyHidden)](const Ref<LoadingScreen>& screen) {
        // Another screen may have been shown while this one was playing out, and the comparison
        // keeps that newer one current.
        if (currentScreen == screen) currentScreen = nullptr;
        if (onFullyHidden) onFullyHidden(screen);
    };
    if (currentScreen) {
        currentScreen->Hide(Bind(this, hidden));
    } else {
        hidden(nullptr);
    }
}

}  // namespace Halvix
