/*
 * Answers the game manager's questions about ornaments and hard-currency items, and carries out
 * their upgrades. Lookups go through the two booster tables, which hold the rows and read each
 * level from the save. An upgrade takes the price at the current level, throws if the balance is
 * short, then writes the new level and balance, logs the spend and raises the level event last.
 * Ornaments are paid for with Currency(), the items with HardCurrency().
 */
#include "idle/IdleTemplateGameManager.h"
#include "idle/economy/BoosterTables.h"
#include "idle/economy/UpgradeTables.h"
#include "template/analytics/TemplateAnalyticsManager.h"

namespace Halvix::Template {

std::vector<OrnamentKey> IdleTemplateGameManager::OrnamentList() const {
    std::vector<OrnamentKey> list;
    for (const auto& ornament : ornaments->All()) list.emplace_back(ornament.row->id, ornament.row->world);
    return list;
}

// Like the other ornament queries, this throws KeyNotFoundError for an id that the world does not
// have.
const Ref<MetaDataStorageIdleOrnament>& IdleTemplateGameManager::GetOrnament(const std::string& id,
                                                                             int world) const {
    return ornaments->Get(id, world).row;
}

int IdleTemplateGameManager::GetOrnamentLevel(const std::string& id, int world) const {
    return ornaments->Get(id, world).Level();
}

int IdleTemplateGameManager::GetMaximumOrnamentUpgradeLevel(const std::string& id, int world) const {
    return ornaments->Get(id, world).MaximumLevel();
}

double IdleTemplateGameManager::GetOrnamentUpgradeCost(const std::string& id, int world) const {
    return ornaments->Get(id, world).Current().cost;
}

int IdleTemplateGameManager::GetOrnamentUnlockLevel(const std::string& id, int world) const {
    return GetOrnament(id, world)->unlockLevel;
}

bool IdleTemplateGameManager::GetOrnamentUnlocked(const std::string& id, int world) const {
    // Level() is the manager's own here, not the saved level of the ornament.
    return Level() >= GetOrnamentUnlockLevel(id, world);
}

bool IdleTemplateGameManager::CanUpgradeOrnament(const std::string& id, int world) const {
    const auto& ornament = ornaments->Get(id, world);
    // Five steps mean levels 0 to 4, and step 3 holds the price of reaching 4. At level 4 the
    // first test fails, so the cost in the last step is not looked at.
    return ornament.Level() < ornament.MaximumLevel() && ornament.Current().cost <= Currency();
}

void IdleTemplateGameManager::UpgradeOrnament(const std::string& id, int world) {
    const auto& ornament = ornaments->Get(id, world);
    // Current() follows the saved level, so the price must be taken before SetLevel. Going from
    // level 2 to 3 costs what step 2 says.
    const double cost = ornament.Current().cost;
    RequireCurrency(cost, "upgrade ornament", id);

    const int level = ornament.Level() + 1;
    // Written before SetCurrency, so that listeners to CurrencyHasChanged already see the new
    // level.
    ornament.SetLevel(level);
    SetCurrency(Currency() - cost);
    LogCurrencySink("Ornament", id, cost);
    GetAnalyticsManager()->LogIdleUpgrade("Ornament", id, level, cost);
    ShowInterstitial(AdvertServedReason::Ornament);
    OrnamentLevelHasChanged({id, world}, level);
}

double IdleTemplateGameManager::GetOrnamentMultiplier(IdleUpgrade track, int world) const {
    return ornaments->Multiplier(track, world);
}

const std::vector<Ref<MetaDataStorageIdleHardCurrencyItem>>& IdleTemplateGameManager::HardCurrencyItemList()
    const {
    return hardCurrencyItems->Rows();
}

int IdleTemplateGameManager::GetHardCurrencyItemLevel(
    const Ref<MetaDataStorageIdleHardCurrencyItem>& item) const {
    return hardCurrencyItems->Get(item).Level();
}

double IdleTemplateGameManager::GetHardCurrencyItemUpgradeCost(
    const Ref<MetaDataStorageIdleHardCurrencyItem>& item) const {
    return hardCurrencyItems->Get(item).Current().cost;
}

void IdleTemplateGameManager::UpgradeHardCurrencyItem(const Ref<MetaDataStorageIdleHardCurrencyItem>& item) {
    // Copied before the level goes up, as a later call would give the price of the next step.
    const double cost = GetHardCurrencyItemUpgradeCost(item);
    // A balance equal to the cost is enough.
    if (cost > HardCurrency()) throw InvalidOperationError("Cannot afford this upgrade");

    const int level = GetHardCurrencyItemLevel(item) + 1;
    // HardCurrencyHasChanged is raised inside this call, while the item still has its old level.
    // Listeners that need both new values should wait for HardCurrencyItemHasChangedLevel.
    SetHardCurrency(HardCurrency() - cost);
    hardCurrencyItems->Get(item).SetLevel(level);
    LogHardCurrencySink("Upgrade", item->id, cost);
    HardCurrencyItemHasChangedLevel(item, level);
}

// The type of the argument picks the alternative of Target, and with it whether the tables compare
// a slot's track, modifier or identifier.
double IdleTemplateGameManager::GetHardCurrencyMultiplier(IdleUpgrade track) const {
    return hardCurrencyItems->Multiplier(track);
}

double IdleTemplateGameManager::GetHardCurrencyMultiplier(IdleModifier modifier) const {
    return hardCurrencyItems->Multiplier(modifier);
}

double IdleTemplateGameManager::GetHardCurrencyMultiplier(std::string_view identifier) const {
    return hardCurrencyItems->Multiplier(identifier);
}

int IdleTemplateGameManager::GetHardCurrencyOffset(IdleUpgrade track) const {
    return hardCurrencyItems->Offset(track);
}

double IdleTemplateGameManager::GetHardCurrencyOffset(std::string_view identifier) const {
    return hardCurrencyItems->Offset(identifier);
}

// Searches by what GetValueModifier gives for the track, so the result is separate from
// GetHardCurrencyMultiplier(track).
double IdleTemplateGameManager::GetHardCurrencyValueMultiplier(IdleUpgrade track) const {
    return GetHardCurrencyMultiplier(GetValueModifier(track));
}

double IdleTemplateGameManager::GetHardCurrencyCostMultiplier(IdleUpgrade track) const {
    return GetHardCurrencyMultiplier(GetCostModifier(track));
}

}  // namespace Halvix::Template
