/*
 * Checks that saves with older key layouts are carried over at boot. Each test plants old keys,
 * boots, and then looks at the values under the current keys, which name world and zone. An old
 * key with a single number could mean either of the two, and the patch mode decides which.
 */
#include "support/idle/EconomyTest.h"

namespace Halvix::Template {
namespace {

using enum IdleUpgrade;
using SaveMigrationTest = EconomyTest;

TEST_F(SaveMigrationTest, AnOldSaveMovesToTheCurrentKeys) {
    // The texts include one that is no number, one that is not finite and one with a thousands
    // separator. The first two must come out as nothing, while "1,200" must become "1200" and not
    // 1.
    const std::map<std::string, std::string> balances = {{"IdleGameManager_SoftCurrency", "150.5"},
                                                         {"IdleGameManager_DeferredSoftCurrency", "NaN"},
                                                         {"IdleGameManager_BankSoftCurrency", "rubbish"},
                                                         {"IdleGameManager_Currency_1", "1,200"},
                                                         {"IdleGameManager_BankCurrency_1", "33"}};
    const std::map<std::string, int> levels = {{"IdleGameManager_IdleGameManager_ZoneUnlocked_1", 1},
                                               {"IdleGameManager_plant", 2},
                                               {"IdleGameManager_InputRate", 3},
                                               {"IdleGameManager_Product_1", 2}};
    for (const auto& [key, text] : balances) Saved().SetString(key, text);
    for (const auto& [key, level] : levels) Saved().SetInt(key, level);
    Boot();
    for (const auto& [key, text] : balances) EXPECT_FALSE(Saved().HasKey(key)) << key;
    for (const auto& [key, level] : levels) EXPECT_FALSE(Saved().HasKey(key)) << key;

    EXPECT_EQ(Game()->Currency(), 150.5);
    EXPECT_EQ(Game()->BankCurrency(), 0);
    EXPECT_EQ(Saved().GetString("IdleGameManager_SoftCurrency_1"), "1200");
    EXPECT_EQ(Saved().GetString("IdleGameManager_BankSoftCurrency_1"), "33");

    Reboot();  // A second run must leave it all alone.
    EXPECT_TRUE(Game()->GetZoneUnlocked(1));
    EXPECT_EQ(Game()->GetOrnamentLevel("plant", 0), 2);
    EXPECT_EQ(Game()->GetUpgradeLevel(InputRate, 0, 0), 3);
    EXPECT_EQ(Game()->GetUpgradeLevel(Product, 0, 1), 2);
    // The single number in the old key was taken as the zone, so world 1 must have received
    // nothing.
    EXPECT_EQ(Game()->GetUpgradeLevel(Product, 1, 0), 0);
}

TEST_F(SaveMigrationTest, ThePatchModeSaysWhatAnAmbiguousKeyMeant) {
    Saved().SetInt("IdleGameManager_Product_1", 2);
    options.patchMode = PatchMode::None;
    Boot();
    // Without a mode the key is left in place rather than guessed at or erased, which is why the
    // next run can still move it.
    EXPECT_TRUE(Saved().HasKey("IdleGameManager_Product_1"));

    options.patchMode = PatchMode::World;
    Reboot();
    EXPECT_EQ(Game()->GetUpgradeLevel(Product, 1, 0), 2);
    EXPECT_EQ(Game()->GetUpgradeLevel(Product, 0, 1), 0);
}

TEST_F(SaveMigrationTest, WithWorldIdsOnlyTheZonePartIsNew) {
    // Position 1 is just behind the opening brace, so the field is added to the existing row.
    sheets["Globals"][0].insert(1, "useWorldId: true, ");
    Saved().SetString("IdleGameManager_SoftCurrencyhome", "150");
    Saved().SetInt("IdleGameManager_InputRatehome", 3);
    Boot();
    EXPECT_EQ(Game()->Currency(), 150);
    // The world id is already part of the old key. Only "_0" for the zone is appended, and the
    // balance, which has no zone, keeps its key.
    EXPECT_EQ(Saved().GetInt("IdleGameManager_InputRatehome_0"), 3);
}

}  // namespace
}  // namespace Halvix::Template
