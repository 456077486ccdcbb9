/*
 * Supplies a game manager and an initialiser that let a test steer the idle template. The fixture
 * owns a TestIdleOptions and publishes its address through TestIdleOptionsSource. The initialiser
 * acquires the manager, which binds a reference to those options as it is constructed. Its
 * overrides read the options at each call, so a change shows the next time the template asks.
 */
#pragma once

#include "idle/IdleTemplateGameManager.h"
#include "idle/startup/IdleTemplateInitialiser.h"

namespace Halvix::Template {

// The initialiser hands these modes to the template through ExperimentModes.
enum class TestExperimentMode { Cheap, Generous };

/// How the test game answers the template's hooks. Every feature starts switched on.
struct TestIdleOptions {
    bool sound = true;
    bool manager = true;
    bool crossPromotion = true;
    bool banners = true;
    bool unlocks = true;
    // One switch for both generic menus.
    bool genericMenus = true;
    bool earnEffects = true;
    bool bank = true;
    bool zonesMenu = true;
    bool requestDialog = true;
    bool notifications = true;
    std::vector<std::string> gameButtons = {"photo"};
    // The id of a tab to leave out, compared exactly with the id in its row.
    std::string hiddenTab;

    // The multipliers of 1 and the modifier of 0 are neutral. They apply alike to all upgrades,
    // worlds and zones, since the hooks ignore their arguments.
    double rateMultiplier = 1;
    double valueMultiplier = 1;
    double costMultiplier = 1;
    int capacityModifier = 0;
    PatchMode patchMode = PatchMode::Zone;

    bool canStart = true;  ///< While it is false the game waits behind the splash.
    bool allowRewards = true;
    // True forces the bypass. False leaves the decision to the template.
    bool bypassVideos = false;
    bool refuseVideos = false;  ///< Although they seem available.
    bool interstitials = false;

    // Called just before the template sets up a scene, so a test can still change the state that
    // the setup will find.
    std::function<void()> beforeSetUp;
    // Told the time away and the amount that the template worked out for it.
    std::function<void(int seconds, double amount)> onOfflineEarnings;
};

/// The service through which a new game manager finds its options.
struct TestIdleOptionsSource {
    // Not owned. It has to point at live options before a manager is made and for as long as that
    // manager exists, because the manager dereferences it once and keeps the reference.
    TestIdleOptions* options = nullptr;
};

/// A game with nothing but the template's economy.
class TestIdleGameManager : public IdleTemplateGameManager {
public:
    using IdleTemplateGameManager::GetUiManager;

    /// The fixture's own, so a test can change them at any time.
    TestIdleOptions& options = *Service<TestIdleOptionsSource>().options;

    // Counts the calls, so a test can tell a panel closed twice from one closed once.
    int genericPanelsClosed = 0;
    void OnGenericPanelClosed() override { ++genericPanelsClosed; }

    bool SupportsSound() const override { return options.sound; }
    bool SupportsManager() const override { return options.manager; }
    bool SupportsCrossPromotion() const override { return options.crossPromotion; }
    bool SupportsBanners() const override { return options.banners; }
    bool SupportsUnlocks() const override { return options.unlocks; }
    bool SupportsGenericMenu1() const override { return options.genericMenus; }
    bool SupportsGenericMenu2() const override { return options.genericMenus; }
    bool SupportsEarnEffect() const override { return options.earnEffects; }
    bool SupportsBank() const override { return options.bank; }
    bool UseZonesMenu() const override { return options.zonesMenu; }
    bool SupportsRequestDialog() const override { return options.requestDialog; }
    bool SupportsNotifications() const override { return options.notifications; }
    std::vector<std::string> GameButtonList() const override { return options.gameButtons; }
    bool CanShowTab(const Ref<MetaDataStorageIdleTab>& tab) const override {
        return tab->id != options.hiddenTab;
    }

    double GetGameRateMuliplier(IdleUpgrade, int, int) const override { return options.rateMultiplier; }
    double GetGameValueMuliplier(IdleUpgrade, int, int) const override { return options.valueMultiplier; }
    double GetGameCostMuliplier(IdleUpgrade, int, int) const override { return options.costMultiplier; }
    int GetGameCapacityModifier(IdleUpgrade, int, int) const override { return options.capacityModifier; }
    bool CanShowRewardOpportunity(RewardType) const override { return options.allowRewards; }

    bool ShowVideoReward(AdvertServedReason reason, Action onComplete, Action onCancelled,
                         FailedAction onFailed, const std::string& placement) override {
        // A refusal returns false before the template is reached, so this call runs none of the
        // three callbacks.
        return !options.refuseVideos &&
               IdleTemplateGameManager::ShowVideoReward(reason, onComplete, onCancelled, onFailed, placement);
    }

protected:
    PatchMode PreferencesPatchMode() const override { return options.patchMode; }
    bool CanStartGame() const override { return options.canStart; }
    bool InterstitialApplicable() const override { return options.interstitials; }
    bool BypassRewardedVideos() const override {
        // The option can switch the bypass on but not off: with false here, the template's own
        // answer still stands.
        return options.bypassVideos || IdleTemplateGameManager::BypassRewardedVideos();
    }

    void SetupScene(const Ref<IScene>& scene) override {
        // An unset std::function throws when it is called, hence the check.
        if (options.beforeSetUp) options.beforeSetUp();
        IdleTemplateGameManager::SetupScene(scene);
    }

    Ref<DeferredCurrencyChange> UpdateOfflineEarnings(int duration) override {
        // The template works out the change first, so the hook sees the final amount, and the same
        // change is then passed on.
        const auto change = IdleTemplateGameManager::UpdateOfflineEarnings(duration);
        if (options.onOfflineEarnings) options.onOfflineEarnings(duration, change->Amount());
        return change;
    }
};

// IdleTest selects this class by its name in a string, so renaming it means changing that string
// too.
class TestIdleInitialiser : public IdleTemplateInitialiser {
public:
    static void Describe(Engine::Type<TestIdleInitialiser>& type) { type.Base<IdleTemplateInitialiser>(); }

protected:
    Ref<IdleTemplateGameManager> AcquireGameManager() override {
        // The one place that puts the test's manager into the template's startup.
        return AcquireManager<TestIdleGameManager>();
    }
    const Engine::EnumerationInfo& ExperimentModes() const override {
        return Engine::EnumerationOf<TestExperimentMode>();
    }
};

}  // namespace Halvix::Template
