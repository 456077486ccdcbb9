#pragma once

#include "core/managers/Manager.h"
#include "ui/manager/loading/LoadingScreen.h"

namespace Halvix {

/// Owns a default loading screen, and knows which screen is shown.
class LoadingScreenManager : public Manager {
public:
    using Callback = LoadingScreen::Callback;
    using DisplayFlags = LoadingScreen::DisplayFlags;

    /// Loads the default screen. Only once.
    virtual void Initialise(bool displayWhenLoaded);
    bool Ready() const { return defaultScreen && defaultScreen->Ready(); }

    /// Hides the current screen, and displays this one.
    virtual void Show(const Ref<LoadingScreen>& loadingScreen, DisplayFlags flags,
                      Callback onFullyVisible = {});
    virtual void Display(DisplayFlags flags, Callback onFullyVisible = {}) {
        Show(defaultScreen, flags, std::move(onFullyVisible));
    }
    /// With no current screen, the callback gets none at once.
    virtual void Hide(Callback onFullyHidden = {});

protected:
    virtual std::string LoadingScreenSceneName() const = 0;
    virtual Ref<UiManager> AcquireUiManager() = 0;
    const Ref<UiManager>& GetUiManager() const { return uiManager; }

    void OnRegister() override;

private:
    Ref<UiManager> uiManager;
    Ref<LoadingScreen> defaultScreen;
    Ref<LoadingScreen> currentScreen;
};

}  // namespace Halvix
