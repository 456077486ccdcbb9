/*
 * Tests the shop panel: its packs, its error and retry dialogs, and the signals it sends when it
 * covers or uncovers the screen. A press on a pack makes the game busy until the store answers,
 * and the answer either credits gems or opens a dialog over the shop. Notes record the signals and
 * the dialog callbacks, so the tests can tell which ones ran, how often and in what order.
 */
#include "support/idle/HudTest.h"

namespace Halvix::Template {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Choice = Platform::Card::Choice;

class IapPanelTest : public HudTest {
protected:
    static IdleTemplateGameManager::IapPanel& Shop() { return *Game()->GetIapPanel(); }
    static UiDataPanelIdleIap& ShopNodes() { return *Shop().PanelData(); }
    static std::string Mode() { return ShopNodes().modeSelector->CurrentStateString(); }

    // The handlers are added before the shop is shown, so "covered" is the first note in the tests
    // that use this.
    void OpenShop() {
        Boot();
        Game()->UiHasCoveredScreen.Add([this](bool covered) { Note(covered ? "covered" : "uncovered"); });
        Shop().DialogHasClosed.Add([this] { Note("closed"); });
        Game()->ShowIapStorePanel();
    }
    std::function<void()> Noting(std::string word) {
        return [this, word] { Note(word); };
    }
};

TEST_F(IapPanelTest, EachPackShowsItsRow) {
    Boot();
    EXPECT_TRUE(ShopNodes().rootCanvas->disabled.Value());
    EXPECT_FALSE(ShopNodes().iapList[0].bannerEnable->enabledSelf.Value());
    const auto& pack = ShopNodes().iapList[1];
    EXPECT_TRUE(pack.bannerEnable->enabledSelf.Value());
    EXPECT_EQ(KeyOf(pack.bannerText), "popular");
    EXPECT_EQ(pack.bannerForeground->colour.Value().g, 1);
    EXPECT_THAT(pack.priceText->text.Value(), HasSubstr("4.99"));
    EXPECT_EQ(pack.valueText->Number(), 60);
}

TEST_F(IapPanelTest, ASheetOfAnotherLengthIsAnError) {
    Boot();
    // The panel now has one pack fewer than the sheet has rows, and Setup must refuse to pair
    // them.
    ShopNodes().iapList.pop_back();
    EXPECT_THROW_SAYING(Shop().Setup(Game()), InvalidOperationError, "Incorrect number of IAPs");
}

TEST_F(IapPanelTest, ABoughtPackSendsEightGemsToTheBalance) {
    OpenShop();
    const auto& pack = ShopNodes().iapList[1];
    // Gives the pack's gem a place on screen, from which the flying gems start. The 40 is found
    // again in the last gem's position below.
    pack.gemTransform->RegisterInstance("gem", true, {30, 40, 0}, {}, 0);
    // The opening balance is 50 and the pack holds 60 gems, so the two purchases give 110 and 170.
    // The earlier gems have landed by the second purchase and are reused, which keeps the list at
    // 8 and not 16.
    for (const double balance : {110, 170}) {
        Press(pack.button);
        EXPECT_TRUE(Game()->Busy());
        AnswerStore(Choice::Accept);
        EXPECT_FALSE(Game()->Busy());
        EXPECT_EQ(ShopNodes().hardCurrencyText->Number(), balance);
        RunSeconds(4);
        ASSERT_EQ(ShopNodes().earnList->Count(), 8);
    }
    EXPECT_EQ(ShopNodes().earnList->Nodes()[7].Cast<UiDataStorageNodeTransform>()->screenPosition.Value().y,
              40);
    EXPECT_EQ(Mode(), "Store");
}

TEST_F(IapPanelTest, AFailureShowsOverTheShopAndClosesWithIt) {
    OpenShop();
    // The dialog's own button closes only the dialog and leaves the shop open for the next turn.
    // The shop's close button takes both away, so "uncovered" is noted only in the second turn.
    for (const auto& button : {ShopNodes().dialogButton, ShopNodes().closeButton}) {
        Press(ShopNodes().iapList[0].button);
        AnswerStore(Choice::Decline);
        EXPECT_FALSE(Game()->Busy());
        EXPECT_EQ(Mode(), "Store,Dialog");
        EXPECT_EQ(KeyOf(ShopNodes().dialogTitle), "loc_iap_failed_title");
        Press(button);
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("covered", "closed", "uncovered", "closed"));
    EXPECT_EQ(Mode(), "");
    EXPECT_EQ(Game()->HardCurrency(), 50);
}

TEST_F(IapPanelTest, AnErrorThatReplacesTheShopStillUncoversTheScreen) {
    OpenShop();
    Game()->ShowManagerIapError(Noting("pressed"));
    Press(ShopNodes().dialogButton);
    // The first press has run the callback and closed the dialog. Further presses must not run it
    // again or uncover the screen twice.
    Press(ShopNodes().dialogButton);
    Press(ShopNodes().dialogCloseButton);
    EXPECT_THAT(TakeNotes(), ElementsAre("covered", "pressed", "closed", "uncovered"));
    EXPECT_TRUE(ShopNodes().rootCanvas->disabled.Value());

    Game()->ShowIapStorePanel();
    Game()->ShowManagerIapError(Noting("stale"));
    // Hiding the panel ends the dialog without running its callback, so "stale" is not noted even
    // after the press. Here "uncovered" comes before "closed", the reverse of the order above.
    Shop().SetVisible(false);
    Press(ShopNodes().dialogButton);
    EXPECT_THAT(TakeNotes(), ElementsAre("covered", "uncovered", "closed"));
}

TEST_F(IapPanelTest, ARetryRunsOnlyTheChosenActionOfTheLatestDialog) {
    Boot();
    // Replaced by the next dialog before it is answered, so neither of its callbacks may run.
    Game()->ShowIapRetry(Noting("stale"), Noting("stale"));
    for (const auto& button : {ShopNodes().dialogButton, ShopNodes().dialogCloseButton}) {
        Game()->ShowIapRetry(Noting("retry"), Noting("cancel"));
        EXPECT_EQ(KeyOf(ShopNodes().dialogButtonText), "loc_iap_retry");
        Press(button);
        // The callbacks are dropped with the first press, so this one does nothing.
        Press(button);
        EXPECT_EQ(Mode(), "");
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("retry", "cancel"));
}

TEST_F(IapPanelTest, APurchaseThatOutlivesThePanelIsStillCredited) {
    OpenShop();
    Press(ShopNodes().iapList[0].button);
    // The panel closes while the store is still deciding. The answer must still add 10 gems to the
    // opening 50 and end the busy state, and no dialog is involved.
    Shop().Close();
    AnswerStore(Choice::Accept);
    EXPECT_EQ(Game()->HardCurrency(), 60);
    EXPECT_FALSE(Game()->Busy());
    EXPECT_THAT(TakeNotes(), ElementsAre("covered", "uncovered"));
}

}  // namespace
}  // namespace Halvix::Template
