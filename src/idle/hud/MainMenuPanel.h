#pragma once

#include "idle/IdleTemplateGameManager.h"
#include "idle/hud/EarnEffects.h"
#include "idle/schemas/IdleSchemas.h"
#include "idle/schemas/UiDataPanelIdleMainMenu.h"
#include "ui/manager/UiManager.h"

namespace Engine {
struct SaveNotice;
}

namespace Halvix::Template {

class CrossPromotionSlot;
class HudDialog;
class IdleUpgradeButton;
class MenuButton;
class OrnamentButton;
class Subscriptions;
class WorldButton;
class ZoneButton;

/// The idle game's HUD. It keeps its nodes in step with the economy, turns presses into the economy's
/// operations, and decides which one menu or dialog is shown. Each topic has its own source file.
class IdleTemplateGameManager::MainMenuPanel : public UiManagerPanel {
public:
    using Button = MenuButton;
    using Action = std::function<void()>;
    using RequestAction = std::function<void(bool agreed)>;

    static constexpr float ManagerProgressFillTime = 5;  ///< Seconds for a whole bar.
    static constexpr const char* GameManagerRequestAvailableKeyPrefix = "IdleGameManager_RequestAvailable_";
    static constexpr const char* GameManagerMainMenuPanelWorldBounceKey =
        "IdleGameManager_MainMenu_WorldBounce";
    static constexpr const char* GameManagerMainMenuPanelZoneBounceKey =
        "IdleGameManager_MainMenu_ZoneBounce";

    MainMenuPanel(Ref<IScene> uiScene, Ref<UiDataStorage> uiData, DataList secondaryData);

    /// Once, when the panel has loaded.
    void Setup(const Ref<IdleTemplateGameManager>& owner);

    const Ref<UiDataPanelIdleMainMenu>& PanelData() const { return nodes; }
    const Ref<UiDataPanelIdleDialog>& DialogPanelData() const { return errorNodes; }
    const Ref<UiDataPanelIdleMainMenuExperiment>& ExperimentPanelData() const { return bankNodes; }
    bool LegacyUi() const { return nodes->legacyUi; }

    MenuState CurrentMenuState() const { return nodes->menuStateSelector->CurrentState(); }
    /// A dialog that this closes pays out the reward that it holds.
    void SetCurrentMenuState(MenuState state);
    /// False while anything else is shown.
    bool OpenMenu(MenuState state);
    void CloseGeneric();
    IdleDialogState DialogMode() const { return errorNodes->dialogSelector->CurrentState(); }
    void SetDialogMode(IdleDialogState mode) { errorNodes->dialogSelector->SetCurrentState(mode); }

    // Counters.cpp
    void BounceCurrency() { nodes->currencyBounce->Trigger(); }
    void BounceHardCurrency() { nodes->hardCurrencyBounce->Trigger(); }
    /// These show the balance without counting to it.
    void ResetCurrency(double balance);
    void ResetHardCurrency(double balance);
    void TriggerEarnEffect(Vector3 screenPosition);
    void TriggerEarnHardCurrencyEffect(Vector3 screenPosition);
    /// In the world. Only scene objects and components have one.
    static std::optional<Vector3> GetReferenceObjectPosition(const Ref<Engine::Object>& reference);

    // OfflineDialogs.cpp
    void ShowManager();

    // SaveNotices.cpp
    void ShowPurchaseError();

    // Offers.cpp. While one promotion is loading or shown, another is ignored.
    void ShowCrossPromotion(const CacheUrl& cacheUrl, std::string url, Action impressionAction,
                            Action clickAction);
    void ShowCrossPromotion(const Ref<Engine::VideoClip>& clip, std::string url, Action impressionAction,
                            Action clickAction);
    void HideCrossPromotion();

    // SettingsDialogs.cpp
    void RestorePurchases() { gameManager->RestorePurchases(); }
    void ShowGdpr();
    /// False once the player has agreed or refused.
    bool GetRequestAvailable(RequestType type) const;
    void SetRequestAvailable(RequestType type, bool available);
    /// Both say whether the request dialog is shown. The body is a localisation key.
    bool MakeRequest(RequestType type, RequestAction onComplete, const std::string& body = {});
    bool ShowReview();

protected:
    void OnShutdown() override;

private:
    using Reward = Ref<DeferredCurrencyChange>;
    using RewardMenu = UiDataPanelIdleMainMenu::Menu;
    using List = Ref<UiDataStorageNodeList>;
    using Opportunity = Ref<MetaDataStorageIdleOpportunity>;

    /// An advert can end after the panel has. A reward that arrives then stays parked for the next scene.
    bool Closed() const { return !GetManager(); }
    int ActiveWorld() const { return gameManager->World(); }
    int ActiveZone() const { return gameManager->Zone(); }

    void SetupAdvertsAndErrors();
    void SetupTopMenu();
    void FollowEconomy();
    void OnLevelUp(int level);
    void OnWorldChanged(int world);
    void UpdateButtons();
    /// Shows the state with a new dialog, even if that state is shown already.
    Ref<HudDialog> OpenDialog(MenuState state, const Reward& reward = {});
    void Show(MenuState state, Ref<HudDialog> next);

    // Counters.cpp
    void SetupCounters();
    void SetupBank();
    void UpdateBank(bool count);
    void OnCurrencyChanged(double balance);
    void OnProductProcessed(const Ref<Engine::Object>& reference);
    void UpdateLevel();
    void UpdateProductValue();
    void UpdateCurrencyPrefix(int world);

    // UpgradeMenus.cpp
    void SetupMenus();
    void SetupTabs();
    void SetupIdleUpgradeButton(const List& list, IdleUpgrade track);
    void SetupOrnamentButton(const List& list, const OrnamentKey& key, bool tabButton);
    void OnOrnamentPressed(const std::string& id);
    void UpgradeWaitingOrnaments();
    void OnOrnamentLevelChanged(const OrnamentKey& key);
    void OnTabChanged();
    void ClearTabButtons();
    void UpdateUpgradeButtons();
    void UpdateOrnamentButtons();
    void UpdateUpgradeMenuButtons();
    void UpdateBadges(MetaDataStorageIdleTab::TabType type);

    // WorldMenus.cpp
    void SetupWorldsAndZones();
    void SetupWorldButton(const List& list, int world);
    void SetupZoneButton(const List& list, int zone);
    void UpdateWorldButtons();
    void UpdateZoneButtons();
    void UpdateNextWorld(int level);
    std::string GetWorldLocalisationKey(int world) const;
    static std::string GetZoneLocalisationKey(int zone);

    // RewardDialogs.cpp
    void OnLevelUpPressed();
    void ShowLevelUpReward(const Reward& reward);
    void FinishLevelUp();
    bool ShowUnlocks();
    void OnReward(RewardType type, const Reward& reward);
    void OnBankPressed();
    void ShowBankReward(const Reward& reward);
    void PayFromBank(const Reward& reward);
    void OfferVideo(const Ref<HudDialog>& shown, const Ref<UiDataStorageNodeButton>& button, bool available,
                    Event<bool> IdleTemplateGameManager::*availabilityHasChanged, Action onPressed);
    /// Plays the effect with input blocked. Then, unless something has replaced the dialog, it runs `next` or
    /// else closes it.
    void DisplayEffect(const Ref<HudDialog>& shown, const Ref<UiDataStorageNodeParticlePrefab>& particles,
                       const Ref<UiDataStorageNodeFloatValue>& delay, Action next = {});
    void Collect(const Ref<HudDialog>& shown, const RewardMenu& menu, Action next = {});

    // OfflineDialogs.cpp
    void OnOnline(int seconds, const Reward& reward);
    void ShowOfflineReward(const Reward& reward);
    void OfferOfflineCollect(const Ref<HudDialog>& shown);
    void ShowManagerValues(const Ref<HudDialog>& shown, int creditedSeconds);
    void UpdateManagerProgress(float minimum, float maximum);
    Routine FillManagerProgress(float minimum, float maximum);

    // Offers.cpp
    void SetupOffers();
    void OnOffer(const Opportunity& opportunity);
    void OnOfferRevoked(const Opportunity& opportunity);
    void OnOfferActivated(const Opportunity& opportunity);
    void OnOfferProgress(const Opportunity& opportunity, float progress, float remainingSeconds);
    void ShowMultiplierTimer();
    void EnableRandomAdvert(bool enabled);
    Ref<UiDataStorageNodeAnimate> GetBoostAnimate(BoostType type) const;

    // SaveNotices.cpp. The engine says what befell the save, and the dialog of a failed purchase tells it.
    void SetupSaveNotices();
    Routine TellOfTheSave();
    void ShowSaveNotice(const Engine::SaveNotice& notice);

    // SettingsDialogs.cpp
    void SetupSettings();
    void SetupConsentSettings();

    Ref<UiDataPanelIdleMainMenu> nodes;
    Ref<UiDataPanelIdleDialog> errorNodes;
    Ref<UiDataPanelIdleMainMenuExperiment> bankNodes;
    Ref<IdleTemplateGameManager> gameManager;

    Ref<Subscriptions> handlers;  ///< Those that last as long as the panel.
    Ref<HudDialog> dialog;        ///< Empty while a plain menu, or nothing, is shown.
    Ref<CrossPromotionSlot> crossPromotion;
    EarnEffects earnEffectList;
    EarnEffects earnEffectHardCurrencyList;

    std::vector<Ref<IdleUpgradeButton>> upgradeButtonList;
    std::vector<Ref<OrnamentButton>> ornamentButtonList;
    std::vector<Ref<WorldButton>> worldButtonList;
    std::vector<Ref<ZoneButton>> zoneButtonList;
    std::vector<Ref<MetaDataStorageIdleTab>> tabs;  ///< None in the legacy layout.
    std::vector<OrnamentKey> waitingOrnaments;      ///< To be bought when the menu has slid out of the way.

    bool displayingOfflineAdvert = false;
    RoutineHandle managerProgressRoutine;
    RoutineHandle saveNoticeRoutine;
    std::string purchaseErrorTitle,
        purchaseErrorBody;            ///< The dialog's own keys, which a save notice replaces.
    Ref<Engine::Sprite> warningIcon;  ///< Likewise the dialog's own icon.
    bool saveNoticeCovered = false;   ///< A failed purchase has taken the place of the save's notice.
};

}  // namespace Halvix::Template
