/*
 * Checks that the level, bubble and offline rewards pay exactly what their dialogs promise,
 * whether the player collects plainly, watches a video or spends gems. Each fixture sets up its
 * save, boots and calls StartCounting before the reward is due, so that Paid covers just the money
 * that came in since. Breaking off a video must still pay the plain reward, but without the
 * multiplier.
 */
#include "support/play/DialogPlayTest.h"

namespace Halvix::Bowling {
namespace {

constexpr double Penny = 0.01;

/// Starts with a full level bar, and a reward of 100.
class LevellingUp : public DialogPlayTest {
protected:
    void OpenTheDialog() {
        // The first level needs 10 XP, which is just what the save holds, so the bar is full at
        // once. The next levels need 1000, so it isn't full again after the first level-up. Sheet
        // and save have to be in place before Boot.
        UseSheet("level_up", "XP,Reward\n10,100\n1000,100\n1000,100\n");
        SavePlayerLevel(0, 10);
        Boot();
        WaitForVideo();
        StartCounting();
        Touch("Level/LevelUp");
        See("Dialogs/LevelUp");
        EXPECT_EQ(TextOf("LevelUp/Content/Amount/Value"), "$100");
    }

    /// The figure on one of the dialog's buttons, without its "x".
    static double Multiplier(const std::string& button) {
        // A label of "x3" gives 3, so a reward of 100 should pay 300. A label without a number
        // throws and fails the test.
        return std::stod(TextOf(button + "/Multiplier").substr(1));
    }

    void LeaveTheVideoWithTheBackKeyAfter(double seconds) {
        // Waits for the advert to open first, so that the seconds count from its start and not
        // from the touch on the button.
        ASSERT_TRUE(RunUntil([] { return !StandIns().adverts.OpenCard().Empty(); }));
        RunSeconds(seconds);
        PressBack();
        EXPECT_TRUE(RunUntil([] { return StandIns().adverts.OpenCard().Empty(); }));
    }

    void CollectTheTotal(double total) {
        See("Dialogs/LevelReached");
        // Level counts from 0 and the dialog from 1, so the first level-up shows "2" while
        // Game()->Level() is 1.
        EXPECT_EQ(TextOf("LevelReached/Content/Prize/Icon/Level"), "2");
        Touch("LevelReached/Content/Collect");
        EXPECT_TRUE(Goes("Dialogs/LevelReached"));
        EXPECT_NEAR(Paid(), total, Penny);
    }
};

TEST_F(LevellingUp, PlainlyAfterThinkingTwice) {
    OpenTheDialog();
    Touch("LevelUp/Close");
    EXPECT_TRUE(Goes("Dialogs/LevelUp"));
    EXPECT_EQ(Game()->Level(), 0);

    Touch("Level/LevelUp");
    Touch("LevelUp/Content/Collect");
    EXPECT_TRUE(Goes("Dialogs/LevelUp"));
    EXPECT_EQ(Game()->Level(), 1);
    EXPECT_NEAR(Paid(), 100, Penny);
}

TEST_F(LevellingUp, ByVideo) {
    OpenTheDialog();
    const double promised = 100 * Multiplier("Video");
    Touch("Bonuses/Video");
    WatchVideo();
    CollectTheTotal(promised);
}

TEST_F(LevellingUp, ByAVideoThatIsCutShortPaysThePlainReward) {
    OpenTheDialog();
    Touch("Bonuses/Video");
    TouchCard(Choice::Decline);
    CollectTheTotal(100);
}

TEST_F(LevellingUp, ByAVideoLeftEarlyWithTheBackKeyPaysThePlainReward) {
    OpenTheDialog();
    Touch("Bonuses/Video");
    LeaveTheVideoWithTheBackKeyAfter(1);
    CollectTheTotal(100);
}

TEST_F(LevellingUp, ByAVideoLeftWithTheBackKeyOnceItHasEndedPaysInFull) {
    OpenTheDialog();
    const double promised = 100 * Multiplier("Video");
    Touch("Bonuses/Video");
    LeaveTheVideoWithTheBackKeyAfter(StandIns().adverts.videoSeconds);
    CollectTheTotal(promised);
}

TEST_F(LevellingUp, ByGemsCostsAndPaysWhatTheButtonSays) {
    SaveGems(500);
    OpenTheDialog();
    const double promised = 100 * Multiplier("Bonuses/Gems");
    const double price = std::stod(TextOf("Gems/Price/Label"));
    Touch("Bonuses/Gems");
    CollectTheTotal(promised);
    EXPECT_EQ(Game()->HardCurrency(), 500 - price);
}

TEST_F(LevellingUp, WithNoVideoToShowLeavesItsButtonDead) {
    OpenTheDialog();
    // The video is lost while the dialog is already open, so the button has to go dead without the
    // dialog being opened anew.
    LoseVideos();
    See("Dialogs/LevelUp");
    Touch("Bonuses/Video");
    RunSeconds(1);
    EXPECT_TRUE(Shown("Dialogs/LevelUp"));
    EXPECT_EQ(Game()->Level(), 0);
}

using TheBubble = DialogPlayTest;

TEST_F(TheBubble, EndsInARewardToCollect) {
    UseSheet("reward_opportunities", "Offer Duration,Duration,Lockout,Multiplier,Type\n60,0,5,30,Random\n");
    Boot();
    StartCounting();
    double reward = 0;
    // Keeps the amount that the game itself announces, as the reward is not known beforehand. It
    // is compared with the money paid once the dialog is collected.
    Game()->RewardHasTriggered.Add([&](auto, const auto& change) { reward = change->Amount(); });
    ASSERT_TRUE(RunUntil([] { return !Shown("Sky/Bubble").Empty(); }, 60));
    RunSeconds(3);
    Touch("Sky/Bubble");
    WatchVideo();
    See("Dialogs/Reward");
    Touch("Reward/Content/Collect");
    EXPECT_TRUE(Goes("Dialogs/Reward"));
    EXPECT_GT(reward, 0);
    EXPECT_NEAR(Paid(), reward, Penny);
}

class ComingBack : public DialogPlayTest {
protected:
    /// Returns what the dialog holds.
    double ComeBackAfterAnHour() {
        SaveGems(500);
        Boot();
        WaitForVideo();
        StartCounting();
        // Has to be added before GoAway, which brings about the event. The amount goes into a
        // member because the handler is still registered after this method has returned.
        Game()->OfflineHasEnded.Add([this](int, const auto& reward) { earned = reward->LinkedAmount(); });
        GoAway(3600);
        See("Dialogs/Offline");
        // A plain EXPECT, because googletest's ASSERT macros can't be used in a function that
        // returns a value.
        EXPECT_GT(earned, 0);
        return earned;
    }

private:
    double earned = 0;
};

TEST_F(ComingBack, AndCollecting) {
    const double earned = ComeBackAfterAnHour();
    // The dialog only holds the earnings; nothing is paid until the player answers it.
    EXPECT_NEAR(Paid(), 0, Penny);
    Touch("Offline/Content/Collect");
    EXPECT_TRUE(Goes("Dialogs/Offline"));
    EXPECT_NEAR(Paid(), earned, Penny);
}

TEST_F(ComingBack, AndPressingBackLosesNothing) {
    const double earned = ComeBackAfterAnHour();
    PressBack();
    EXPECT_TRUE(Goes("Dialogs/Offline"));
    EXPECT_NEAR(Paid(), earned, Penny);
}

TEST_F(ComingBack, AndWatchingAVideo) {
    const double earned = ComeBackAfterAnHour();
    Touch("Bonuses/Video");
    WatchVideo();
    See("Dialogs/OfflineTotal");
    Touch("OfflineTotal/Content/Collect");
    EXPECT_TRUE(Goes("Dialogs/OfflineTotal"));
    EXPECT_NEAR(Paid(), earned * Game()->OfflineAdvertMultiplier(), Penny);
}

TEST_F(ComingBack, AndCuttingTheVideoShortPaysThePlainEarnings) {
    const double earned = ComeBackAfterAnHour();
    Touch("Bonuses/Video");
    TouchCard(Choice::Decline);
    Touch("OfflineTotal/Content/Collect");
    EXPECT_TRUE(Goes("Dialogs/OfflineTotal"));
    EXPECT_NEAR(Paid(), earned, Penny);
}

TEST_F(ComingBack, AndSpendingGems) {
    const double earned = ComeBackAfterAnHour();
    // The price is read before the touch, while the button is still on show.
    const double price = std::stod(TextOf("Gems/Price/Label"));
    Touch("Bonuses/Gems");
    Touch("OfflineTotal/Content/Collect");
    EXPECT_TRUE(Goes("Dialogs/OfflineTotal"));
    EXPECT_NEAR(Paid(), earned * Game()->OfflineHardCurrencyMultiplier(), Penny);
    EXPECT_EQ(Game()->HardCurrency(), 500 - price);
}

TEST_F(ComingBack, AndHiringTheManager) {
    const double earned = ComeBackAfterAnHour();
    Touch("Manager/Hire");
    Touch("Manager/Content/Buy");
    // The earnings are already paid while the store's card is open, so they don't depend on
    // whether the purchase goes through.
    EXPECT_NEAR(Paid(), earned, Penny);
    TouchCard(Choice::Accept);
    Touch("Manager/Content/Done");
    EXPECT_TRUE(Goes("Dialogs/Manager"));

    // Six hours away bring the offline dialog up again, now with the hired manager in place of the
    // offer.
    Reboot(6 * 3600);
    See("Dialogs/Offline");
    EXPECT_TRUE(Shown("Manager/Hired"));
    EXPECT_FALSE(Shown("Manager/Hire"));
}

}  // namespace
}  // namespace Halvix::Bowling
