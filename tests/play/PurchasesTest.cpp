#include "support/play/DialogPlayTest.h"

namespace Halvix::Bowling {
namespace {

class Purchases : public DialogPlayTest {
protected:
    /// The shop opens for a player who is short of gems.
    void OpenTheShop() {
        // Without gems, the gem button of the level dialog leads to the shop instead of paying.
        // The huge XP fills the level bar, so that the dialog can be opened at all.
        SaveGems(0);
        SavePlayerLevel(0, 1'000'000);
        Boot();
        Touch("Level/LevelUp");
        Touch("Bonuses/Gems");
        See("Screen/Store");
    }
};

TEST_F(Purchases, EachPackOfGemsGivesWhatItShowsAndTheyCanBeSpentAtOnce) {
    OpenTheShop();
    double gems = 0;
    for (const std::string pack : {"Small", "Medium", "Large"}) {
        std::string amount = TextOf(pack + "/Amount");
        // std::stod stops at a comma, so "1,200" would be read as 1.
        std::erase(amount, ',');
        gems += std::stod(amount);
        Touch(pack + "/Buy");
        TouchCard(Choice::Accept);
        EXPECT_TRUE(RunUntil([&] { return Game()->HardCurrency() == gems; })) << pack;
    }

    Touch("Store/Close");
    EXPECT_TRUE(Goes("Screen/Store"));
    Touch("Bonuses/Gems");
    See("Dialogs/LevelReached");
    EXPECT_LT(Game()->HardCurrency(), gems);
}

TEST_F(Purchases, CancellingGemsSaysSoAndTheBackKeyClosesOneThingAtATime) {
    OpenTheShop();
    Touch("Small/Buy");
    TouchCard(Choice::Decline);
    See("Failure/Dialog");
    Touch("Failure/Dialog/Content/Accept");
    EXPECT_TRUE(Goes("Failure/Dialog"));

    Touch("Large/Buy");
    TouchCard(Choice::Decline);
    See("Failure/Dialog");
    // Listed from the top layer down. Each layer must still be shown a second after the one above
    // it has closed, which proves that one press doesn't close two.
    const std::vector<std::string> layers = {"Failure/Dialog", "Screen/Store", "Dialogs/LevelUp"};
    for (const std::string& layer : layers) {
        RunSeconds(1);
        ASSERT_TRUE(Shown(layer)) << layer;
        PressBack();
        EXPECT_TRUE(Goes(layer)) << layer;
    }
    EXPECT_EQ(Game()->HardCurrency(), 0);
}

TEST_F(Purchases, TheBackKeyOnTheStoreIsACancelAndLeavesTheShopAsItWas) {
    OpenTheShop();
    Touch("Small/Buy");
    ASSERT_TRUE(RunUntil([] { return !StandIns().store.OpenCard().Empty(); }));
    PressBack();
    See("Failure/Dialog");
    EXPECT_TRUE(StandIns().store.OpenCard().Empty());
    EXPECT_TRUE(Shown("Screen/Store"));
    EXPECT_EQ(Game()->HardCurrency(), 0);

    Touch("Failure/Dialog/Content/Accept");
    EXPECT_TRUE(Goes("Failure/Dialog"));
    std::string amount = TextOf("Small/Amount");
    std::erase(amount, ',');
    Touch("Small/Buy");
    TouchCard(Choice::Accept);
    EXPECT_TRUE(RunUntil([&] { return Game()->HardCurrency() == std::stod(amount); }));
    // The balance is checked again a second later, so that a late second grant of the same
    // purchase would show.
    RunSeconds(1);
    EXPECT_EQ(Game()->HardCurrency(), std::stod(amount));
}

TEST_F(Purchases, NoAdvertsIsCancelledThenBoughtAndKept) {
    Boot();
    Touch("NoAdverts");
    TouchCard(Choice::Decline);
    See("PurchaseError/Dialog");
    Touch("PurchaseError/Dialog/Content/Accept");
    EXPECT_TRUE(Goes("PurchaseError/Dialog"));
    EXPECT_FALSE(Game()->NoAdsMode());

    Touch("NoAdverts");
    TouchCard(Choice::Accept);
    EXPECT_TRUE(Goes("NoAdverts"));

    Reboot();
    EXPECT_TRUE(Game()->NoAdsMode());
    EXPECT_FALSE(Shown("NoAdverts"));
}

TEST_F(Purchases, TheManagerIsCancelledThenBoughtAndKept) {
    SaveLevel(IdleUpgrade::Product, TopLevel);
    Boot();
    Touch("Manager/ForSale/Button");
    See("Dialogs/Manager");
    EXPECT_EQ(TextOf("Manager/Content/Buy/Label"), "Hire for " + Game()->ManagerPrice());
    Touch("Manager/Content/Buy");
    TouchCard(Choice::Decline);
    RunSeconds(1);
    EXPECT_FALSE(Game()->HasManager());

    Touch("Manager/Content/Buy");
    TouchCard(Choice::Accept);
    // The dialog stays open after the purchase and only its Buy button goes, so it has to be
    // closed with Done.
    EXPECT_TRUE(Goes("Manager/Content/Buy"));
    See("Dialogs/Manager");
    Touch("Manager/Content/Done");
    EXPECT_TRUE(Goes("Dialogs/Manager"));

    Reboot();
    EXPECT_TRUE(Game()->HasManager());
    EXPECT_FALSE(Shown("Manager/ForSale/Button"));
}

}  // namespace
}  // namespace Halvix::Bowling
