/*
 * Exercises the reward for time spent away: how it is computed, capped, saved across runs and
 * raised by multipliers, videos or gems. A test boots the game, sends it away or restarts it, then
 * compares the balance, the parked (deferred) amount, the notes and the logged resource events.
 * The figures rest on an income of 5 per second, a cap of 3600 s without the manager and a
 * starting balance of 100. The moment the player left lives in the save, so tests that fake it
 * write it before the boot that reads it.
 */
#include "support/idle/EconomyTest.h"

namespace Halvix::Template {
namespace {

using testing::ElementsAre;

constexpr const char* OfflineTimeKey = "IdleGameManager_OfflineTime";

class OfflineTest : public EconomyTest {
protected:
    /// Takes the offline rewards in the HUD's place.
    void BootWithoutDialog() {
        Boot();
        // With the earlier handlers gone, nothing releases a reward that is handed on. It stays
        // out of the balance, and the note is the only trace of it.
        Game()->OfflineHasEnded.Clear();
        Game()->OfflineHasEnded.Add(
            [this](int seconds, const auto& reward) { Note("{0} s {1}", seconds, reward->Amount()); });
    }

    /// Ends the run as a kill would: what the last frame committed stays, and the quit hooks save nothing.
    void Kill(double secondsAway) {
        // The committed moment has to be read before the restart, whose quit hooks overwrite it,
        // and put back before the next boot reads it.
        const int committed = Saved().GetInt(OfflineTimeKey);
        Restart(secondsAway);
        Saved().SetInt(OfflineTimeKey, committed);
    }

    static double Earned() { return Game()->Currency() + Game()->DeferredCurrency(); }
};

TEST_F(OfflineTest, AnAbsenceIsPaidSilentlyOrHandedOnAndCapped) {
    BootWithoutDialog();
    EXPECT_FALSE(Game()->GetManagedOfflineReward());

    // Below 60 s the reward goes straight to the balance: 59 x 5 = 295 with no note. From 60 s on
    // it is handed to the handler, 100'000 s is cut to 3600 s, and a clock that moved backwards
    // pays nothing.
    GoAway(59);
    EXPECT_EQ(Game()->Currency(), 100 + 295);
    GoAway(60);
    GoAway(100'000);
    GoAway(-500);
    EXPECT_EQ(Game()->Currency(), 100 + 295);
    EXPECT_THAT(TakeNotes(), ElementsAre("60 s 300", "3600 s 18000"));
    EXPECT_THAT(TakeResourceEvents(),
                ElementsAre("Source SoftCurrency Offline 59 295", "Source SoftCurrency Offline 60 300",
                            "Source SoftCurrency Offline 3600 18000"));

    // Owning the manager raises the cap to 14400 s, so the same absence now yields 14400 x 5 =
    // 72000.
    Game()->PurchaseManager();
    AnswerStore(Platform::Card::Choice::Accept);
    GoAway(100'000);
    EXPECT_THAT(TakeNotes(), ElementsAre("14400 s 72000"));
}

TEST_F(OfflineTest, CyclesAreCountedInSinglePrecision) {
    Boot();
    Game()->Globals()->cycleTime = 3;
    // 100'000 / 3 as a float is 33333.33203125, and at 10 a cycle that makes 333333.3203125. In
    // double precision the result would be 333333.33 recurring, so the exact comparison pins the
    // type used.
    EXPECT_EQ(Game()->GetOfflineReward(100'000), 333333.3203125);
}

TEST_F(OfflineTest, AMomentFarInThePastDoesNotOverflow) {
    // The distance from here to the present is more than 3.7 thousand million seconds, beyond what
    // an int holds. The result must still be the capped 3600 x 5.
    Saved().SetInt(OfflineTimeKey, -2'000'000'000);
    Boot();
    EXPECT_EQ(Game()->DeferredCurrency(), 18000);
}

TEST_F(OfflineTest, APauseBeforeTheSceneIsSetUpNeitherErasesNorPaysTheAbsence) {
    const int left = static_cast<int>(StartUtc) - 5000;
    Saved().SetInt(OfflineTimeKey, left);
    // While the scene may not start, a pause must not stamp a new moment over the old one, or the
    // 5000 s absence would be lost.
    options.canStart = false;
    Launch();
    RunSeconds(3);
    GoAway(100);
    EXPECT_EQ(Saved().GetInt(OfflineTimeKey), left);
    EXPECT_EQ(Game()->DeferredCurrency(), 0);

    options.canStart = true;
    RunSeconds(1);
    EXPECT_EQ(Game()->Currency() + Game()->DeferredCurrency(), 100 + 18000);
    // Once the absence is paid the moment moves up to now, so it cannot be paid a second time.
    EXPECT_EQ(Saved().GetInt(OfflineTimeKey), Game()->EpochSeconds());
}

TEST_F(OfflineTest, QuittingSavesTheMomentThatTheNextRunPaysFrom) {
    Boot();
    Reboot(5000);
    EXPECT_EQ(Game()->DeferredCurrency(), 18000);
    EXPECT_EQ(Game()->CurrentMenuState(), MenuState::OfflineRewards1);
}

TEST_F(OfflineTest, AKillCostsOrGivesAtMostASecondAndAnAbsenceIsPaidOnce) {
    Saved().SetInt(OfflineTimeKey, static_cast<int>(StartUtc) - 7200);
    Boot();
    ASSERT_EQ(Game()->CurrentMenuState(), MenuState::OfflineRewards1);
    EXPECT_EQ(Game()->DeferredCurrency(), 18000);
    // Ninety seconds at 60 frames a second. The saved moment may trail the clock by one second at
    // most, which bounds what a kill can cost or give.
    for (int frame = 0; frame < 90 * 60; ++frame) {
        RunFrames();
        const int behind = Game()->EpochSeconds() - Saved().GetInt(OfflineTimeKey);
        ASSERT_TRUE(behind >= 0 && behind <= 1) << behind << " s behind after " << frame << " frames";
    }

    // With the dialog still open, and after a minute and a half of play: the parked reward comes in, and
    // neither the absence nor the play is paid again.
    Kill(0);
    Boot();
    EXPECT_NE(Game()->CurrentMenuState(), MenuState::OfflineRewards1);
    EXPECT_GE(Earned(), 100 + 18000);
    // The margin of 5 is one second of income, the most the saved moment can lag.
    EXPECT_LE(Earned(), 100 + 18000 + 5);

    const double before = Earned();
    RunSeconds(30);
    Kill(600);
    Boot();
    // Only the 600 s away are paid, plus at most one second. The 30 s of play before the kill must
    // add nothing.
    EXPECT_GE(Earned() - before, 5 * 600);
    EXPECT_LE(Earned() - before, 5 * 601);
}

TEST_F(OfflineTest, TheDialogsFiguresCountFromTheStartOfTheAbsenceJustPaid) {
    sheets["MultiplierOpportunity"] = {"{id: 1, duration: 2400, multiplier: 2}"};
    BootWithoutDialog();
    Saved().SetInt("IdleGameOpportunityManager_MultiplierID", 1);
    // It runs until 100 s after the return: the whole absence is doubled, and 1300 s of the longest one.
    Saved().SetInt("IdleGameOpportunityManager_Accepted_timed_income_boost_1", Game()->EpochSeconds() - 1100);
    GoAway(1200);
    EXPECT_THAT(TakeNotes(), ElementsAre("1200 s 12000"));
    // 1200 s is below both caps, so the manager's figure equals the plain one, 1200 x 5 x 2.
    // Measured from the return instead, the boost would have only 100 s left.
    EXPECT_EQ(Game()->GetManagedOfflineReward(), 12000);
    EXPECT_DOUBLE_EQ(Game()->MaximumOfflineReward(), 18000 + 6500);
}

TEST_F(OfflineTest, AMultiplierRaisesOnlyThePartOfTheAbsenceThatItCovers) {
    sheets["MultiplierOpportunity"] = {"{id: 1, duration: 300, multiplier: 2}"};
    BootWithoutDialog();
    Saved().SetInt("IdleGameOpportunityManager_MultiplierID", 1);
    const auto goAway = [&](int seconds) {
        // Accepting the boost at the moment of leaving makes its 300 s start with the absence. Of
        // 1200 s a quarter is doubled, 6000 x 1.25 = 7500, while 200 s is covered whole.
        Saved().SetInt("IdleGameOpportunityManager_Accepted_timed_income_boost_1", Game()->EpochSeconds());
        GoAway(seconds);
    };
    goAway(1200);
    goAway(200);
    EXPECT_THAT(TakeNotes(), ElementsAre("1200 s 7500", "200 s 2000"));  // x1.25 and x2
}

TEST_F(OfflineTest, AVideoOrGemsAddABonusToTheReward) {
    Boot();
    const auto reward = New<DeferredCurrencyChange>(Game(), 300);
    const auto note = [&](bool watched, const auto& total) {
        Note("{0} {1}", watched, total->LinkedAmount());
    };
    WaitForVideo();
    Game()->OfflineRewardAdvert(reward, note);
    CancelAdvert();
    WaitForVideo();
    Game()->OfflineRewardAdvert(reward, note);
    FinishAdvert();
    EXPECT_THAT(TakeNotes(), ElementsAre("False 300", "True 600"));
    EXPECT_THAT(TakeResourceEvents(), ElementsAre("Source SoftCurrency OfflineBonus 2 300"));

    // Gems multiply the base of 300 by five, so 1500 is released and the bonus logged is 1200. The
    // bonus from the video above is not part of it.
    Game()->OfflineRewardHardCurrency(reward, [](const auto& total) { total->Release(); });
    EXPECT_EQ(Game()->Currency(), 100 + 1500);
    EXPECT_THAT(TakeResourceEvents(), ElementsAre("Source SoftCurrency OfflineHardCurrency 5 1200",
                                                  "Sink HardCurrency Offline 5 10"));

    Game()->SetHardCurrency(9);
    EXPECT_THROW_SAYING(Game()->OfflineRewardHardCurrency(reward, nullptr), InvalidOperationError,
                        "Not enough hard currency");
}

TEST_F(OfflineTest, GemsSpentDuringTheAdvertBuyNoBonus) {
    options.interstitials = true;
    Boot();
    ASSERT_TRUE(RunUntil([&] { return Game()->CanShowAdvert(AdType::Interstitial); }, 30));
    const auto reward = New<DeferredCurrencyChange>(Game(), 300);
    Game()->SetHardCurrency(10);
    Game()->OfflineRewardHardCurrency(reward, [&](const auto&) { Note("paid"); });
    // The balance falls below the price of 10 after the request but before the advert ends.
    // Nothing may then be charged, the callback must not run, and the plain 300 stays parked.
    Game()->SetHardCurrency(4);
    FinishAdvert();
    EXPECT_EQ(Game()->HardCurrency(), 4);
    EXPECT_EQ(Game()->DeferredCurrency(), 300);
    EXPECT_THAT(TakeNotes(), testing::IsEmpty());
}

}  // namespace
}  // namespace Halvix::Template
