/*
 * Checks how sheets, options, saved levels and gem items combine into rates, capacities, prices
 * and product values, and how upgrades and ornaments are bought. Sheet rows and options are
 * changed before the boot, and saved levels are written there too, while later changes go through
 * the game's own calls. Where a test leaves the sheets alone, a product is worth 5 and a zone
 * yields two of them. Calls that take a track address it by world, then zone, and the forced
 * upgrades add the target level last.
 */
#include <limits>
#include "idle/economy/UpgradeTables.h"
#include "support/idle/EconomyTest.h"

namespace Halvix::Template {
namespace {

using enum IdleUpgrade;
using testing::ElementsAre;
using ProductionTest = EconomyTest;

// Each factor gets a value of its own, so that one left out or applied twice shows up in the
// product.
TEST_F(ProductionTest, EveryMultiplierReachesItsFormula) {
    sheets["World"][0] =
        "{initialCurrency: 100, inputRateMultiplier: 3, productValueMultiplier: 7, processingCostMultiplier: "
        "11}";
    sheets["Zone"][1] = "{inputRateMultiplier: 5, productValueMultiplier: 2, processingCostMultiplier: 13}";
    options.rateMultiplier = 0.5;
    options.valueMultiplier = 0.25;
    options.costMultiplier = 2;
    options.capacityModifier = 6;
    Saved().SetInt("IdleGameManager_InputRate_0_1", 1);
    Saved().SetInt("IdleGameManager_lamp_0", 2);
    Saved().SetInt("IdleGameManager_plant_0", 1);
    Saved().SetInt("IdleGameManager_statue_0", 2);
    Saved().SetInt("IdleGameManager_plant_1", 2);
    Saved().SetInt("IdleGameManager_HardCurrencyItemLevel_polish", 1);
    Boot();

    EXPECT_EQ(Game()->GetRate(InputRate, 0, 1), 45);                // 2 x 3 x 5 x 0.5 x 3
    EXPECT_EQ(Game()->GetProductValue(1), 157.5);                   // 5 x 1.5 x 7 x 2 x 0.25 x (2 x 3)
    EXPECT_EQ(Game()->GetUpgradeCost(ProcessingRate, 0, 1), 2860);  // 10 x 11 x 13 x 2
    // The processing multipliers 11 and 13 must not leak into another track: only the general
    // factor applies, 10 x 2.
    EXPECT_EQ(Game()->GetUpgradeCost(OutputRate, 0, 1), 20);
    EXPECT_EQ(Game()->GetCapacity(OutputCapacity1, 0, 1), 8);
    // A track without a rate, or without a capacity, reads as the largest value of its type, which
    // can never lower a minimum taken over several tracks.
    EXPECT_EQ(Game()->GetRate(OutputCapacity1, 0, 1), std::numeric_limits<double>::max());
    EXPECT_EQ(Game()->GetCapacity(InputRate, 0, 1), std::numeric_limits<int>::max());
}

TEST_F(ProductionTest, TheSlowestStageAndTheSmallerCapacityLimitTheVolume) {
    Boot();
    for (const IdleUpgrade track : {InputRate, ProcessingRate, OutputRate})
        Game()->ForceUpgrade(track, 0, 0, 3);
    // Only the first delivery capacity is raised here, so the volume stays at 2 although the input
    // side manages 8. One level on the second capacity lifts it to 3, and 3 x 5 gives the yield of
    // 15.
    Game()->ForceUpgrade(DeliveryCapacity1, 0, 0, 3);
    EXPECT_EQ(Game()->InputVolume(), 8);
    EXPECT_EQ(Game()->Volume(), 2);
    Game()->ForceUpgrade(DeliveryCapacity2, 0, 0, 1);
    EXPECT_EQ(Game()->Volume(), 3);
    EXPECT_EQ(Game()->Yield(), 15);
}

TEST_F(ProductionTest, YieldSumsTheUnlockedZonesAtTheCurrentZonesProductLevel) {
    Boot();
    Game()->ForceUnlockZone(2);
    Game()->ForceUpgrade(Product, 0, 2, 2);
    // Zone 2 has product level 2, but zone 0 is selected and its level 0 applies to both zones: 10
    // + 30. Zone 1 is still locked and adds nothing.
    EXPECT_EQ(Game()->Yield(), 5 * 2 + 15 * 2);
    Game()->SelectZone(2);
    // Selecting zone 2 brings its level into play for both zones, and that level is worth x4: 40 +
    // 120.
    EXPECT_EQ(Game()->Yield(), 20 * 2 + 60 * 2);
}

TEST_F(ProductionTest, ASingleZoneRowIsIgnored) {
    // With a lone row, neither the value nor the cost multiplier may apply: the yield stays 10
    // rather than 90, and the price 10 rather than 90.
    sheets["Zone"] = {"{productValueMultiplier: 9, inputRateCostMultiplier: 9}"};
    Boot();
    EXPECT_EQ(Game()->Yield(), 10);
    EXPECT_EQ(Game()->GetUpgradeCost(InputRate, 0, 5), 10);
}

TEST_F(ProductionTest, AnUpgradeIsSavedThenPaidForThenAnnounced) {
    Boot();
    Game()->ProcessBowlingProduct(3, nullptr, 0, 1);
    Game()->SetCurrency(10);
    // This handler reads the save at the moment the balance changes. Seeing level 1 there proves
    // that the level was written before the payment was announced.
    Game()->CurrencyHasChanged.Add([&] { Note("level {0}", Saved().GetInt("IdleGameManager_Product_0_0")); });
    Follow(Game()->CurrencyHasChanged, "currency");
    Follow(Game()->UpgradeHasChangedLevel, "upgrade");

    Game()->Upgrade(Product, 0, 0);
    EXPECT_THAT(TakeNotes(), ElementsAre("level 1", "currency 10 0", "upgrade Product 1"));
    EXPECT_THAT(TakeResourceEvents(),
                ElementsAre("Source SoftCurrency Product 3 15", "Sink SoftCurrency Upgrade Product 10"));

    // The next level costs 20 and the balance is 0. The refusal must leave the level as it was.
    EXPECT_THROW_SAYING(Game()->Upgrade(Product, 0, 0), InvalidOperationError,
                        "Insufficient currency to upgrade: Product: have: 0: require: 20");
    EXPECT_EQ(Game()->ProductLevel(), 1);
}

TEST_F(ProductionTest, ALevelPastTheSheetReadsAsTheLastAndIsNotForSale) {
    sheets["InputRate"][3] = "{cost: 80, display: 4, multiplier: 4, displayName: top}";
    Boot();
    EXPECT_EQ(Game()->GetUpgradeLevelDisplayName(InputRate, 0, 0), std::nullopt);
    // A level of 99 falls back to row 3, the last of the sheet, for its display name and its
    // multiplier level, and there is no further level to sell.
    Game()->ForceUpgrade(InputRate, 0, 0, 99);
    EXPECT_EQ(Game()->InputRateMultiplierLevel(), 3);
    EXPECT_EQ(Game()->GetUpgradeLevelDisplayName(InputRate, 0, 0), "top");
    EXPECT_EQ(Game()->GetUpgradeCount(Game()->BottomButtonList(), 0, 0), 1);
    EXPECT_FALSE(Game()->CanUpgrade(InputRate, 0, 0));
}

TEST_F(ProductionTest, EachTrackHasItsOwnColumnsAndModifier) {
    // The columns are numbered 1 to 13 in the order of the enum, so track i must read i + 1. Two
    // columns swapped, or one used twice, would break the match.
    sheets["World"][0] =
        "{inputRateCostMultiplier: 1, inputCapacity1CostMultiplier: 2, inputCapacity2CostMultiplier: 3, "
        "productCostMultiplier: 4, processingCostMultiplier: 5, processingCapacity1CostMultiplier: 6, "
        "processingCapacity2CostMultiplier: 7, outputRateCostMultiplier: 8, outputCapacity1CostMultiplier: "
        "9, "
        "outputCapacity2CostMultiplier: 10, deliveryRateCostMultiplier: 11, "
        "deliveryCapacity1CostMultiplier: 12, deliveryCapacity2CostMultiplier: 13}";
    Boot();
    for (int index = 0; index < IdleUpgradeCount; ++index) {
        const auto track = static_cast<IdleUpgrade>(index);
        EXPECT_EQ(Game()->GetWorldCostMuliplier(track, 0), index + 1);
        // The modifier's name has to be the track's name with "Cost" appended, which ties the two
        // enums together by name rather than by value.
        EXPECT_EQ(EnumName(GetCostModifier(track)), EnumName(track) + "Cost");
    }
    EXPECT_THROW_SAYING(Game()->GetWorldRateMuliplier(Product, 0), InvalidOperationError,
                        "Cannot get the rate multiplier for: Product");
    EXPECT_THROW_SAYING(Game()->GetWorldValueMuliplier(InputRate, 0), InvalidOperationError,
                        "Cannot get the value multiplier for: InputRate");
    // Valid indices end at 12, so 13 stands for a track the mapping doesn't know. It must throw
    // instead of returning some modifier.
    EXPECT_THROW(GetCostModifier(static_cast<IdleUpgrade>(13)), NotImplementedError);
}

TEST_F(ProductionTest, OrnamentsAreBoughtUpToTheirLastLevel) {
    // A saved level of 7 lies past the last one and reads as it: the value is 5 x 3 = 15, and
    // nothing more can be bought.
    Saved().SetInt("IdleGameManager_statue_0", 7);
    Boot();
    EXPECT_EQ(Game()->ProductValue(), 15);
    EXPECT_FALSE(Game()->CanUpgradeOrnament("statue", 0));

    Game()->OrnamentLevelHasChanged.Add(
        [&](const OrnamentKey& key, int level) { Note("{0} {1}", key.first, level); });
    Game()->UpgradeOrnament("plant", 0);
    EXPECT_THAT(TakeNotes(), ElementsAre("plant 1"));
    EXPECT_THAT(TakeResourceEvents(), ElementsAre("Sink SoftCurrency Ornament plant 30"));
    // The first plant level doubles the 15. The same ornament under index 1 keeps its own level,
    // still 0.
    EXPECT_EQ(Game()->ProductValue(), 30);
    EXPECT_EQ(Game()->GetOrnamentLevel("plant", 1), 0);

    // Half a unit short of the price of 60, so a balance rounded up before the check would wrongly
    // pass.
    Game()->SetCurrency(59.5);
    EXPECT_THROW_SAYING(Game()->UpgradeOrnament("plant", 0), InvalidOperationError,
                        "Insufficient currency to upgrade ornament: plant: have: 59.5: require: 60");
    EXPECT_THROW(Game()->GetOrnament("lamp", 1), KeyNotFoundError);
}

TEST_F(ProductionTest, OnlyTheFirstHardCurrencyItemOfEachSlotCounts) {
    sheets["HardCurrencyItem"] = {
        "{id: a, type1Upgrade: InputRate, type1Id: luck, type2Upgrade: InputRate, levelList: [{cost: 30, "
        "multiplier: 2, offset: 1}, {cost: 30, multiplier: 3, offset: 5}]}",
        "{id: b, type1Upgrade: InputRate, type2Id: luck, levelList: [{multiplier: 7, offset: 9}]}"};
    Saved().SetInt("IdleGameManager_HardCurrencyItemLevel_b", 4);
    Boot();
    // Item a names the track in both of its slots, so its multiplier counts twice, 2 x 2 = 4. Item
    // b comes later for slot 1, and its 7 is ignored.
    EXPECT_EQ(Game()->GetHardCurrencyRateMultiplier(InputRate), 4);
    // Item b supplies this from slot 2. Its saved level of 4 lies beyond its single entry, which
    // is read as its last. The result is 7, not 2 x 7, although a names the same id in slot 1.
    EXPECT_EQ(Game()->GetHardCurrencyMultiplier("luck"), 7);
    EXPECT_EQ(Game()->GetHardCurrencyCostMultiplier(InputRate), 1);

    const auto item = Game()->HardCurrencyItemList()[0];
    Game()->UpgradeHardCurrencyItem(item);
    // At its second entry item a has an offset of 5, again counted for both slots. The price of 30
    // leaves 20 of the 50 gems, and the refused second purchase takes none.
    EXPECT_EQ(Game()->GetHardCurrencyCapacityOffset(InputRate), 10);
    EXPECT_THAT(TakeResourceEvents(), ElementsAre("Sink HardCurrency Upgrade a 30"));
    EXPECT_THROW_SAYING(Game()->UpgradeHardCurrencyItem(item), InvalidOperationError,
                        "Cannot afford this upgrade");
    EXPECT_EQ(Game()->HardCurrency(), 20);
}

}  // namespace
}  // namespace Halvix::Template
