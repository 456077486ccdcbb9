#pragma once

#include <memory>

#include "core/device/EventData.h"
#include "core/utilities/VersionNumber.h"
#include "services/adverts/AdType.h"
#include "template/managers/BaseTemplateGameManager.h"
#include "template/managers/Tokens.h"

namespace Halvix {
class AssetManager;
class DebugManager;
}  // namespace Halvix

namespace Halvix::Template {

class BusyPanel;
class GdprPanel;
class MetaDataStorageSale;
class OverlayPanel;
class SaleCalendar;

/// The game manager that every game builds on. It turns the loaded scene into a running game, and owns the
/// advert policy, consent, the busy and overlay panels, sales and reminders: one source file for each.
/// Any action may be empty.
class BasicTemplateGameManager : public BaseTemplateGameManager {
public:
    using SoundMute = Template::SoundMute;
    using BusyBlocker = Template::BusyBlocker;
    using BusyPanel = Template::BusyPanel;
    using OverlayPanel = Template::OverlayPanel;
    using GdprPanel = Template::GdprPanel;

    /// A sale, and the regular product that its own replaces.
    struct SaleReplacement {
        std::string saleId, iap;
    };

    static constexpr float AdvertRequestInterval = 10;
    static constexpr const char* ReminderNotificationChannel = "reminder";
    static constexpr const char* ScheduledReminderNotificationsKey =
        "BasicTemplateGameManager_ScheduledReminderNotifications";
    static constexpr const char* HasSeenInterstitialKey = "BasicTemplateGameManager_HasSeendInterstitial";
    static constexpr const char* ChangelogVersionNumberKey =
        "BasicTemplateGameManager_ChangelogVersionNumber";

    Event<AdType, bool> AdvertAvailabilityHasChanged;
    Event<bool> VideoRewardAvailabilityHasChanged;
    Event<bool> BannerAvailabilityHasChanged;
    Event<bool> BannerVisibilityHasChanged;
    Event<> SaleHasChanged;

    Ref<DebugManager> GetDebugManager() const;
    void LogAnalytics(const std::string& eventName, EventData eventData);
    bool NoAdsMode() const override;
    void RestartTemplate() override;

    void HandleCreated() override;
    void HandleFrame() override;
    void OnLoadSceneAssets(const Ref<IAssetHandle>& parentHandle) override;
    void OnAssetLoadingComplete(const Ref<IScene>& scene) override;

    // Sound.
    virtual bool SoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool value) = 0;
    /// What the volume is whenever the game is not muted.
    float SoundVolume() const { return soundVolume; }
    void SetSoundVolume(float value);
    bool SoundMuted() const { return soundMuteCount > 0; }
    [[nodiscard]] Ref<SoundMute> MuteSound();

    // Adverts. A display that is refused returns false and runs no action.
    bool HasAdvert(AdType adType) const;
    virtual bool CanShowAdvert(AdType type) const;
    virtual bool CanShowVideoReward(const std::string& placement) const;
    virtual bool IsAdvertCapped(AdType type, const std::string& placement, Action onUncapped = {}) const;
    /// While videos are bypassed, it completes in the next frame without one.
    virtual bool ShowVideoReward(AdvertServedReason reason, Action onComplete, Action onCancelled,
                                 FailedAction onFailed, const std::string& placement);
    /// A cancelled interstitial completes too.
    bool ShowInterstitial(AdvertServedReason reason, Action onComplete = {}, FailedAction onFailed = {});
    /// Applies no policy. The game is busy and muted until the advert ends.
    bool DisplayAdvert(AdType adType, AdvertServedReason reason, Action completeAction,
                       Action cancelledAction, FailedAction failedAction, const std::string& placement);
    /// Starts measuring how long a button has to wait for its video.
    void RegisterVideoRewardButton(const std::string& placement);
    bool HasSeenInterstitial() const;
    /// The real time since start-up at which the last full-screen advert ended.
    float AdvertShownTime() const { return advertShownTime; }
    bool BannerVisible() const;
    void SetBannerVisible(bool value);
    float BannerHeight() const;

    // Consent. `onComplete` runs when the panel has opened, not when it closes.
    virtual bool GdprBasicWelcome() const { return true; }
    bool GdprAgeConfirmed() const;
    bool AcceptedGdprAnalytics() const;
    bool AcceptedGdprAds() const;
    bool AcceptedAllGdpr() const { return AcceptedGdprAnalytics() && AcceptedGdprAds(); }
    bool CompletedGdpr() const;
    bool CcpaDoNotSell() const;
    /// Opens the settings of whichever law applies, and says whether that is the GDPR.
    bool ShowGdprSettings(Action onComplete = {});
    void ShowGdpr(GdprMode mode, Action onComplete = {});
    void ShowCcpa(Action onComplete = {});

    // The busy and overlay panels, once the scene's assets have loaded. Messages, titles and buttons are
    // localisation keys; a body is plain text.
    [[nodiscard]] Ref<BusyBlocker> SetBusy(bool solid = false, const std::string& message = {});
    bool Busy() const { return busyBlockerCount > 0; }
    void ShowMessage(const std::string& title, const std::string& body, const std::string& button);
    void ResetBannerBackgroundColour();
    bool ChangelogAvailable() const;
    void ShowChangelog(Action onComplete = {});
    void SkipChangelog();
    VersionNumber ChangelogVersionNumber() const;
    void SetChangelogVersionNumber(const VersionNumber& value);

    // Sales. An `id` is a sale's identifier, and an `iap` a store product.
    Ref<MetaDataStorageSale> SaleMetaData() const;
    bool HasSaleMetaData() const { return sales != nullptr; }
    bool SaleDisabled() const { return saleDisabled; }
    void SetSaleDisabled(bool value);
    bool HasActiveSale() const;
    bool HasActiveSaleWithReductions() const;
    bool SaleActive(const std::string& id) const;
    /// The sale that replaces a regular product, running or not.
    std::optional<std::string> FindSale(const std::string& iap) const;
    std::optional<SaleReplacement> FindSaleSelling(const std::string& saleIap) const;
    std::optional<std::string> ActiveSaleCode() const;
    std::optional<std::string> ActiveSaleCode(const std::string& id) const;
    std::optional<double> ActiveSaleEndTime() const;
    std::optional<std::string> ActiveSalePrice(const std::string& id) const;
    /// The first running special event that the player has not bought.
    std::optional<std::string> SaleSpecialEventActive() const;
    std::string SaleSpecialEventPrice() const;
    bool PurchaseSaleConsumable(const std::string& id, std::string& purchasedIap, Action finishedAction);
    bool PurchaseSaleNonConsumable(const std::string& id, Action finishedAction);
    bool SaleNonConsumablePurchased(const std::string& id) const;

protected:
    void OnInitialise() override;
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;

    Ref<UiManager> GetUiManager() const override;
    Ref<AssetManager> GetAssetManager() const;
    /// The first word of the keys under which consent is saved.
    virtual std::string GameManagerKey() const = 0;

    // The start-up, in order. The logo splash goes after the last.
    virtual float MaximumAdvertWaitTime() const { return 5; }
    virtual bool CanStartGame() const { return true; }
    virtual void SetupScene(const Ref<IScene>& scene);
    virtual void SetupNotifications();
    virtual bool GetIsGameReady() { return true; }
    virtual bool ShowReminderNotifications() const { return false; }
    virtual void OnLoadComplete() {}

    virtual bool BypassRewardedVideos() const;
    virtual bool AllowRequestAdvert(AdType /*adType*/) const { return true; }
    virtual bool CanShowInterstitial(AdvertServedReason reason) const;
    /// Whether enough time has passed since the start of the game and the last advert.
    virtual bool InterstitialApplicable() const;
    virtual void OnAdvertVisible(bool /*visible*/) {}
    virtual void OnAdvertManagerAdvertAvailable(AdType adType, bool available);
    void ResetAdvertShownTime();

    bool ShowingGdpr() const { return !gdprPanel.Empty(); }

    // For a debug menu.
    bool DebugNoAds() const { return debugNoAds; }
    void SetDebugNoAds(bool value) { debugNoAds = value; }
    void DebugShowTestMessage();
    void DebugHideTestMessage();
    void DebugShowChangelog() { ShowChangelog(); }

private:
    friend GdprPanel;

    static float Now();
    Routine StartGame(Ref<IScene> scene);
    Routine PrepareAdverts();
    void Unmute();
    void ScheduleReminderNotifications();

    bool IsAdvertBlocked(AdType type) const;
    void RequestAdverts();
    void RequestAdvert(AdType adType);
    void RequestAdvert(AdType adType, float delay);
    Routine RequestAdvertDelayed(AdType adType, float delay);
    void OnVideoRewardAvailabilityChange();
    void OnNoAdsPurchased() { SetBannerVisible(!bannerHidden); }

    Routine ObtainConsent();
    void SetGdprAgeConfirmed(bool value);
    void SetAcceptedGdprAnalytics(bool value);
    void SetAcceptedGdprAds(bool value);
    void SetCompletedGdpr(bool value);
    void SetCcpaDoNotSell(bool value);
    void StoreConsent(const char* name, bool value);
    std::string ConsentKey(const char* name) const;
    void LoadGdpr(GdprMode mode, Action completionAction);
    void CloseGdpr();
    void UpdateGdpr();
    void UpdateCcpa();
    void OnAdvertIdentifierReady();

    void LoadBusy(const Ref<IAssetHandle>& parentHandle);
    void LoadOverlay(const Ref<IAssetHandle>& parentHandle);
    void UnsetBusy();

    void LoadSaleMetaData(const Ref<IAssetHandle>& parentHandle);
    void UpdateSale();
    const std::string* ActiveSaleProduct(const std::string& id) const;

    float soundVolume = 1;
    int soundMuteCount = 0;

    float gameStartTime = 0;
    float advertShownTime = 0;
    float advertRequestTimer = 0;
    RoutineHandle requestAdvertDelayedCoroutine;
    OrderedMap<std::string, double> videoRewardButtonMap;  ///< When each placement began to wait.
    bool bannerHidden = false;
    bool previousBannerVisible = false;
    bool debugNoAds = false;

    Ref<GdprPanel> gdprPanel;
    Ref<BusyPanel> busyPanel;
    Ref<OverlayPanel> overlayPanel;
    int busyBlockerCount = 0;

    std::shared_ptr<SaleCalendar> sales;
    int saleUpdateTime = 0;
    bool saleDisabled = false;
};

}  // namespace Halvix::Template
