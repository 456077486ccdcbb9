#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "core/managers/IAssetHandle.h"
#include "core/notifications/BaseNotificationObject.h"

namespace Halvix {

class UiDataPanelLoadingScreen;
class UiManager;
class UiManagerPanel;

/// A persistent panel with one transition, which covers the screen when played forward and uncovers it when
/// played backward.
class LoadingScreen : public BaseNotificationObject<> {
public:
    enum class DisplayFlags { None = 0, Instant = 1, DisposeWhenHidden = 2 };
    friend constexpr bool IsFlagSet(DisplayFlags) { return true; }

    using Callback = std::function<void(const Ref<LoadingScreen>&)>;
    using Operation = DefaultAsynchronousOperation<Ref<LoadingScreen>>;

    /// The screen comes back at once, and `callbacks` is told when it is Ready.
    template <class T = LoadingScreen>
    static Ref<T> Create(const Ref<IInitialiser>& initialiser, const Ref<UiManager>& uiManager,
                         const std::string& screenName, Operation callbacks = {},
                         const Ref<IAssetHandle>& parentHandle = {}) {
        Ref<T> screen = BaseNotificationObject::Create<T>(initialiser);
        static_cast<LoadingScreen&>(*screen).LoadPanel(uiManager, screenName, std::move(callbacks),
                                                       parentHandle);
        return screen;
    }

    bool Ready() const { return static_cast<bool>(panel); }
    /// Both need it Ready. A callback is called once, when the transition next plays to that end, which an
    /// Instant display does not do.
    virtual void Display(DisplayFlags flags, Callback onFullyVisible = {});
    virtual void Hide(Callback onFullyHidden = {});
    void Dispose() override;

protected:
    virtual void OnMainPanelLoaded(const Ref<UiManagerPanel>& loadingPanel);

private:
    using ScreenEvent = Event<const Ref<LoadingScreen>&>;

    void LoadPanel(const Ref<UiManager>& manager, const std::string& screenName, Operation callbacks,
                   const Ref<IAssetHandle>& parentHandle);
    void TransitionInComplete();
    void TransitionOutComplete();

    Ref<UiManager> uiManager;
    DisplayFlags displayFlags = DisplayFlags::None;
    Ref<UiManagerPanel> panel;
    Ref<UiDataPanelLoadingScreen> panelData;
    Ref<IHandle> panelLoadHandle;
    ScreenEvent fullyVisibleEvent;
    ScreenEvent fullyHiddenEvent;
};

/// A message about a loading screen.
struct LoadingScreenNotification : BaseNotification {
    explicit LoadingScreenNotification(Ref<LoadingScreen> loadingScreen)
        : loadingScreen(std::move(loadingScreen)) {}

    Ref<LoadingScreen> loadingScreen;
};

struct NotificationLoadingScreenStart : LoadingScreenNotification {
    using LoadingScreenNotification::LoadingScreenNotification;
};
struct NotificationOnLoadingScreenFullyVisible : LoadingScreenNotification {
    using LoadingScreenNotification::LoadingScreenNotification;
};
struct NotificationOnLoadingScreenFullyHidden : LoadingScreenNotification {
    using LoadingScreenNotification::LoadingScreenNotification;
};

}  // namespace Halvix
