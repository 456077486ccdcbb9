#pragma once

#include "idle/IdleTemplateGameManager.h"

namespace Halvix::Bowling {

class Ball;
class Bowler;
class CharacterSetManager;

using Template::IdleUpgrade;

/// The timed rewards that change the lanes.
enum class RewardedAd { BigBalls, Vip, OopsAllPins };

/// The bowling game's manager. It starts the scene's game components, carries the events by which they talk
/// to each other, and turns the economy's reward offers into rewards on the lanes.
class IdleGameManager : public Template::IdleTemplateGameManager {
public:
    using RewardedAd = Bowling::RewardedAd;

    static void Describe(Engine::Type<IdleGameManager>& type);

    Event<const Ref<Ball>&, int, int> BallWasReleased;  ///< With the lane and the VIP multiplier.
    Event<const Ref<Ball>&, int> BallReturnWasStarted;  ///< With the lane.
    Event<const Ref<Ball>&, int> BallReturnWasFinished;
    Event<const Ref<Bowler>&> CharacterWasAssigned;
    Event<const Ref<Bowler>&> CharacterWasDestroyed;
    Event<> AlleyWasGenerated;
    Event<> OnCharacterSetsReady;
    Event<> WorldUnlockButtonWasPressed;
    Event<RewardedAd> BowlingRewardHasStarted;
    Event<RewardedAd> BowlingRewardHasFinished;
    Event<bool> AllPinsWasTriggered;  ///< Some lane has stood its mega set, or its normal one.

    /// With more than one zone in the sheets each zone is a lane; otherwise lanes are an upgrade.
    bool IsWorldAlleyMode() const { return ZoneCount() > 1; }
    bool AllZonesUnlocked() const { return ZoneCount() <= 0; }
    /// 1 outside world-alley mode.
    int UnlockedZones() const;
    /// How many lanes there should be.
    int ActiveAlleys() const { return IsWorldAlleyMode() ? UnlockedZones() : ProcessingCapacity1(); }
    int VipLane() const { return UnlockedZones() - 1; }
    /// The tracks whose levels all zones of a world share.
    std::vector<IdleUpgrade> GlobalUpgrades() const;
    /// A lane's own rate in world-alley mode, and otherwise the one that all share.
    float LaneInputRate(int lane) const;
    float LaneOutputRate(int lane) const;

    /// Empty until the scene's CharacterSetController has started.
    const Ref<CharacterSetManager>& GetCharacterSetManager() const { return characterSetManager; }
    void SetCharacterSetManager(Ref<CharacterSetManager> value) { characterSetManager = std::move(value); }

    void SetWorld(int world) { SelectZone(world); }
    void UnlockLane();
    /// The lane is unlocked when the panel closes.
    void ShowAlleyPanel() { unlockAvailable = true; }
    /// Runs a reward for 20 seconds, without an offer.
    void TriggerDebugReward(RewardedAd reward);

    bool CanShowRewardOpportunity(RewardType type) const override;
    bool UseZonesMenu() const override { return false; }
    void OnGenericPanelClosed() override;
    void OnAssetSceneLoaded(const Ref<IScene>& scene, const Ref<IAssetHandle>& parentHandle) override;

protected:
    PatchMode PreferencesPatchMode() const override { return PatchMode::Zone; }

private:
    void CheckOldZoneLevel();
    void CheckGlobalUpgrades();
    void SetGlobalUpgrades(IdleUpgrade track, int level);
    void WriteLevel(IdleUpgrade track, int world, int zone, int level);
    void OfferActivated(const Ref<Template::MetaDataStorageIdleOpportunity>& opportunity);
    void OfferComplete(const Ref<Template::MetaDataStorageIdleOpportunity>& opportunity);

    Ref<CharacterSetManager> characterSetManager;
    bool unlockAvailable = false;
};

}  // namespace Halvix::Bowling
