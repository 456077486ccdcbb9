/*
 * Calculates what upgrades cost and what production earns. A saved level selects a row in the
 * upgrade tables, and its cost, rate, capacity or value is multiplied by factors for the world,
 * the zone and the game, with ornaments added for rates and product value. Rate times capacity
 * gives the volume of a stage, the slowest of the four stages sets the volume of a zone, and Yield
 * combines volume with product value. Level-up and offline rewards are derived from that yield, so
 * a change here reaches them too.
 */
#include <algorithm>
#include <limits>
#include "data/localisation/LocalisationHelper.h"
#include "data/save/SaveGameManager.h"
#include "engine/storage/Preferences.h"
#include "idle/IdleTemplateGameManager.h"
#include "idle/economy/UpgradeTables.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/localisation/TemplateDataManager.h"

namespace Halvix::Template {

int IdleTemplateGameManager::GetUpgradeLevel(IdleUpgrade track, int world, int zone) const {
    const int stored = store->GetInt(GetUpgradeLevelKey(track, world, zone));
    // Clamped so that the table lookups stay in range whatever was saved: with a maximum of 10, a
    // stored 14 reads as 10 and a stored -3 as 0.
    return std::min(std::max(stored, 0), GetMaximumUpgradeLevel(track));
}

int IdleTemplateGameManager::GetMaximumUpgradeLevel(IdleUpgrade track) const {
    return upgrades->MaximumLevel(track);
}

const std::string& IdleTemplateGameManager::GetUpgradeLevelKey(IdleUpgrade track, int world, int zone) const {
    // The reference points into the cache of keys, so it must not be held across SetupData, which
    // replaces that object.
    return keys.GetUpgradeLevelKey(track, world, zone);
}

double IdleTemplateGameManager::GetUpgradeLevelDisplay(IdleUpgrade track, int world, int zone) const {
    return upgrades->GetLevel(track, GetUpgradeLevel(track, world, zone)).display;
}

std::optional<std::string> IdleTemplateGameManager::GetUpgradeLevelDisplayName(IdleUpgrade track, int world,
                                                                               int zone) const {
    return upgrades->GetLevel(track, GetUpgradeLevel(track, world, zone)).displayName;
}

std::optional<std::string> IdleTemplateGameManager::GetUpgradeSubtitle(IdleUpgrade track) const {
    const std::string key =
        LocalisationHelper::FormatLocalisationKey("idle", "level_prefix_" + EnumName(track));
    std::string subtitle = GetDataManager()->ConvertLocalisationText(key);
    // A conversion that returns the key itself has found no text, so the caller is told that there
    // is no subtitle and does not show the raw key.
    if (subtitle == key) return std::nullopt;
    return subtitle;
}

double IdleTemplateGameManager::GetUpgradeCost(IdleUpgrade track, int world, int zone) const {
    // The row of the current level holds the price of the next step. A base cost of 100 with
    // factors of 2, 1.5 and 1 comes to 300.
    return upgrades->GetLevel(track, GetUpgradeLevel(track, world, zone)).cost *
           GetWorldCostMuliplier(track, world) * GetZoneCostMuliplier(track, zone) *
           GetGameCostMuliplier(track, world, zone);
}

bool IdleTemplateGameManager::CanUpgrade(IdleUpgrade track, int world, int zone) const {
    // The level is tested first, so at the maximum the cost is not worked out at all.
    return GetUpgradeLevel(track, world, zone) < GetMaximumUpgradeLevel(track) &&
           GetUpgradeCost(track, world, zone) <= Currency();
}

bool IdleTemplateGameManager::CanUpgrade(std::span<const IdleUpgrade> tracks, int world, int zone) const {
    return GetUpgradeCount(tracks, world, zone) > 0;
}

int IdleTemplateGameManager::GetUpgradeCount(std::span<const IdleUpgrade> tracks, int world, int zone) const {
    // Each track is held against the whole balance on its own. With 100 in hand and three tracks
    // at 60 the count is 3, although only one of them can be bought.
    return static_cast<int>(
        std::ranges::count_if(tracks, [&](IdleUpgrade track) { return CanUpgrade(track, world, zone); }));
}

void IdleTemplateGameManager::Upgrade(IdleUpgrade track, int world, int zone) {
    const std::string name = EnumName(track);
    // The cost must be read before the new level is stored, because GetUpgradeCost looks up the
    // stored level and would then return the price of the step after this one.
    const double cost = GetUpgradeCost(track, world, zone);
    RequireCurrency(cost, "upgrade", name);

    const int level = GetUpgradeLevel(track, world, zone) + 1;
    store->SetInt(GetUpgradeLevelKey(track, world, zone), level);
    SetCurrency(Currency() - cost);
    LogCurrencySink("Upgrade", name, cost);
    GetAnalyticsManager()->LogIdleUpgrade("Upgrade", name, level, cost);
    // The result is not used: the purchase is already complete and does not wait for the advert.
    ShowInterstitial(AdvertServedReason::Upgrade);
    // Raised last, so that listeners who read the level or the balance see the values after the
    // purchase.
    UpgradeHasChangedLevel(track, level);
}

void IdleTemplateGameManager::ForceUpgrade(IdleUpgrade track, int world, int zone, int level) {
    // Writes the level as given, through the preferences service, with no cost, log entry or
    // event.
    Service<Engine::Preferences>().SetInt(GetUpgradeLevelKey(track, world, zone), level);
}

double IdleTemplateGameManager::GetRate(IdleUpgrade track, int world, int zone) const {
    const auto& rate = upgrades->GetLevel(track, GetUpgradeLevel(track, world, zone)).rate;
    // A track without a rate sets no limit, so it gets the largest value. Multiplied by a capacity
    // above 1 this becomes infinity, which the minimum in GetVolume(int) still passes over in
    // favour of a finite stage.
    if (!rate) return std::numeric_limits<double>::max();
    return *rate * GetWorldRateMuliplier(track, world) * GetZoneRateMuliplier(track, zone) *
           GetGameRateMuliplier(track, world, zone) * GetOrnamentMultiplier(track, world);
}

int IdleTemplateGameManager::GetCapacity(IdleUpgrade track, int world, int zone) const {
    const auto& capacity = upgrades->GetLevel(track, GetUpgradeLevel(track, world, zone)).capacity;
    if (!capacity) return std::numeric_limits<int>::max();
    // The sum is formed as a double and clamped to the int range, so a large modifier cannot wrap
    // the capacity around.
    return Maths::Saturate<int>(static_cast<double>(*capacity) + GetGameCapacityModifier(track, world, zone));
}

int IdleTemplateGameManager::GetCapacity(IdleUpgrade capacity1, IdleUpgrade capacity2, int world,
                                         int zone) const {
    // The tighter of the two capacities applies. One that is not set counts as the largest int, so
    // 5 together with an unset capacity gives 5.
    return std::min(GetCapacity(capacity1, world, zone), GetCapacity(capacity2, world, zone));
}

double IdleTemplateGameManager::GetVolume(IdleUpgrade rate, IdleUpgrade capacity1, IdleUpgrade capacity2,
                                          int world, int zone) const {
    return GetRate(rate, world, zone) * GetCapacity(capacity1, capacity2, world, zone);
}

double IdleTemplateGameManager::GetInputVolume(int zone) const {
    // The stage volumes are taken in the current world, so unlike GetRate and GetCapacity they
    // cannot be asked about another one.
    return GetVolume(IdleUpgrade::InputRate, IdleUpgrade::InputCapacity1, IdleUpgrade::InputCapacity2,
                     World(), zone);
}

double IdleTemplateGameManager::GetProcessingVolume(int zone) const {
    return GetVolume(IdleUpgrade::ProcessingRate, IdleUpgrade::ProcessingCapacity1,
                     IdleUpgrade::ProcessingCapacity2, World(), zone);
}

double IdleTemplateGameManager::GetOutputVolume(int zone) const {
    return GetVolume(IdleUpgrade::OutputRate, IdleUpgrade::OutputCapacity1, IdleUpgrade::OutputCapacity2,
                     World(), zone);
}

double IdleTemplateGameManager::GetDeliveryVolume(int zone) const {
    return GetVolume(IdleUpgrade::DeliveryRate, IdleUpgrade::DeliveryCapacity1,
                     IdleUpgrade::DeliveryCapacity2, World(), zone);
}

double IdleTemplateGameManager::GetVolume(int zone) const {
    // Goods pass through all four stages, so the slowest one decides: volumes of 12, 8, 20 and 10
    // give 8.
    return std::min(
        {GetInputVolume(zone), GetProcessingVolume(zone), GetOutputVolume(zone), GetDeliveryVolume(zone)});
}

double IdleTemplateGameManager::GetProductValue(int zone) const {
    const int world = World();
    // The value is dereferenced without a check, so the product rows must have one. The level
    // comes from ProductLevel and does not depend on the zone passed in; the zone counts only
    // through its factors.
    return *upgrades->GetLevel(IdleUpgrade::Product, ProductLevel()).value *
           GetHardCurrencyValueMultiplier(IdleUpgrade::Product) *
           GetWorldValueMuliplier(IdleUpgrade::Product, world) *
           GetZoneValueMuliplier(IdleUpgrade::Product, zone) *
           GetGameValueMuliplier(IdleUpgrade::Product, world, zone) *
           GetOrnamentMultiplier(IdleUpgrade::Product, world);
}

double IdleTemplateGameManager::Yield() const {
    // A game without zones has a single production line, and the loop below is not needed.
    if (!HasZones()) return ProductValue() * Volume();
    double yield = 0;
    for (int zone = 0; zone < ZoneCount(); ++zone) {
        // A locked zone adds nothing, so with yields of 10, 20 and 30 and the last zone locked the
        // result is 30.
        if (GetZoneUnlocked(zone)) yield += GetYield(zone);
    }
    return yield;
}

double IdleTemplateGameManager::GetWorldRateMuliplier(IdleUpgrade track, int world) const {
    return GetModifierRateMuliplier(track, *GetWorld(world));
}

double IdleTemplateGameManager::GetWorldValueMuliplier(IdleUpgrade track, int world) const {
    return GetModifierValueMuliplier(track, *GetWorld(world));
}

double IdleTemplateGameManager::GetWorldCostMuliplier(IdleUpgrade track, int world) const {
    return GetModifierCostMuliplier(track, *GetWorld(world));
}

double IdleTemplateGameManager::GetZoneRateMuliplier(IdleUpgrade track, int zone) const {
    // Without zones the factor is 1, which leaves the product unchanged, and no zone row is looked
    // up. The two methods that follow do the same for value and cost.
    return HasZones() ? GetModifierRateMuliplier(track, *GetZone(zone)) : 1;
}

double IdleTemplateGameManager::GetZoneValueMuliplier(IdleUpgrade track, int zone) const {
    return HasZones() ? GetModifierValueMuliplier(track, *GetZone(zone)) : 1;
}

double IdleTemplateGameManager::GetZoneCostMuliplier(IdleUpgrade track, int zone) const {
    return HasZones() ? GetModifierCostMuliplier(track, *GetZone(zone)) : 1;
}

double IdleTemplateGameManager::ZoneInputRateMultiplier(int zone) const {
    // This is the full rate, with the table's base rate and the ornaments included, and not just
    // the zone's own factor. It is the largest double when the track has no rate.
    return GetRate(IdleUpgrade::InputRate, World(), zone);
}

double IdleTemplateGameManager::ZoneProcessingRateMultiplier(int zone) const {
    return GetRate(IdleUpgrade::ProcessingRate, World(), zone);
}

double IdleTemplateGameManager::ZoneOutputRateMultiplier(int zone) const {
    return GetRate(IdleUpgrade::OutputRate, World(), zone);
}

int IdleTemplateGameManager::ZoneProcessingCapacity2(int zone) const {
    // Includes the game's modifier, and is the largest int when the track sets no capacity.
    return GetCapacity(IdleUpgrade::ProcessingCapacity2, World(), zone);
}

}  // namespace Halvix::Template
