/*
 * Drives the dialogs of the HUD through button presses and checks which menu is open, what is paid
 * and what stays parked. A reward that waits in a dialog counts as deferred and moves to the
 * balance when it is collected. Collecting pays at once, but the dialog closes only when its
 * effect ends, so tests finish the effect before they expect the next menu. Videos, the store and
 * the clock are played by the fixture, and each test begins with a balance of 100 and 50 gems.
 */
#include "support/idle/HudTest.h"

namespace Halvix::Template {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Choice = Platform::Card::Choice;

class DialogsTest : public HudTest {
protected:
    // Gives exactly the experience the current level needs, then opens the dialog the way a player
    // would.
    static void OpenLevelUp() {
        Game()->SetXp(Game()->LevelUpXp());
        Press(Nodes().levelUpButton);
    }
    // The amount is created as a deferred change, so it counts as parked until the dialog pays it
    // out.
    static void TriggerReward(double amount) {
        Game()->RewardHasTriggered(IdleTemplateGameManager::RewardType::Vip,
                                   New<DeferredCurrencyChange>(Game(), amount));
    }
    /// The balance, and what is still parked.
    static std::pair<double, double> Money() { return {Game()->Currency(), Game()->DeferredCurrency()}; }
    // Builds the expected pair, so that one comparison covers both amounts and a reward that is
    // both paid and still parked is noticed.
    static std::pair<double, double> Money(double balance, double parked) { return {balance, parked}; }
};

TEST_F(DialogsTest, APlainLevelUpPaysAndClosesAfterItsEffect) {
    Boot();
    EXPECT_FALSE(Nodes().levelUpSelector->CurrentBooleanState());
    OpenLevelUp();
    EXPECT_TRUE(Nodes().levelUpSelector->CurrentBooleanState());
    EXPECT_EQ(Nodes().levelUp.rewardText->Number(), 100);
    EXPECT_EQ(Nodes().levelMultiplierText->Number(), 3);

    Press(Nodes().levelUp.collectButton);
    // The dialog is still open during its effect, so a second press is possible. It must not pay
    // again: 100 + 100 = 200.
    Press(Nodes().levelUp.collectButton);
    EXPECT_EQ(Money(), Money(200, 0));
    EXPECT_EQ(Nodes().levelText->Number(), 2);
    EXPECT_EQ(State(), MenuState::LevelUp1);
    FinishEffect();
    EXPECT_EQ(State(), MenuState::None);
}

TEST_F(DialogsTest, ALevelUpByVideoWaitsToBeCollectedWhetherOrNotItWasWatched) {
    sheets["LevelUp"][1] = "{xp: 10, reward: 20}";
    Boot();
    WaitForVideo();
    OpenLevelUp();
    EXPECT_TRUE(Nodes().levelUp.multiplierButton->pressEnabled.Value());
    Press(Nodes().levelUp.multiplierButton);
    // The menu is closed while the advert plays and returns as the second stage, with three times
    // the reward parked.
    EXPECT_EQ(State(), MenuState::None);
    FinishAdvert();
    EXPECT_EQ(State(), MenuState::LevelUp2);
    EXPECT_EQ(Nodes().levelUp.rewardText->Number(), 300);
    EXPECT_EQ(Money(), Money(100, 300));
    Press(Nodes().levelUp.collectButton);
    FinishEffect();
    EXPECT_EQ(Money(), Money(400, 0));

    WaitForVideo();
    OpenLevelUp();
    Press(Nodes().levelUp.multiplierButton);
    CancelAdvert();
    // A cancelled advert still opens the second stage, with the plain 20. Closing that stage pays
    // just as collecting does, giving 420.
    EXPECT_EQ(Money(), Money(400, 20));
    Press(Nodes().closeMenuButton);
    EXPECT_EQ(Money(), Money(420, 0));

    OpenLevelUp();
    Game()->LevelUpAvailabilityHasChanged(false);
    EXPECT_FALSE(Nodes().levelUp.multiplierButton->pressEnabled.Value());
}

TEST_F(DialogsTest, AReopenedLevelUpChargesItsGemsOnceAndSendsThePoorToTheShop) {
    Boot();
    OpenLevelUp();
    Press(Nodes().closeMenuButton);
    EXPECT_FALSE(Nodes().levelUp.hardCurrencyButton->pressedAction.HasHandlers());
    OpenLevelUp();
    // Opening twice without closing must leave one handler on the button. With two, a single press
    // would charge the gems twice.
    OpenLevelUp();
    EXPECT_EQ(Nodes().levelUp.hardCurrencyButton->pressedAction.HandlerCount(), 1u);

    // One gem short of the price of 5: the shop opens, the dialog stays, and the level-up can
    // still be bought afterwards.
    Game()->SetHardCurrency(4);
    Press(Nodes().levelUp.hardCurrencyButton);
    EXPECT_TRUE(Game()->IapVisible());
    EXPECT_EQ(State(), MenuState::LevelUp1);

    Game()->SetHardCurrency(50);
    Press(Nodes().levelUp.hardCurrencyButton);
    EXPECT_EQ(State(), MenuState::LevelUp2);
    EXPECT_EQ(Nodes().hardCurrencyText->TargetValue(), 45);
    // Four times the reward of 100 is parked. The balance is still 100, so closing the first stage
    // without collecting paid nothing.
    EXPECT_EQ(Money(), Money(100, 400));
}

TEST_F(DialogsTest, ALevelUpLeadsToAnUnlockOrElseToAReviewRequest) {
    Boot();
    // A review is never asked for on the first day, so a day has to pass before the second round
    // can reach the request.
    PassSeconds(86'400);
    // The unlock takes precedence after the first level-up. The second one has none to offer and
    // falls through to the review request.
    for (const MenuState next : {MenuState::Unlocks, MenuState::Request}) {
        OpenLevelUp();
        Press(Nodes().levelUp.collectButton);
        FinishEffect();
        EXPECT_EQ(State(), next);
    }
}

TEST_F(DialogsTest, ARewardIsPaidAndLoggedOnceWhetherCollectedClosedOrReplaced) {
    Boot();
    TriggerReward(0);
    EXPECT_EQ(State(), MenuState::None);
    TriggerReward(1);
    TriggerReward(20);
    // The second reward replaces the first, whose 1 is paid at that moment instead of being lost.
    // The empty reward before them opened no dialog and leaves no entry in the log.
    EXPECT_EQ(Money(), Money(101, 20));
    EXPECT_EQ(Nodes().reward.rewardText->Number(), 20);
    Press(Nodes().reward.collectButton);
    EXPECT_EQ(Money(), Money(121, 0));

    // This dialog opens while the effect of the last one is still running, so that effect's end
    // arrives with a different reward on screen.
    TriggerReward(300);
    FinishEffect();
    EXPECT_EQ(State(), MenuState::Reward) << "The last dialog's effect must not close this one";
    Press(Nodes().closeMenuButton);
    // Closing has already paid the 300, so this late press must find nothing left to collect.
    Press(Nodes().reward.collectButton);
    EXPECT_EQ(Money(), Money(421, 0));
    EXPECT_THAT(TakeResourceEvents(),
                ElementsAre("Source SoftCurrency Reward Vip 1", "Source SoftCurrency Reward Vip 20",
                            "Source SoftCurrency Reward Vip 300"));
}

TEST_F(DialogsTest, TheBankIsCollectedPlainlyOrByVideo) {
    options.bank = true;
    sheets["Globals"][0].insert(1, "bankCollectAdvertMultiplier: 2, ");
    Boot();
    const auto earnAndOpen = [&] {
        WaitForVideo();
        EXPECT_FALSE(Bank().bankButton->pressEnabled.Value());
        EXPECT_EQ(Bank().bankCurrencyText->CurrentValue(), 0);
        // Two products at 5 each go to the bank instead of the balance, which makes the button
        // pressable.
        Game()->ProcessProduct(2, nullptr, 0);
        EXPECT_EQ(Bank().bankCurrencyText->TargetValue(), 10);
        EXPECT_TRUE(Bank().bankButton->pressEnabled.Value());
        Press(Bank().bankButton);
    };
    earnAndOpen();
    Press(Bank().bankCollectButton);
    EXPECT_EQ(Money(), Money(110, 0));
    FinishEffect();

    earnAndOpen();
    Press(Bank().bankCollectRewardedButton);
    // Cancelling the video pays the plain 10 and leaves no menu open. Watching it leads to a
    // second stage with 10 x 2 = 20 still to be collected.
    CancelAdvert();
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(Money(), Money(120, 0));

    earnAndOpen();
    Press(Bank().bankCollectRewardedButton);
    FinishAdvert();
    EXPECT_EQ(State(), MenuState::BankCollect2);
    EXPECT_EQ(Bank().bankRewardedCurrencyText->Number(), 20);
    Press(Bank().bankCollectButton);
    FinishEffect();
    EXPECT_EQ(Money(), Money(140, 0));
    EXPECT_EQ(State(), MenuState::None);
}

TEST_F(DialogsTest, TheBankShownIsThatOfTheChosenWorld) {
    options.bank = true;
    Boot();
    Game()->ProcessProduct(2, nullptr, 0);
    Game()->SetLevel(3);
    PressRow(Nodes().worldMenuList, 1);
    // The 10 earned belongs to world 0. After the switch, the figure and the button must follow
    // the bank of world 1, which is empty.
    EXPECT_EQ(Bank().bankCurrencyText->TargetValue(), 0);
    EXPECT_FALSE(Bank().bankButton->pressEnabled.Value());
}

TEST_F(DialogsTest, OfflineEarningsReplaceAMenuButNotThemselves) {
    Boot();
    Press(Nodes().settingsButton);
    GoAway(100);
    EXPECT_EQ(State(), MenuState::OfflineRewards1);
    EXPECT_EQ(Nodes().offlineSelector->CurrentState(), OfflineState::ManagerAdvert);
    // The dialog for the first 500 is still open, so these 200 s go straight to the balance: 100 +
    // 1000. The parked amount and the figure shown must not change.
    GoAway(200);
    EXPECT_EQ(Money(), Money(1100, 500));
    EXPECT_EQ(Nodes().offlineReward.rewardText->Number(), 500);
    Press(Nodes().offlineReward.collectButton);
    EXPECT_EQ(Money(), Money(1600, 0));
    FinishEffect();
    EXPECT_EQ(State(), MenuState::None);
}

TEST_F(DialogsTest, ClosedOfflineEarningsArePaidAndTheNextChargeTheirGemsOnce) {
    Boot();
    GoAway(100);
    Press(Nodes().closeMenuButton);
    EXPECT_EQ(Money(), Money(600, 0));

    GoAway(200);
    Press(Nodes().offlineReward.hardCurrencyButton);
    // The dialog closed before must have left no handler behind, or this press would charge 10
    // gems twice. The reward becomes 1000 x 5.
    EXPECT_EQ(Game()->HardCurrency(), 40);
    EXPECT_EQ(State(), MenuState::OfflineRewards2);
    EXPECT_EQ(Nodes().offlineReward.rewardText->Number(), 5000);
    Press(Nodes().offlineReward.collectButton);
    EXPECT_EQ(Money(), Money(5600, 0));
    FinishEffect();

    // One gem short of the price, so the shop opens and the 500 stays parked without a bonus.
    Game()->SetHardCurrency(9);
    GoAway(100);
    Press(Nodes().offlineReward.hardCurrencyButton);
    EXPECT_TRUE(Game()->IapVisible());
    EXPECT_EQ(Money(), Money(5600, 500));
}

TEST_F(DialogsTest, TimeAwayDuringTheOfflineVideoIsPaidWithoutADialog) {
    Boot();
    WaitForVideo();
    GoAway(100);
    Press(Nodes().offlineReward.multiplierButton);
    // This absence falls within the advert. Its 60 x 5 = 300 goes to the balance, while the first
    // reward of 500 is doubled by the video and stays parked.
    GoAway(60);
    EXPECT_EQ(State(), MenuState::None);
    FinishAdvert();
    EXPECT_EQ(State(), MenuState::OfflineRewards2);
    EXPECT_EQ(Money(), Money(400, 1000));
}

TEST_F(DialogsTest, TheOfflineDialogLeadsToTheManagerWhoseBarFillsOnceItHasSlidIn) {
    Boot();
    const auto bar = Nodes().managerEarningsProgress;
    GoAway(1800);
    RunSeconds(1);
    // The bar must wait for the dialog to finish sliding in, or the player would miss it filling.
    EXPECT_EQ(bar->Progress(), 0);
    FinishTransition();
    RunSeconds(1);
    // 1800 s of the 14400 s that the manager allows is 0.125.
    EXPECT_NEAR(bar->Progress(), 0.125, 0.005);

    Press(Nodes().offlinePrefabButton);
    EXPECT_EQ(State(), MenuState::Manager);
    // Going on to the manager pays the waiting 1800 x 5 = 9000 first, so leaving the dialog this
    // way loses nothing.
    EXPECT_EQ(Money(), Money(9100, 0));
    EXPECT_THAT(Nodes().managerCost->text.Value(), HasSubstr("3.99"));
    EXPECT_EQ(Nodes().managerMaximumManagedOfflineReward->Number(), 72'000);
    FinishTransition();
    RunSeconds(1);
    EXPECT_NEAR(bar->Progress(), 0.2, 0.005);
    FinishTransition();
    RunSeconds(0.5);
    // The bar settles at 0.25, which is the plain cap of 3600 s against the manager's 14400 s. The
    // 0.2 above is a point on the way there.
    EXPECT_NEAR(bar->Progress(), 0.25, 0.005);

    Press(Nodes().managerMenuButton);
    Press(Nodes().purchaseManagerButton);
    AnswerStore(Choice::Accept);
    EXPECT_TRUE(Nodes().managerSelector->CurrentBooleanState());
    EXPECT_EQ(State(), MenuState::Manager);
}

TEST_F(DialogsTest, ARequestComesBackOnlyIfItWasIgnored) {
    Boot();
    const auto ask = [this](RequestType type) {
        return Hud().MakeRequest(
            type, [this](bool agreed) { Note("{0}", agreed ? "yes" : "no"); }, "why");
    };
    ASSERT_TRUE(ask(RequestType::Notifications));
    EXPECT_EQ(KeyOf(Nodes().requestTitle), "loc_idle_request_notifications");
    EXPECT_EQ(KeyOf(Nodes().requestBody), "why");
    // Closing the dialog answers no but counts as ignored, so the same request may be made again.
    // Agreeing or refusing with a button ends it for good.
    Press(Nodes().closeMenuButton);
    ASSERT_TRUE(ask(RequestType::Notifications));
    Press(Nodes().requestButton);
    EXPECT_FALSE(ask(RequestType::Notifications));
    ASSERT_TRUE(ask(RequestType::Review));
    Press(Nodes().requestDeniedButton);
    EXPECT_THAT(TakeNotes(), ElementsAre("no", "yes", "no"));
    EXPECT_EQ(State(), MenuState::None);
    // The default of 1 stands for a request still available, so reading 0 proves that the refusal
    // was saved.
    EXPECT_EQ(Saved().GetInt("IdleGameManager_RequestAvailable_Review", 1), 0);

    const std::string journal = AnalyticsJournal();
    EXPECT_THAT(journal, HasSubstr("RequestIgnored:Notifications"));
    EXPECT_THAT(journal, HasSubstr("RequestDenied:Review"));
    EXPECT_THAT(journal, testing::Not(HasSubstr("RequestIgnored:Review")));
}

TEST_F(DialogsTest, TheRatePromptFollowsAgreementOrShowsAtOnceWithNoRequestDialog) {
    Boot();
    // On the first day no review is allowed, and so there is no dialog.
    EXPECT_FALSE(Hud().ShowReview());
    PassSeconds(86'400);
    ASSERT_TRUE(Hud().ShowReview());
    RunFrames(5);
    // The system prompt must wait for the player's agreement, however many frames pass.
    EXPECT_FALSE(StandIns().ratePrompt.OpenCard());
    Press(Nodes().requestButton);
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(StandIns().ratePrompt.OpenCard()); }));

    options.requestDialog = false;
    Reboot(86'400);
    // The result says whether a request dialog was opened, not whether the player is asked: here
    // it is false, yet the prompt appears by itself.
    EXPECT_FALSE(Hud().ShowReview());
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(StandIns().ratePrompt.OpenCard()); }));
}

TEST_F(DialogsTest, TheSettingsSwitchSoundAndHapticsAndOfferNoConsentWhereNoLawApplies) {
    Boot();
    EXPECT_FALSE(Nodes().settingSelector->HasState(SettingsLayout::Gdpr));
    Press(Nodes().soundButton);
    EXPECT_FALSE(Game()->SoundEnabled());
    EXPECT_FALSE(Nodes().soundEnabledSelector->CurrentBooleanState());
    // Switching the sound off must leave the haptic switch alone.
    EXPECT_TRUE(Nodes().hapticEnabledSelector->CurrentBooleanState());
    Press(Nodes().hapticButton);
    EXPECT_FALSE(Game()->HapticEnabled());
    EXPECT_FALSE(Nodes().hapticEnabledSelector->CurrentBooleanState());
}

TEST_F(DialogsTest, TheConsentButtonIsNamedForTheCcpaAndOpensItsSettings) {
    Launch(Region::Ccpa);
    // The consent layout may appear only some time after the launch, so the test waits for both
    // the start and the layout before it touches a node.
    ASSERT_TRUE(
        RunUntil([] { return Started() && Nodes().settingSelector->HasState(SettingsLayout::Gdpr); }));
    EXPECT_EQ(Nodes().gdprButtonText->text.Value(), "CCPA");
    Press(Nodes().settingsButton);
    Press(Nodes().gdprButton);
    EXPECT_EQ(State(), MenuState::None);
    // The menu closes at once, but the consent panel may take some frames to appear, so it is
    // waited for.
    EXPECT_TRUE(RunUntil([] { return Game()->GetUiManager()->HasPanel("uiscene_gdpr"); }));
}

}  // namespace
}  // namespace Halvix::Template
