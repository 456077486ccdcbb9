/*
 * Plays the idle game with seeded random moves and compares its saved balances with an account
 * that the test keeps for itself. Step() picks a move, and the move books its expected gain or
 * cost through Earn() or in gems. Settle() then sees any advert out and waits for input to be
 * free, and CheckBooks() compares the totals. The account lives in the fixture, not in the game,
 * so it carries on across reboots and restarts. Offline earnings and completed reward offers are
 * booked by callbacks, as they can arrive in the middle of other moves.
 */
#include "data/save/SaveGameManager.h"
#include "engine/maths/Random.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/shop/IapPanel.h"
#include "support/idle/IdleTest.h"
#include "ui/manager/UiManager.h"

namespace Halvix::Template {
namespace {

using Button = Ref<UiDataStorageNodeButton>;
using enum MenuState;

struct Walk {
    int seed;
    bool bank;

    // Also supplies the test's name through PrintToStringParamName(), so it may print only
    // letters, digits and underscores: Walk{3, true} becomes "3WithBank".
    friend void PrintTo(const Walk& walk, std::ostream* out) {
        *out << walk.seed << (walk.bank ? "WithBank" : "");
    }
};

/// Plays at random, and keeps its own account of what the player should have.
class BookKeepingTest : public IdleTest, public testing::WithParamInterface<Walk> {
protected:
    BookKeepingTest() {
        sheets["LevelUp"].assign(60, "{xp: 4}");
        sheets["RewardOpportunity"] = {"{type: Random, lockout: 10, multiplier: 30}"};
        options.bank = GetParam().bank;
        options.interstitials = true;
        // The whole amount is booked at once, before the dialog is answered, so AnswerDialog()
        // adds only what an answer pays on top. If the offline dialog is already open, the amount
        // it holds is left as it was.
        options.onOfflineEarnings = [this](int seconds, double amount) {
            Earn(amount);
            const MenuState state = Game()->CurrentMenuState();
            if (seconds >= 60 && state != OfflineRewards1) offlineReward = amount;
        };
        options.beforeSetUp = [this] {
            StandIns().adverts.videoSeconds = StandIns().adverts.interstitialSeconds = 0.5f;
            // Books the reward offer when it completes, at the yield of that moment: a yield of 10
            // with the multiplier of 30 makes 300.
            Offers()->OnComplete.Add([this](const auto& row) {
                if (row.template Is<MetaDataStorageIdleRewardOpportunity>())
                    Earn(Game()->Yield() * row->multiplier);
            });
            Game()->CurrentMenuStateHasChanged.Add([this] { statesSeen.insert(Game()->CurrentMenuState()); });
        };
    }

    void Step() {
        // The upper bound is excluded, so the roll is 0 to 16. Dialog answers take the five values
        // from 12 to 16, the largest share, so that open dialogs do not hold up the walk for long.
        switch (dice.Range(0, 17)) {
            case 0:
            case 1:
            case 2: return Bowl();
            case 3: return Buy();
            case 4:
            case 5:
            case 6: return OpenSomething();
            case 7: return Press(Nodes().closeMenuButton);
            case 8: return GoAway(dice.Range(0, 200));
            case 9: return Chance(6) ? Leave() : PassSeconds(dice.Range(1, 30));
            case 10:
            case 11: return TakeOffer();
            default: return AnswerDialog();
        }
    }

    void CheckBooks() {
        const IdleSaveKeys& keys = Game()->Keys();
        const auto store = Game()->GetSaveGameManager();
        // The error of adding doubles grows with the sums that have passed through, not with what
        // is left. A turnover of a million allows about 0.001.
        const double rounding = 1e-9 * (1 + turnover);
        double held = 0;
        for (int world = 0; world < Game()->WorldCount(); ++world) {
            // Money can sit in three places in each world, and moving it between them must not
            // change the sum. The balances are read from the save, where a world without one
            // counts with its starting currency.
            for (const double balance :
                 {store->GetDouble(keys.GetCurrencyKey(world), Game()->GetStartingCurrency(world)),
                  store->GetDouble(keys.GetDeferredCurrencyKey(world)),
                  store->GetDouble(keys.GetBankCurrencyKey(world))}) {
                ASSERT_GE(balance, -rounding);
                held += balance;
            }
        }
        ASSERT_NEAR(held, money, rounding);
        ASSERT_EQ(Game()->HardCurrency(), gems);
        if (Game()->CurrentMenuState() == None) {
            ASSERT_NEAR(Game()->DeferredCurrency(), 0, rounding)
                << "A reward is parked with no dialog to pay it";
        }
    }

    /// Sees any advert out, and says whether it was watched to its end.
    bool Settle() {
        // Gives an advert a few frames to open. If none does, the result is false, which callers
        // read as a video that was not watched.
        RunFrames(3);
        bool watched = false;
        if (StandIns().adverts.OpenCard()) {
            watched = !Chance(3);
            // Leaving the game while the advert is up can bring offline earnings, which must not
            // upset the reward that is waiting.
            if (Chance(5)) GoAway(dice.Range(0, 100));
            watched ? FinishAdvert() : CancelAdvert();
        }
        EXPECT_TRUE(RunUntil([] { return !Game()->GetUiManager()->InputBlocked(); }));
        return watched;
    }

    OrderedSet<MenuState> statesSeen;

private:
    static UiDataPanelIdleMainMenu& Nodes() { return *Game()->GetMainMenuPanel()->PanelData(); }
    static UiDataPanelIdleMainMenuExperiment& BankNodes() {
        return *Game()->GetMainMenuPanel()->ExperimentPanelData();
    }
    /// Unlike OnPressed, this lets a handler's exception fail the test.
    static void Press(const Button& button) { button->pressedAction(); }
    bool Chance(int oneIn) { return dice.Range(0, oneIn) == 0; }

    // Costs come in as negative amounts. They lower the money but still add to the turnover, so
    // the tolerance never shrinks.
    void Earn(double amount) {
        money += amount;
        turnover += std::abs(amount);
    }

    void Bowl() {
        for (int shots = dice.Range(1, 4); shots > 0; --shots) {
            const int pins = dice.Range(0, 11);
            // Worked out before the shot, so that nothing the shot sets off can change the
            // expected pay. In a bank game the pay lands in the bank, which CheckBooks() counts as
            // well.
            Earn(pins * Game()->GetProductValue(0) * Offers()->ProductMultiplier());
            Game()->ProcessBowlingProduct(pins, nullptr, 0, 1);
        }
    }

    // Tries a random upgrade, then zone 1, then the plant, and buys gems when none of these can be
    // had and fewer than 10 are left. Each price is booked before the purchase, since the purchase
    // may change the next price.
    void Buy() {
        const auto track = static_cast<IdleUpgrade>(dice.Range(0, 13));
        const int world = Game()->World();
        if (Game()->CanUpgrade(track, world, 0)) {
            Earn(-Game()->GetUpgradeCost(track, world, 0));
            Game()->Upgrade(track, world, 0);
        } else if (!Game()->GetZoneUnlocked(1) && Game()->CanUnlockZone(1)) {
            Earn(-200);
            Game()->UnlockZone(1);
        } else if (world < 2 && Game()->CanUpgradeOrnament("plant", world)) {
            Earn(-Game()->GetOrnamentUpgradeCost("plant", world));
            Game()->UpgradeOrnament("plant", world);
        } else if (gems < 10) {
            Game()->ShowIapStorePanel();
            Press(Game()->GetIapPanel()->PanelData()->iapList[1].button);
            AnswerStore(Platform::Card::Choice::Accept);
            Press(Game()->GetIapPanel()->PanelData()->closeButton);
            gems += 60;
        }
    }

    void OpenSomething() {
        if (Chance(5)) {
            Press(Chance(2) ? Nodes().managerMenuButton : Nodes().settingsButton);
        } else if (Chance(12)) {
            Press(Nodes().worldsMenuButton);
            const int world = dice.Range(0, Game()->WorldCount());
            if (Game()->GetWorldUnlocked(world)) Game()->SelectWorld(world);
        } else if (Game()->LevelUpAvailable()) {
            Press(Nodes().levelUpButton);
        } else if (Game()->BankCollectAvailable()) {
            Press(BankNodes().bankButton);
        }
    }

    // Books nothing itself. A reward offer is booked when it completes, and a multiplier shows up
    // in the ProductMultiplier() that Bowl() reads.
    void TakeOffer() {
        const std::array offers = {Nodes().bounceAdvertButton, Nodes().boostAdvertButton,
                                   Nodes().multiplierAdvertButton};
        Press(At(offers, dice.Range(0, 3)));
    }

    void Leave() {
        if (Chance(2)) return Reboot(dice.Range(0, 200));
        const auto old = Game();
        old->RestartTemplate();
        // Waits for a different game object as well, because Started() alone could still be
        // speaking of the old one.
        ASSERT_TRUE(RunUntil([&] { return Started() && Game() != old; }));
    }

    /// Presses the same choice in every dialog. Those that are closed must ignore it.
    void AnswerDialog() {
        // The state and amounts are read before any button is pressed, as an answer can close the
        // dialog and empty the bank. At most one of the three amounts is not zero.
        const MenuState state = Game()->CurrentMenuState();
        const double levelReward = state == LevelUp1 ? Game()->LevelUpReward() : 0;
        const double offline = state == OfflineRewards1 ? offlineReward : 0;
        const double bank = state == BankCollect1 ? Game()->BankCurrency() : 0;
        const auto press = [](std::initializer_list<Button> buttons) {
            for (const Button& button : buttons) Press(button);
        };

        switch (dice.Range(0, 3)) {
            case 0:
                Earn(levelReward);
                return press({Nodes().levelUp.collectButton, Nodes().offlineReward.collectButton,
                              Nodes().reward.collectButton, BankNodes().bankCollectButton});
            case 1:
                press({Nodes().levelUp.multiplierButton, Nodes().offlineReward.multiplierButton,
                       BankNodes().bankCollectRewardedButton});
                // Offline and bank money is already in the account, so only the extra is added. A
                // watched video turns a bank of 350 into 1050, which books 700, and a level reward
                // of 100 into 300. Unwatched, the level reward is still paid once.
                return Earn(Settle() ? 3 * levelReward + offline + 2 * bank : levelReward);
            default:
                // Ten gems is the dearer of the two prices, so from here on either dialog can be
                // paid for.
                if (gems < 10) return;
                gems -= state == LevelUp1 ? 5 : state == OfflineRewards1 ? 10 : 0;
                // The offline amount was booked when it arrived, so with gems it comes to five
                // times in all, against four times for the level reward.
                Earn(4 * levelReward + 4 * offline);
                return press({Nodes().levelUp.hardCurrencyButton, Nodes().offlineReward.hardCurrencyButton});
        }
    }

    Engine::Random dice{static_cast<std::uint64_t>(GetParam().seed)};
    double money = 100 + 7 + 9;  ///< In all the worlds.
    double turnover = 0;
    double gems = 50;
    double offlineReward = 0;  ///< The one that the offline dialog holds.
};

TEST_P(BookKeepingTest, WhatThePlayerHoldsIsWhatWasEarnedLessWhatWasSpent) {
    Boot();
    for (int step = 0; step < 600; ++step) {
        Step();
        Settle();
        // A failed ASSERT in CheckBooks() returns only from that method. This wrapper ends the
        // walk at the first step that breaks the books.
        ASSERT_NO_FATAL_FAILURE(CheckBooks()) << "After step " << step;
    }
    // Guards against a walk that passes because it met no dialogs. A bank game levels up by
    // itself, so there the bank dialog is looked for instead.
    EXPECT_THAT(statesSeen,
                testing::IsSupersetOf({OfflineRewards2, Reward, GetParam().bank ? BankCollect2 : LevelUp2}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, BookKeepingTest,
                         testing::Values(Walk{1, false}, Walk{2, false}, Walk{3, true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Halvix::Template
