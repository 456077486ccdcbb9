/*
 * Provides the default content of the test game as YAML rows and turns such rows into an asset
 * file. DefaultTestSheets fills a map from sheet name to rows, which a fixture may edit or erase
 * from. SheetsAsset then writes one entry for each row, with the sheet's name completing the class
 * name.
 */
#include "support/idle/TestSheets.h"
#include "engine/format/Format.h"

namespace Halvix::Template {

namespace {

/// Four levels, which cost 10, 20, 40 and 80 to leave.
std::vector<std::string> Track(const char* column, std::initializer_list<int> values) {
    std::vector<std::string> rows;
    for (const int value : values) {
        // The size is read before the row is added, so the shifts are 0, 1, 2 and 3. The first
        // Product row comes out as {cost: 10, display: 5, value: 5}. Doubled braces stand for
        // single ones in the output.
        rows.push_back(
            Engine::Format("{{cost: {0}, display: {1}, {2}: {1}}}", 10 << rows.size(), value, column));
    }
    return rows;
}

}  // namespace

TestSheets DefaultTestSheets() {
    TestSheets sheets;
    sheets["Globals"] = {
        "{cycleTime: 2, minimumOfflineTime: 60, maximumOfflineTime: 3600, maximumManagedOfflineTime: 14400, "
        "offlineAdvertMultiplier: 2, offlineHardCurrencyMultiplier: 5, offlineHardCurrencyCost: 10, "
        "levelUpAdvertMultiplier: 3, levelUpHardCurrencyMultiplier: 4, levelUpHardCurrencyCost: 5, "
        "minimumOpportunityLockout: 5, levelUpValueTime: 30, initialHardCurrency: 50}"};
    // A std::string and not a char pointer, so that `stage + "Rate"` joins the texts.
    for (const std::string stage : {"Input", "Processing", "Output", "Delivery"}) {
        // Rates are multipliers that start at 1, while capacities are amounts that start at 2.
        sheets[stage + "Rate"] = Track("multiplier", {1, 2, 3, 4});
        sheets[stage + "Capacity1"] = Track("amount", {2, 3, 4, 5});
        sheets[stage + "Capacity2"] = Track("amount", {2, 3, 4, 5});
    }
    sheets["Product"] = Track("value", {5, 10, 20, 40});
    // Each reward is 100 times the row's place counted from 1, so an amount shows which row paid
    // it. The second row has none.
    sheets["LevelUp"] = {"{xp: 10, reward: 100}", "{xp: 10}",
                         "{xp: 10, reward: 300}", "{xp: 10, reward: 400}",
                         "{xp: 10, reward: 500}", "{xp: 10, reward: 600}"};

    sheets["World"] = {
        "{id: home, initialCurrency: 100}",
        "{id: moon, unlockLevel: 2, currencyPrefix: M, initialCurrency: 7, productValueMultiplier: 10}",
        "{id: mars, unlockLevel: 4, initialCurrency: 9}"};
    // The first zone is an empty row, which sets nothing of its own. The others multiply the
    // product value by 2 and 3.
    sheets["Zone"] = {"{}", "{cost: 200, productValueMultiplier: 2}",
                      "{unlockLevel: 1, cost: 1000, productValueMultiplier: 3}"};
    // The tail of an ornament row: its last brace closes the one that opens before each `id`
    // below.
    const std::string steps =
        "upgradeList: [{cost: 30, modifyMultiplier: 1}, {cost: 60, modifyMultiplier: 2}, {cost: 90, "
        "modifyMultiplier: 3}]}";
    // The id `plant` occurs twice, the second time with `world: 1`, so an id alone does not single
    // out a row.
    sheets["Ornament"] = {
        "{id: plant, modify: Product, " + steps, "{id: lamp, unlockLevel: 1, modify: InputRate, " + steps,
        "{id: statue, modify: Product, " + steps, "{id: plant, world: 1, modify: Product, " + steps};
    sheets["Unlocks"] = {"{type: World, lockout: 600}"};

    sheets["HardCurrencyItem"] = {
        "{id: polish, type1Modifier: ProductValue, levelList: [{cost: 20, multiplier: 1}, {cost: 40, "
        "multiplier: 1.5}]}"};
    sheets["Iap"] = {"{id: com.halvix.lanes.gems_small, value: 10}",
                     "{id: com.halvix.lanes.gems_medium, value: 60, banner: popular, bannerColour1: "
                     "'#ff0000', bannerColour2: '#00ff00'}",
                     "{id: com.halvix.lanes.gems_large, value: 300}"};

    sheets["BottomButton"] = {"{type: InputRate}", "{type: Product}"};
    sheets["SideButton1"] = {"{type: ProcessingRate}", "{type: ProcessingCapacity1}"};
    sheets["SideButton2"] = {"{type: OutputRate}"};
    // The item `statue` refers to the Ornament row with that id, so the two have to match.
    sheets["Tab"] = {"{id: lanes, type: Upgrade, itemList: [{upgrade: Product}, {upgrade: DeliveryRate}]}",
                     "{id: decor, type: Ornament, itemList: [{id: statue}]}"};

    // EconomyTest erases these three opportunity sheets by name, so a renamed key has to be
    // changed there as well.
    sheets["MultiplierOpportunity"] = {"{id: 1, duration: 300, lockout: 30, multiplier: 2}",
                                       "{id: 2, duration: 200, lockout: 30, multiplier: 3}"};
    sheets["BoostOpportunity"] = {
        "{type: Income, offerDuration: 10, duration: 60, lockout: 30, multiplier: 4}"};
    sheets["RewardOpportunity"] = {"{type: Random, offerDuration: 20, lockout: 40, multiplier: 30}"};
    return sheets;
}

std::string SheetsAsset(const TestSheets& sheets) {
    std::string text = "MetaDataStorageIdleAsset: {}\nassets:\n";
    // The map gives the sheets in order of name, and the rows keep their own order. A sheet with
    // no rows adds nothing.
    for (const auto& [name, rows] : sheets) {
        for (std::size_t index = 0; index < rows.size(); ++index) {
            // The index keeps the keys distinct: the first zone becomes "Zone_0:
            // {MetaDataStorageIdleZone: {}}". The row goes in as an argument, so its braces are
            // not taken for format fields.
            text += Engine::Format("  {0}_{1}: {{MetaDataStorageIdle{0}: {2}}}\n", name, index, rows[index]);
        }
    }
    return text;
}

}  // namespace Halvix::Template
