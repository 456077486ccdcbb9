#pragma once

#include "template/managers/GameManagerEnumerations.h"
#include "ui/manager/UiManager.h"

namespace Halvix {
class AdvertManager;
class UiDataStorageNodeButton;
class UiDataStorageNodeUrlButton;
}  // namespace Halvix

namespace Halvix::Template {

class BasicTemplateGameManager;
class UiDataPanelGdpr;

/// Asks for consent to analytics and personalised adverts, or lets the player refuse the sale of their data,
/// and composes requests to see or delete it. Closing it stores what the switches say.
class GdprPanel : public UiManager::Panel {
public:
    using Panel::Panel;

    const Ref<UiDataPanelGdpr>& PanelData() const { return panelData; }
    void Setup(const Ref<BasicTemplateGameManager>& ownerGameManager, GdprMode mode);

    /// The player may be changing the device's settings, so the identifier is blank until it is read again.
    void OnPause(bool paused) override;

protected:
    void OnShutdown() override;

private:
    GdprMode Mode() const;
    void SetMode(GdprMode mode);
    /// Subscribes until the panel shuts down.
    template <class Handler, class... Args>
    void On(Event<Args...>& event, Handler handler);
    void Subscribe();

    void ClearIdentifier();
    void RefreshAvailability();
    void RefreshAdvertIdentifier();
    void RefreshSendButton();

    void OnClose();
    void OnLeft();
    void OnReject();
    void OnSettings() { SetMode(GdprMode::Settings); }
    void OnInformation() { SetMode(GdprMode::Information); }
    void OnBack();
    void OnAccess(const Ref<UiDataStorageNodeButton>& button);
    void OnNameChanged(const std::string& value);
    void OnEmailChanged(const std::string& value);
    void OnSend();
    void OnUrl(const Ref<UiDataStorageNodeUrlButton>& urlData);
    void OnDeviceSettings();
    void OnAgeToggled();
    void OnAdsToggled();

    Ref<UiDataPanelGdpr> panelData;
    Ref<BasicTemplateGameManager> gameManager;
    Ref<AdvertManager> advertManager;
    std::vector<Engine::EventBase*> subscriptions;
    bool adsWhenOfAge = false;  ///< What the adverts switch goes back to when the age is confirmed again.

    // The data request.
    bool deleting = false;
    std::string name;
    std::string email;
};

}  // namespace Halvix::Template
