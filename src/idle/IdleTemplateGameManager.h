#pragma once

#include <memory>
#include <span>

#include "idle/IdleEnumerations.h"
#include "idle/economy/DeferredCurrencyChange.h"
#include "idle/economy/IdleSaveKeys.h"
#include "template/analytics/AnalyticsVocabulary.h"
#include "template/managers/BasicTemplateGameManager.h"
#include "template/sheets/IdleMenuRows.h"
#include "template/sheets/IdleOpportunityRows.h"
#include "template/sheets/IdleShopRows.h"
#include "template/sheets/IdleWorldRows.h"

namespace Halvix::Template {

class CrossPromotionVideo;
class HardCurrencyItems;
class IdleTemplateExperimentManager;
class IdleTemplateHalvixIoManager;
class IdleTemplateInitialiser;
class IdleTemplateOpportunityManager;
class Ornaments;
class UpgradeTables;

/// Says that the UI hides the whole game.
class ScreenCoveredHandle final : public Token {
    using Token::Token;
};

/// An ornament's id and its world.
using OrnamentKey = std::pair<std::string, int>;

/// The economy of an idle game, and the owner of its HUD and shop. Production runs through four stages, each
/// with a rate and two capacities; the game reports what it produces, and this turns it into money and
/// experience. A game derives from it. Each section below names its source file in economy/, and the panels
/// declared in it are defined in hud/ and shop/.
class IdleTemplateGameManager : public BasicTemplateGameManager {
public:
    class MainMenuPanel;
    class IapPanel;
    using DeferredCurrencyChange = Template::DeferredCurrencyChange;
    using ScreenCoveredHandle = Template::ScreenCoveredHandle;
    using MenuState = Template::MenuState;
    using MenuLayout = Template::MenuLayout;
    using SettingsLayout = Template::SettingsLayout;
    using OfflineState = Template::OfflineState;
    using RequestType = Template::RequestType;
    using IapPanelMode = Template::IapPanelMode;
    using PatchMode = Template::PatchMode;

    using BoostType = MetaDataStorageIdleBoostOpportunity::Type;
    using RewardType = MetaDataStorageIdleRewardOpportunity::Type;
    /// Receives a parked reward, and must release it.
    using RewardAction = std::function<void(const Ref<DeferredCurrencyChange>&)>;
    /// The same, after a video: the flag says whether it was watched to its end.
    using AdvertRewardAction = std::function<void(bool, const Ref<DeferredCurrencyChange>&)>;

    IdleTemplateGameManager();
    ~IdleTemplateGameManager() override;

    // Events. Two numbers of one kind are the old and the new value.

    Event<const Ref<MetaDataStorageIdleTab>&> TabHasChanged;         ///< Raised by the HUD.
    Event<> CurrentMenuStateHasChanged;                              ///< Raised by the HUD.
    Event<int, const Ref<DeferredCurrencyChange>&> OfflineHasEnded;  ///< With the seconds paid for.
    Event<bool> UiHasCoveredScreen;
    Event<bool> BankCollectAvailabilityHasChanged;
    Event<bool> LevelUpAvailabilityHasChanged;
    Event<bool> OfflineEarningsAvailabilityHasChanged;
    Event<> NoAdsHasBeenPurchased;
    Event<> ManagerHasBeenPurchased;
    Event<double, double> CurrencyHasChanged;
    Event<double, double> HardCurrencyHasChanged;
    Event<double, double> BankCurrencyHasChanged;
    Event<IdleUpgrade, int> UpgradeHasChangedLevel;
    Event<const Ref<MetaDataStorageIdleHardCurrencyItem>&, int> HardCurrencyItemHasChangedLevel;
    Event<int, int> WorldHasChanged;
    Event<int> ZoneHasUnlocked;
    Event<int, int> ZoneHasChanged;
    Event<> GameModifierHasChanged;
    /// With the number of units, the value of one, and what produced them.
    Event<int, double, const Ref<Engine::Object>&> ProductHasProcessed;
    Event<BoostType> BoostHasStarted;
    Event<BoostType> BoostHasEnded;
    Event<> MultiplierHasStarted;
    Event<> MultiplierHasEnded;
    Event<double> SpeedBoostHasStarted;
    Event<> SpeedBoostHasEnded;
    Event<int, int> PlayerHasGainedXp;
    Event<int> PlayerHasLevelledUp;
    Event<int> WorldHasBecomeAvailable;
    Event<const OrnamentKey&, int> OrnamentLevelHasChanged;
    Event<RewardType, const Ref<DeferredCurrencyChange>&> RewardHasTriggered;

    // What a game switches on or off

    virtual bool SupportsSound() const { return false; }
    virtual bool SupportsManager() const { return true; }
    virtual bool SupportsCrossPromotion() const { return true; }
    virtual bool SupportsBanners() const { return false; }
    virtual bool SupportsUnlocks() const { return false; }
    virtual bool SupportsGenericMenu1() const { return false; }
    virtual bool SupportsGenericMenu2() const { return false; }
    virtual bool SupportsEarnEffect() const { return true; }
    virtual bool SupportsEarnHardCurrencyEffect() const { return true; }
    /// Income waits in a bank until it is collected, and levels rise by themselves.
    virtual bool SupportsBank() const { return false; }
    virtual bool UseZonesMenu() const { return true; }
    virtual bool SupportsHardCurrency() const { return !IapList().empty(); }
    virtual bool SupportsRequestDialog() const { return false; }
    virtual bool SupportsNotifications() const { return false; }

    // Neighbours and sheets (Lifecycle.cpp)

    void OnLoadSceneAssets(const Ref<IAssetHandle>& parentHandle) override;
    UpdateState OnUpdate() override;
    using BasicTemplateGameManager::GetAdvertManager;
    using BasicTemplateGameManager::GetAnalyticsManager;
    Ref<IdleTemplateInitialiser> IdleInitialiser() const;
    Ref<IdleTemplateExperimentManager> IdleExperimentManager() const;
    const Ref<IdleTemplateOpportunityManager>& OpportunityManager() const { return opportunityManager; }
    const Ref<IdleTemplateHalvixIoManager>& IdleIoManager() const { return idleIoManager; }
    Ref<HalvixIoManager> IoManager() const override;
    /// The two panels are empty until they have loaded.
    const Ref<MainMenuPanel>& GetMainMenuPanel() const { return mainMenuPanel; }
    const Ref<IapPanel>& GetIapPanel() const { return iapPanel; }

    const Ref<MetaDataStorage>& GetMetaData() const { return metaData; }
    const Ref<MetaDataStorageIdleGlobals>& Globals() const { return globals; }
    const IdleSaveKeys& Keys() const { return keys; }
    std::optional<int> ExperimentMode() const;
    std::string ExperimentModeHash() const;
    std::string DebugInfoText() const override;

    // Production and upgrades (Production.cpp). Levels count from 0.

    int GetUpgradeLevel(IdleUpgrade track, int world, int zone) const;
    int GetMaximumUpgradeLevel(IdleUpgrade track) const;
    const std::string& GetUpgradeLevelKey(IdleUpgrade track, int world, int zone) const;
    double GetUpgradeLevelDisplay(IdleUpgrade track, int world, int zone) const;
    std::optional<std::string> GetUpgradeLevelDisplayName(IdleUpgrade track, int world, int zone) const;
    /// Empty when the track's level prefix has no translation.
    std::optional<std::string> GetUpgradeSubtitle(IdleUpgrade track) const;

    double GetUpgradeCost(IdleUpgrade track, int world, int zone) const;
    bool CanUpgrade(IdleUpgrade track, int world, int zone) const;
    bool CanUpgrade(std::span<const IdleUpgrade> tracks, int world, int zone) const;
    int GetUpgradeCount(std::span<const IdleUpgrade> tracks, int world, int zone) const;
    /// Checks only the price: ask CanUpgrade first.
    void Upgrade(IdleUpgrade track, int world, int zone);
    /// Writes the level with no cost and no event.
    void ForceUpgrade(IdleUpgrade track, int world, int zone, int level);

    /// A track that has no rate, or no capacity, is unlimited in it.
    double GetRate(IdleUpgrade track, int world, int zone) const;
    int GetCapacity(IdleUpgrade track, int world, int zone) const;
    int GetCapacity(IdleUpgrade capacity1, IdleUpgrade capacity2, int world, int zone) const;
    double GetVolume(IdleUpgrade rate, IdleUpgrade capacity1, IdleUpgrade capacity2, int world,
                     int zone) const;
    double GetInputVolume(int zone) const;
    double GetProcessingVolume(int zone) const;
    double GetOutputVolume(int zone) const;
    double GetDeliveryVolume(int zone) const;
    /// The units that a zone makes in one cycle: those of its slowest stage.
    double GetVolume(int zone) const;
    /// The product's level is that of the current zone, whichever zone is asked for.
    double GetProductValue(int zone) const;
    double GetYield(int zone) const { return GetProductValue(zone) * GetVolume(zone); }
    /// The income of one cycle, from all the unlocked zones.
    double Yield() const;
    float CycleTime() const { return globals->cycleTime; }

    double InputVolume() const { return GetInputVolume(0); }
    double ProcessingVolume() const { return GetProcessingVolume(0); }
    double OutputVolume() const { return GetOutputVolume(0); }
    double DeliveryVolume() const { return GetDeliveryVolume(0); }
    double Volume() const { return GetVolume(0); }

    double GetWorldRateMuliplier(IdleUpgrade track, int world) const;
    double GetWorldValueMuliplier(IdleUpgrade track, int world) const;
    double GetWorldCostMuliplier(IdleUpgrade track, int world) const;
    double GetZoneRateMuliplier(IdleUpgrade track, int zone) const;
    double GetZoneValueMuliplier(IdleUpgrade track, int zone) const;
    double GetZoneCostMuliplier(IdleUpgrade track, int zone) const;

    /// A game that changes what these four return calls GameModifierChanged.
    virtual double GetGameRateMuliplier(IdleUpgrade, int /*world*/, int /*zone*/) const { return 1; }
    virtual double GetGameValueMuliplier(IdleUpgrade, int /*world*/, int /*zone*/) const { return 1; }
    virtual double GetGameCostMuliplier(IdleUpgrade, int /*world*/, int /*zone*/) const { return 1; }
    virtual int GetGameCapacityModifier(IdleUpgrade, int /*world*/, int /*zone*/) const { return 0; }
    void GameModifierChanged() { GameModifierHasChanged(); }

    // The same values for the current world and zone

    double ProductValue() const { return GetProductValue(Zone()); }
    int ProductLevel() const { return CurrentLevel(IdleUpgrade::Product); }
    double InputRateMultiplier() const { return CurrentRate(IdleUpgrade::InputRate); }
    int InputRateMultiplierLevel() const { return CurrentLevel(IdleUpgrade::InputRate); }
    int InputCapacity1() const { return CurrentCapacity(IdleUpgrade::InputCapacity1); }
    int InputCapacity1Level() const { return CurrentLevel(IdleUpgrade::InputCapacity1); }
    int InputCapacity2() const { return CurrentCapacity(IdleUpgrade::InputCapacity2); }
    int InputCapacity2Level() const { return CurrentLevel(IdleUpgrade::InputCapacity2); }
    double ProcessingRateMultiplier() const { return CurrentRate(IdleUpgrade::ProcessingRate); }
    int ProcessingRateMultiplierLevel() const { return CurrentLevel(IdleUpgrade::ProcessingRate); }
    int ProcessingCapacity1() const { return CurrentCapacity(IdleUpgrade::ProcessingCapacity1); }
    int ProcessingCapacity1Level() const { return CurrentLevel(IdleUpgrade::ProcessingCapacity1); }
    int ProcessingCapacity2() const { return CurrentCapacity(IdleUpgrade::ProcessingCapacity2); }
    int ProcessingCapacity2Level() const { return CurrentLevel(IdleUpgrade::ProcessingCapacity2); }
    double OutputRateMultiplier() const { return CurrentRate(IdleUpgrade::OutputRate); }
    int OutputRateMultiplierLevel() const { return CurrentLevel(IdleUpgrade::OutputRate); }
    int OutputCapacity1() const { return CurrentCapacity(IdleUpgrade::OutputCapacity1); }
    int OutputCapacity1Level() const { return CurrentLevel(IdleUpgrade::OutputCapacity1); }
    int OutputCapacity2() const { return CurrentCapacity(IdleUpgrade::OutputCapacity2); }
    int OutputCapacity2Level() const { return CurrentLevel(IdleUpgrade::OutputCapacity2); }
    double DeliveryRateMultiplier() const { return CurrentRate(IdleUpgrade::DeliveryRate); }
    int DeliveryRateMultiplierLevel() const { return CurrentLevel(IdleUpgrade::DeliveryRate); }
    int DeliveryCapacity1() const { return CurrentCapacity(IdleUpgrade::DeliveryCapacity1); }
    int DeliveryCapacity1Level() const { return CurrentLevel(IdleUpgrade::DeliveryCapacity1); }
    int DeliveryCapacity2() const { return CurrentCapacity(IdleUpgrade::DeliveryCapacity2); }
    int DeliveryCapacity2Level() const { return CurrentLevel(IdleUpgrade::DeliveryCapacity2); }
    double ZoneInputRateMultiplier(int zone) const;
    double ZoneProcessingRateMultiplier(int zone) const;
    double ZoneOutputRateMultiplier(int zone) const;
    int ZoneProcessingCapacity2(int zone) const;

    // Balances and the bank (Currencies.cpp). All but hard currency belong to the current world.

    double Currency() const;
    void SetCurrency(double value);
    double HardCurrency() const;
    void SetHardCurrency(double value);
    double DeferredCurrency() const;
    double BankCurrency() const;
    double GetStartingCurrency(int world) const { return GetWorld(world)->initialCurrency; }
    /// Pays the rewards that an interrupted run left parked.
    void ApplyDeferredCurrency();

    bool BankCollectAvailable() const { return SupportsBank() && BankCurrency() > 0; }
    double BankCollectAdvertMultiplier() const { return globals->bankCollectAdvertMultiplier; }
    Ref<DeferredCurrencyChange> BankCollect(double multiplier);
    void BankCollect(RewardAction completionAction);
    void BankCollectAdvert(AdvertRewardAction onComplete);

    void LogCurrencySource(const std::string& type, const std::string& id, double amount);
    void LogCurrencySink(const std::string& type, const std::string& id, double cost);
    void LogHardCurrencySource(const std::string& type, const std::string& id, double amount);
    void LogHardCurrencySink(const std::string& type, const std::string& id, double cost);

    void DebugMoney(double amount) { SetCurrency(Currency() + amount); }
    void DebugGems(double amount) { SetHardCurrency(HardCurrency() + amount); }

    // Experience and levels (Levels.cpp)

    int Xp() const;
    /// Stops at the level's threshold.
    void SetXp(int value);
    /// Counts from 0.
    int Level() const;
    int MaximumLevel() const { return static_cast<int>(levelUpList.size()) - 1; }
    /// The debug menu's level, which counts from 1. Setting it also fills the experience bar.
    int SetLevel() const { return Level() + 1; }
    void SetLevel(int displayedLevel);

    int LevelUpXp() const;
    bool LevelUpAvailable() const;
    float LevelUpProgress() const;
    double LevelUpReward() const;
    double LevelUpAdvertMultiplier() const { return globals->levelUpAdvertMultiplier; }
    double LevelUpHardCurrencyCost() const { return globals->levelUpHardCurrencyCost; }

    Ref<DeferredCurrencyChange> LevelUp(double reward);
    /// After an interstitial, if one is due. This is the one form that releases the reward itself.
    void LevelUp(Action completionAction);
    Ref<DeferredCurrencyChange> LevelUpSkipped() { return LevelUp(LevelUpReward()); }
    Ref<DeferredCurrencyChange> LevelUpMultiplied(double multiplier);
    void LevelUpAdvert(AdvertRewardAction onComplete);
    void LevelUpHardCurrency(RewardAction onComplete);

    // Income and opportunities (Income.cpp)

    /// Credits one shot. It earns the same experience whatever the count.
    void ProcessBowlingProduct(int count, const Ref<Engine::Object>& reference, int zone, int vipMultiplier);
    /// Credits units that each earn experience.
    void ProcessProduct(int count, const Ref<Engine::Object>& reference, int zone);
    void CompleteCycle() {}

    double SpeedBoostMultiplier() const;
    virtual bool CanShowRewardOpportunity(RewardType) const { return true; }
    virtual bool CanShowRandomRewardOpportunity() const {
        return CanShowRewardOpportunity(RewardType::Random);
    }
    bool ShowOpportunityAdvert(Action completeAction, Action cancelledAction, FailedAction failedAction,
                               const std::string& placement);

    // Time away (Offline.cpp). Moments are epoch seconds and durations seconds.

    /// When the game was last running, as saved: kept current while it runs, and moved to now when an absence
    /// is paid.
    int OfflineTime() const;
    /// When the player last came back.
    int OnlineTime() const { return onlineTime; }
    int MaximumOfflineTime() const;
    int MaximumManagedOfflineTime() const { return globals->maximumManagedOfflineTime; }
    double GetOfflineReward(int duration) const;
    double MaximumOfflineReward() const { return GetOfflineReward(globals->maximumOfflineTime); }
    double MaximumManagedOfflineReward() const { return GetOfflineReward(MaximumManagedOfflineTime()); }
    /// What the time since the start of the last absence is worth. Empty when none has passed.
    std::optional<double> GetManagedOfflineReward() const;

    double OfflineAdvertMultiplier() const { return globals->offlineAdvertMultiplier; }
    double OfflineHardCurrencyMultiplier() const { return globals->offlineHardCurrencyMultiplier; }
    double OfflineHardCurrencyCost() const { return globals->offlineHardCurrencyCost; }
    /// Both compute a bonus from `reward`, which must be unreleased, and hand on a change that includes it.
    void OfflineRewardAdvert(const Ref<DeferredCurrencyChange>& reward, AdvertRewardAction onComplete);
    void OfflineRewardHardCurrency(const Ref<DeferredCurrencyChange>& reward, RewardAction onSuccess);

    // Worlds and zones (Worlds.cpp)

    const std::vector<Ref<MetaDataStorageIdleWorld>>& WorldList() const { return worldList; }
    int WorldCount() const { return static_cast<int>(worldList.size()); }
    const Ref<MetaDataStorageIdleWorld>& GetWorld(int world) const { return At(worldList, world); }
    int GetWorldUnlockLevel(int world) const { return GetWorld(world)->unlockLevel; }
    const std::string& GetWorldCurrencyPrefix(int world) const { return GetWorld(world)->currencyPrefix; }
    /// The selected world, or 0 when that one is locked or gone.
    int World() const;
    bool GetWorldUnlocked(int world) const { return Level() >= GetWorldUnlockLevel(world); }
    bool GetWorldActivated(int world) const;
    /// The worlds that the player may enter and never has.
    int UnusedWorldCount() const;
    /// Does not check the level: ask GetWorldUnlocked first.
    void SelectWorld(int world);

    const std::vector<Ref<MetaDataStorageIdleZone>>& ZoneList() const { return zoneList; }
    int ZoneCount() const { return static_cast<int>(zoneList.size()); }
    bool HasZones() const { return ZoneCount() > 1; }
    const Ref<MetaDataStorageIdleZone>& GetZone(int zone) const { return At(zoneList, zone); }
    int GetZoneUnlockLevel(int zone) const { return GetZone(zone)->unlockLevel; }
    double GetZoneUnlockCost(int zone) const { return GetZone(zone)->cost; }
    int Zone() const { return selectedZone; }
    bool GetZoneUnlocked(int zone) const;
    bool GetZoneActivated(int zone) const;
    int UnusedZoneCount() const;
    bool CanUnlockZone(int zone, bool ignoreCost = false) const;
    /// Checks only the price: ask CanUnlockZone first.
    void UnlockZone(int zone);
    /// With no cost and no event.
    void ForceUnlockZone(int zone);
    void SelectZone(int zone);

    // Ornaments and hard-currency items (Boosters.cpp). A level past the end of its list reads as the last.

    std::vector<OrnamentKey> OrnamentList() const;
    const Ref<MetaDataStorageIdleOrnament>& GetOrnament(const std::string& id, int world) const;
    static OrnamentKey GetOrnamentTuple(const std::string& id, int world) { return {id, world}; }
    int GetOrnamentLevel(const std::string& id, int world) const;
    int GetMaximumOrnamentUpgradeLevel(const std::string& id, int world) const;
    double GetOrnamentUpgradeCost(const std::string& id, int world) const;
    int GetOrnamentUnlockLevel(const std::string& id, int world) const;
    bool GetOrnamentUnlocked(const std::string& id, int world) const;
    bool CanUpgradeOrnament(const std::string& id, int world) const;
    void UpgradeOrnament(const std::string& id, int world);
    double GetOrnamentMultiplier(IdleUpgrade track, int world) const;

    const std::vector<Ref<MetaDataStorageIdleHardCurrencyItem>>& HardCurrencyItemList() const;
    int GetHardCurrencyItemLevel(const Ref<MetaDataStorageIdleHardCurrencyItem>& item) const;
    double GetHardCurrencyItemUpgradeCost(const Ref<MetaDataStorageIdleHardCurrencyItem>& item) const;
    void UpgradeHardCurrencyItem(const Ref<MetaDataStorageIdleHardCurrencyItem>& item);
    double GetHardCurrencyMultiplier(IdleUpgrade track) const;
    double GetHardCurrencyMultiplier(IdleModifier modifier) const;
    double GetHardCurrencyMultiplier(std::string_view identifier) const;
    int GetHardCurrencyOffset(IdleUpgrade track) const;
    double GetHardCurrencyOffset(std::string_view identifier) const;
    double GetHardCurrencyRateMultiplier(IdleUpgrade track) const { return GetHardCurrencyMultiplier(track); }
    double GetHardCurrencyValueMultiplier(IdleUpgrade track) const;
    double GetHardCurrencyCostMultiplier(IdleUpgrade track) const;
    int GetHardCurrencyCapacityOffset(IdleUpgrade track) const { return GetHardCurrencyOffset(track); }

    // Adverts and purchases (Monetisation.cpp)

    bool BankCollectAdvertAvailable() const;
    bool LevelUpAdvertAvailable() const;
    bool OfflineEarningsAdvertAvailable() const;

    /// The packs of hard currency that the shop sells.
    std::vector<Ref<MetaDataStorageIdleIap>> IapList() const;
    /// The manager is a purchase that raises the cap on offline earnings.
    bool HasManager() const;
    bool ManagerAvailable() const;
    std::string ManagerPrice() const;
    void PurchaseManager(Action completionAction = {}, Action failureAction = {});
    void PurchaseNoAds();
    void RestorePurchases();

    // Settings and requests (Requests.cpp)

    bool SoundEnabled() const override;
    void SetSoundEnabled(bool enabled) override;
    virtual bool HapticEnabled() const;
    virtual void SetHapticEnabled(bool enabled);

    /// Local days since 1970.
    int CurrentDay() const;
    int FirstLaunchDay() const;
    /// Each is true at most once a day, and not on the first.
    bool AllowReview();
    bool AllowNotificationsRequest(bool ignoreTimeConstraint = false);
    /// The unlock prompt to show now, if any. Giving one starts its lockout.
    Ref<MetaDataStorageIdleUnlocks> GetUnlocks();

    // The HUD and the shop (Panels.cpp). Texts are localisation keys.

    MenuState CurrentMenuState() const;
    /// False while another menu is open or input is blocked.
    bool OpenMenu(MenuState menuState);
    void CloseGenericMenu();
    void OpenGenericMenu() {}
    void FadeMenu(const Action& /*onMid*/, const Action& /*onComplete*/) {}
    virtual void OnGenericPanelClosed() {}

    std::vector<Ref<MetaDataStorageIdleTab>> TabList() const;
    std::vector<IdleUpgrade> BottomButtonList() const;
    std::vector<IdleUpgrade> UpgradeButton1List() const;
    std::vector<IdleUpgrade> UpgradeButton2List() const;
    virtual std::vector<std::string> GameButtonList() const { return {}; }
    virtual bool CanShowTab(const Ref<MetaDataStorageIdleTab>&) const { return true; }
    virtual bool CanShowUpgradeButton1() const { return !UpgradeButton1List().empty(); }
    virtual bool CanShowUpgradeButton2() const { return !UpgradeButton2List().empty(); }
    virtual bool CanShowOrnamentButton() const { return !OrnamentList().empty(); }

    bool IapVisible() const;
    void ShowIapStorePanel();
    void ShowManagerIapError(Action buttonAction);
    void ShowIapError(const std::string& title, const std::string& body, const std::string& buttonText,
                      Action buttonAction);
    void ShowIapRetry(Action buttonAction, Action closeAction);
    void DebugIapStore() { ShowIapStorePanel(); }
    /// The screen counts as covered until every handle is disposed.
    [[nodiscard]] Ref<ScreenCoveredHandle> SetScreenCovered();

protected:
    virtual PatchMode PreferencesPatchMode() const = 0;
    /// Parks the reward for an absence.
    virtual Ref<DeferredCurrencyChange> UpdateOfflineEarnings(int duration);

    void OnInitialise() override;
    void OnRegister() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;
    void SetupScene(const Ref<IScene>& scene) override;
    std::string GameManagerKey() const final { return std::string(IdleSaveKeys::Prefix); }
    float MaximumAdvertWaitTime() const override { return 1; }
    bool BypassRewardedVideos() const override;
    bool AllowRequestAdvert(AdType adType) const override;

    void SetDeferredCurrency(double value);
    void SetBankCurrency(double value);

private:
    friend Template::DeferredCurrencyChange;

    static constexpr const char* BankCollectPlacement = "bank_collect";
    static constexpr const char* LevelUpPlacement = "level_up";
    static constexpr const char* OfflineEarningsPlacement = "offline_earnings";

    /// A saved amount of money, read once and then kept.
    struct Balance {
        std::string key;
        double initial = 0;
        mutable std::optional<double> cached = {};
    };

    void SetupData();
    void LoadMainMenu(const Ref<IAssetHandle>& parentHandle);
    void LoadIap(const Ref<IAssetHandle>& parentHandle);
    void InitialiseRateApp();
    void SaveFirstLaunchDay();
    void ReleaseSoundMute();

    int CurrentLevel(IdleUpgrade track) const { return GetUpgradeLevel(track, World(), Zone()); }
    double CurrentRate(IdleUpgrade track) const { return GetRate(track, World(), Zone()); }
    int CurrentCapacity(IdleUpgrade track) const { return GetCapacity(track, World(), Zone()); }

    void OpenWorldBalances();
    double Read(const Balance& balance) const;
    /// Gives the old value when there is a change to announce.
    std::optional<double> Write(Balance& balance, double value);
    /// Throws, naming the purchase, when the player cannot pay.
    void RequireCurrency(double cost, std::string_view action, const std::string& subject) const;
    void AccumulateProduct(int count, double amount);
    void LogAccumulatedProduct();
    void LogResource(Flow flow, const std::string& type, const std::string& id, double amount,
                     const std::string& currency);
    void Credit(int count, double unitValue, std::int64_t xp, const Ref<Engine::Object>& reference);

    void Online();
    void KeepRunningTime();
    /// The start of the absence last paid, or of the one still to pay.
    int AbsenceStart() const;
    int OfflineDuration() const;
    Ref<DeferredCurrencyChange> AddOfflineBonus(const Ref<DeferredCurrencyChange>& reward, double multiplier,
                                                const std::string& type);
    bool ConsumeDay(std::string_view key, bool evenIfSeenToday);

    /// Runs `action` when the interstitial has ended in any way, or at once when there is none.
    void AfterInterstitial(AdvertServedReason reason, Action action);
    /// Runs `action` once, with whether a video was watched to its end.
    void AfterVideo(AdvertServedReason reason, const std::string& placement,
                    std::function<void(bool)> action);

    void OnOpportunityOfferActivated(const Ref<MetaDataStorageIdleOpportunity>& opportunity);
    void OnOpportunityOfferComplete(const Ref<MetaDataStorageIdleOpportunity>& opportunity);
    void AnnounceVideoAvailability(bool available);
    void OnConsumablePurchased(const std::string& productId);
    void AnnounceNoAds() { NoAdsHasBeenPurchased(); }
    void ShowPurchaseError();
    void OnCrossPromotionAvailable(const Ref<CrossPromotionVideo>& video);
    void OnCrossPromotionFinished();

    Ref<SaveGameManager> store;
    Ref<IdleTemplateOpportunityManager> opportunityManager;
    Ref<IdleTemplateHalvixIoManager> idleIoManager;
    Ref<MainMenuPanel> mainMenuPanel;
    Ref<IapPanel> iapPanel;

    Ref<MetaDataStorage> metaData;
    Ref<MetaDataStorageIdleGlobals> globals;
    std::vector<Ref<MetaDataStorageIdleWorld>> worldList;
    std::vector<Ref<MetaDataStorageIdleZone>> zoneList;
    std::vector<Ref<MetaDataStorageIdleLevelUp>> levelUpList;
    IdleSaveKeys keys;
    std::unique_ptr<UpgradeTables> upgrades;
    std::unique_ptr<Ornaments> ornaments;
    std::unique_ptr<HardCurrencyItems> hardCurrencyItems;

    Balance softBalance;
    Balance deferredBalance;
    Balance bankBalance;
    Balance hardBalance;
    std::int64_t accumulatedProduct = 0;
    double accumulatedCurrency = 0;

    Ref<SoundMute> soundMute;
    int selectedZone = 0;
    int onlineTime = 0;
    std::optional<int> absenceStart;
    int screenCoveredCount = 0;
    bool sceneSetUp = false;
};

}  // namespace Halvix::Template
