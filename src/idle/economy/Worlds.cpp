/*
 * Tracks which world and zone the player is in, which are unlocked, and which have been activated
 * by selecting them. Zone flags are stored per world, so the zone methods answer for whatever
 * World() returns at that moment. Unlocking a zone pays for it and raises an event; selecting sets
 * the activated flag, which removes the place from the unused counts.
 */
#include <limits>
#include "data/save/PreferencesHelper.h"
#include "data/save/SaveGameManager.h"
#include "engine/format/Format.h"
#include "idle/IdleTemplateGameManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"

namespace Halvix::Template {

namespace {

constexpr std::string_view WorldKey = "IdleGameManager_World";

}  // namespace

using Engine::Format;

int IdleTemplateGameManager::World() const {
    const int world = store->GetInt(WorldKey);
    // The saved number is checked on each read, and anything unusable counts as world 0. With
    // three worlds, a saved 3 gives 0, as does a saved 2 while that world is locked.
    return world > 0 && world < WorldCount() && GetWorldUnlocked(world) ? world : 0;
}

bool IdleTemplateGameManager::GetWorldActivated(int world) const {
    return store->GetBoolean(IdleSaveKeys::GetWorldActivatedKey(world));
}

int IdleTemplateGameManager::UnusedWorldCount() const {
    int count = 0;
    for (int world = 0; world < WorldCount(); ++world) {
        const bool penniless =
            store->GetDouble(keys.GetCurrencyKey(world)) < std::numeric_limits<float>::denorm_min();
        if (GetWorldUnlocked(world) && !GetWorldActivated(world) && penniless) ++count;
    }
    return count;
}

void IdleTemplateGameManager::SelectWorld(int world) {
    // The old world must be read before the key is overwritten. From there on World() is used
    // instead of the argument, so a number that is locked or out of range is activated and
    // reported as world 0.
    const int old = World();
    store->SetInt(WorldKey, world);
    OpenWorldBalances();
    store->SetBoolean(IdleSaveKeys::GetWorldActivatedKey(World()), true);
    WorldHasChanged(old, World());
    GetAnalyticsManager()->LogIdleSelectWorld(World());
}

bool IdleTemplateGameManager::GetZoneUnlocked(int zone) const {
    return zone == 0 || store->GetBoolean(keys.GetZoneUnlockedKey(World(), zone));
}

bool IdleTemplateGameManager::GetZoneActivated(int zone) const {
    return zone == 0 || store->GetBoolean(keys.GetZoneActivatedKey(World(), zone));
}

int IdleTemplateGameManager::UnusedZoneCount() const {
    int count = 0;
    for (int zone = 1; zone < ZoneCount(); ++zone) {
        if (GetZoneUnlocked(zone) && !GetZoneActivated(zone)) ++count;
    }
    return count;
}

bool IdleTemplateGameManager::CanUnlockZone(int zone, bool ignoreCost) const {
    if (zone == 0) throw InvalidOperationError("Zone zero is implicitly unlocked");
    // Zones open in sequence: zone 2 needs zone 1 unlocked, besides the level and, unless ignored,
    // the cost.
    return Level() >= GetZoneUnlockLevel(zone) && GetZoneUnlocked(zone - 1) &&
           (ignoreCost || Currency() >= GetZoneUnlockCost(zone));
}

void IdleTemplateGameManager::UnlockZone(int zone) {
    // Zone 0 always ends here, since it counts as unlocked.
    if (GetZoneUnlocked(zone)) throw InvalidOperationError(Format("Zone {0} is already unlocked", zone));
    const std::string name = Engine::ToText(zone);
    const double cost = GetZoneUnlockCost(zone);
    RequireCurrency(cost, "unlock zone", name);

    // The flag is stored before the payment, so anything that SetCurrency sets off already sees
    // the zone as unlocked.
    store->SetBoolean(keys.GetZoneUnlockedKey(World(), zone), true);
    SetCurrency(Currency() - cost);
    LogCurrencySink("ZoneUnlocked", name, cost);
    ShowInterstitial(AdvertServedReason::Upgrade);
    ZoneHasUnlocked(zone);
}

void IdleTemplateGameManager::ForceUnlockZone(int zone) {
    PreferencesHelper::SetBoolean(keys.GetZoneUnlockedKey(World(), zone), true);
}

void IdleTemplateGameManager::SelectZone(int zone) {
    if (!GetZoneUnlocked(zone)) throw InvalidOperationError(Format("Zone {0} is not unlocked", zone));
    const int old = std::exchange(selectedZone, zone);
    store->SetBoolean(keys.GetZoneActivatedKey(World(), zone), true);
    ZoneHasChanged(old, zone);
}

}  // namespace Halvix::Template
