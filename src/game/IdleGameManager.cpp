/*
 * Ties the template's economy to the bowling lanes. When a scene has loaded, the manager first
 * brings old saves up to date, then subscribes to upgrades and offers, and last starts the scene's
 * game components. From then on an offer that begins or ends is raised as a bowling reward event,
 * and a changed level of a shared upgrade is copied to the other zones. Much depends on whether
 * there is more than one zone, in which case each zone is a lane with rates of its own.
 */
#include "game/IdleGameManager.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/storage/Preferences.h"
#include "game/CoroutineExtensions.h"
#include "game/IdleGameBehaviour.h"
#include "game/debug/DebugOption.h"
#include "idle/opportunities/IdleTemplateOpportunityManager.h"

namespace Halvix::Bowling {

namespace {

std::optional<RewardedAd> RewardOf(const Ref<Template::MetaDataStorageIdleOpportunity>& opportunity) {
    const auto reward = opportunity.As<Template::MetaDataStorageIdleRewardOpportunity>();
    if (!reward) return std::nullopt;
    switch (reward->type) {
        case IdleGameManager::RewardType::Offer1: return RewardedAd::BigBalls;
        case IdleGameManager::RewardType::Offer2: return RewardedAd::Vip;
        case IdleGameManager::RewardType::Offer3: return RewardedAd::OopsAllPins;
        // Other rewards do not touch the lanes, so OfferActivated and OfferComplete raise nothing
        // for them.
        default: return std::nullopt;
    }
}

}  // namespace

void IdleGameManager::Describe(Engine::Type<IdleGameManager>& type) {
    type.Base<IdleTemplateGameManager>();
    for (const auto& [name, reward] : {std::pair("TriggerBalls", RewardedAd::BigBalls),
                                       {"TriggerVip", RewardedAd::Vip},
                                       {"TriggerAllPins", RewardedAd::OopsAllPins}}) {
        // The reward is captured by value, since the option is used long after this loop's
        // variables are gone.
        DescribeDebugOption(type, name, [reward](IdleGameManager& game) { game.TriggerDebugReward(reward); });
    }
}

int IdleGameManager::UnlockedZones() const {
    // The first zone counts as unlocked without being asked, and the count stops at the first
    // locked one: with zones 0, 1 and 3 unlocked the answer is 2.
    int unlocked = 1;
    while (unlocked < ZoneCount() && GetZoneUnlocked(unlocked)) ++unlocked;
    return unlocked;
}

std::vector<IdleUpgrade> IdleGameManager::GlobalUpgrades() const {
    std::vector tracks{IdleUpgrade::ProcessingCapacity2, IdleUpgrade::ProcessingRate};
    // In world-alley mode the input rate is each lane's own, as LaneInputRate reads it, so it is
    // not shared.
    if (!IsWorldAlleyMode()) tracks.push_back(IdleUpgrade::InputRate);
    return tracks;
}

float IdleGameManager::LaneInputRate(int lane) const {
    return static_cast<float>(IsWorldAlleyMode() ? ZoneInputRateMultiplier(lane) : InputRateMultiplier());
}

float IdleGameManager::LaneOutputRate(int lane) const {
    return static_cast<float>(IsWorldAlleyMode() ? ZoneOutputRateMultiplier(lane) : OutputRateMultiplier());
}

void IdleGameManager::UnlockLane() {
    // Zones are numbered from 0, so the count of unlocked ones is also the number of the next:
    // with 0 to 2 unlocked, it unlocks 3. Once all are unlocked nothing happens.
    if (UnlockedZones() < ZoneCount()) UnlockZone(UnlockedZones());
}

void IdleGameManager::TriggerDebugReward(RewardedAd reward) {
    constexpr float seconds = 20;
    Service<Engine::Log>().Warning("Triggering reward" + EnumName(reward));
    // These are the events that a real offer raises through OfferActivated and OfferComplete.
    BowlingRewardHasStarted(reward);
    const auto finish = [this, reward] {
        Service<Engine::Log>().Warning("Finishing reward" + EnumName(reward));
        BowlingRewardHasFinished(reward);
    };
    BeginRoutine(ActAfterDelay(Bind(this, finish), seconds));
}

bool IdleGameManager::CanShowRewardOpportunity(RewardType) const {
    // The answer is the same for whichever type is asked about.
    return !OpportunityManager()->HasReward();
}

void IdleGameManager::OnGenericPanelClosed() {
    // The flag is cleared as it is read, so one call of ShowAlleyPanel unlocks at most one lane,
    // however many panels close afterwards.
    if (std::exchange(unlockAvailable, false)) UnlockLane();
}

void IdleGameManager::OnAssetSceneLoaded(const Ref<IScene>& scene, const Ref<IAssetHandle>& parentHandle) {
    IdleTemplateGameManager::OnAssetSceneLoaded(scene, parentHandle);
    // Old saves are converted before the components start, so that their Init already finds the
    // new zones and levels.
    CheckOldZoneLevel();
    CheckGlobalUpgrades();
    UpgradeHasChangedLevel.Add(this, &IdleGameManager::SetGlobalUpgrades);
    OpportunityManager()->OnOfferActivated.Add(this, &IdleGameManager::OfferActivated);
    OpportunityManager()->OnComplete.Add(this, &IdleGameManager::OfferComplete);

    // All are gathered first, because the lanes that one of them makes start themselves.
    std::vector<Ref<IdleGameBehaviour>> behaviours;
    for (const Ref<SceneObject>& root : scene->RootSceneObjectList()) {
        // An inactive root is passed over with all that is below it, so its components are not
        // started here.
        if (!root->ActiveSelf()) continue;
        root->ForEachComponentInChildren<IdleGameBehaviour>(
            Engine::Search::ActiveOnly, [&](IdleGameBehaviour& each) { behaviours.emplace_back(&each); });
    }
    for (const Ref<IdleGameBehaviour>& behaviour : behaviours) behaviour->Init(this);
}

// A save from before lanes were zones has its lanes as the level of an upgrade.
void IdleGameManager::CheckOldZoneLevel() {
    const int level = GetUpgradeLevel(IdleUpgrade::ProcessingCapacity1, 0, 0);
    if (level <= 0 || !IsWorldAlleyMode()) return;
    Service<Engine::Log>().Warning("updating old zone levels:");
    // Level n stood for n + 1 lanes, hence the inclusive bound: level 2 unlocks zones 0, 1 and 2.
    // A level beyond the last zone is cut off.
    for (int zone = 0; zone <= level && zone < ZoneCount(); ++zone) ForceUnlockZone(zone);
    // Cleared only after the zones are unlocked; at 0 the check above returns early, so the
    // conversion is not repeated at the next load.
    WriteLevel(IdleUpgrade::ProcessingCapacity1, 0, 0, 0);
}

void IdleGameManager::CheckGlobalUpgrades() {
    if (!IsWorldAlleyMode()) return;
    for (const IdleUpgrade track : GlobalUpgrades()) {
        const int level = GetUpgradeLevel(track, 0, 0);
        // Zone 1 stands for all the others: where it matches zone 0 the track is taken as shared
        // already. World-alley mode ensures that there is a zone 1.
        if (level == GetUpgradeLevel(track, 0, 1)) continue;
        Service<Engine::Log>().Warning("updating old global upgrades:");
        for (int zone = 1; zone < ZoneCount(); ++zone) WriteLevel(track, 0, zone, level);
    }
}

void IdleGameManager::SetGlobalUpgrades(IdleUpgrade track, int level) {
    // A track that belongs to one zone alone must not spread to the others.
    if (std::ranges::count(GlobalUpgrades(), track) == 0) return;
    for (int zone = 0; zone < ZoneCount(); ++zone) {
        // The current zone is left out, since the level reported is its own, and the rest are made
        // to match it.
        if (zone != Zone()) WriteLevel(track, World(), zone, level);
    }
}

void IdleGameManager::WriteLevel(IdleUpgrade track, int world, int zone, int level) {
    // This sets the stored level directly, without going through the purchase of an upgrade.
    Service<Engine::Preferences>().SetInt(GetUpgradeLevelKey(track, world, zone), level);
}

void IdleGameManager::OfferActivated(const Ref<Template::MetaDataStorageIdleOpportunity>& opportunity) {
    if (const auto reward = RewardOf(opportunity)) BowlingRewardHasStarted(*reward);
}

void IdleGameManager::OfferComplete(const Ref<Template::MetaDataStorageIdleOpportunity>& opportunity) {
    if (const auto reward = RewardOf(opportunity)) BowlingRewardHasFinished(*reward);
}

}  // namespace Halvix::Bowling
