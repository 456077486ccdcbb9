/*
 * Starts the game from a save whose stored moments lie ten years ahead of the clock, and checks
 * that they neither hold anything back nor pay anything out. The fixture writes those moments
 * straight into the preferences, which must happen before the game starts from them. The tests
 * then look at offers, countdown, money and advert records in the running game. The last test
 * draws the other limit: a moment only seconds ahead still counts.
 */
#include "engine/object/Clock.h"
#include "engine/storage/Preferences.h"
#include "services/adverts/AdvertManager.h"
#include "support/game/GameTest.h"

namespace Halvix::Bowling {
namespace {

using Engine::Preferences;

// 315,576,000 seconds. The sums below are cast to int, so the clock may read at most 2,147,483,647
// - 315,576,000 = 1,831,907,647.
constexpr double TenYears = 10 * 365.25 * 24 * 3600;

/// A save played once while the device clock ran ten years fast, and then opened with the clock put right.
class FastClockTest : public GameTest {
protected:
    /// Every moment that holds something back, and a running multiplier, ten years ahead.
    static void SaveFromTheFuture() {
        auto& preferences = Service<Preferences>();
        const double now = Service<Engine::Clock>().Utc();
        const int ahead = static_cast<int>(now + TenYears);
        for (const char* placement :
             {"xp_boost", "income_boost", "speed_boost", "timed_income_boost_1", "timed_income_boost_2",
              "offer1_placement", "offer2_placement", "offer3_placement", "random_placement"}) {
            preferences.SetInt(std::string("IdleGameOpportunityManager_Offered_") + placement, ahead);
        }
        // The ID and the acceptance below belong together: they make the multiplier one already
        // taken, which the tests expect to find running after the start.
        preferences.SetInt("IdleGameOpportunityManager_MultiplierID", 1);
        preferences.SetInt("IdleGameOpportunityManager_Accepted_timed_income_boost_1", ahead);
        preferences.SetInt("IdleGameManager_OfflineTime", ahead);
        preferences.SetInt("IdleGameManager_UnlocksUnblock", ahead);
        preferences.SetInt("IdleGameManager_UnlocksLockoutEnd", ahead);
        // These keys hold whole days, not seconds. Ten years add about 3,652 of them.
        const int dayAhead = static_cast<int>((now + TenYears) / 86'400);
        for (const char* key :
             {"IdleGameManager_FirstLaunchDay", "IdleGameManager_ReviewLastSeenDay",
              "IdleGameManager_NotificationsRequestLastSeenDay", "HalvixIoManager_FetchDay"}) {
            preferences.SetInt(key, dayAhead);
        }
        preferences.SetString(AdvertManager::RewardedVideoCompleteKey, std::to_string(now + TenYears));
        preferences.SetString("AdvertManager_TrackingWindowList",
                              "[{\"EpochHour\":" + std::to_string(ahead / 3600) + ",\"RewardedCount\":3}]");
        SaveMoney(100);
    }

    /// The offers open after a few seconds of play: the multiplier's, a boost and a reward.
    int OpenOffers() {
        RunSeconds(8);
        // Each bracket is 0 or 1, so the sum runs from 0 to 3. What was already taken is no longer
        // open and adds nothing.
        return (Offers()->HasMultiplier() && !Offers()->MultiplierAccepted()) +
               (Offers()->HasBoost() && !Offers()->HasActiveBoost()) +
               (Offers()->HasReward() && !Offers()->HasActiveReward());
    }
};

TEST_F(FastClockTest, OffersComeBackAsOnANewSave) {
    Boot();
    const int fresh = OpenOffers();
    // With only one, the comparison after the reboot would hold with nothing on offer at all.
    EXPECT_GE(fresh, 2);

    Service<Preferences>().DeleteAll();
    SaveFromTheFuture();
    Reboot();
    // The multiplier that was taken is running, and its successor is offered in its place.
    EXPECT_TRUE(Offers()->MultiplierAccepted());
    EXPECT_EQ(OpenOffers(), fresh - 1);
    EXPECT_TRUE(Offers()->HasBoost());
}

TEST_F(FastClockTest, NothingCountsDownToThatDateOrPaysForIt) {
    SaveFromTheFuture();
    Boot();
    RunSeconds(3);
    EXPECT_FALSE(Shown("Dialogs/Offline")) << "there is no time away to pay for";
    EXPECT_LT(Game()->Currency(), 1e6);

    // The multiplier that was taken runs its own length from now, and then ends.
    ASSERT_TRUE(Offers()->MultiplierAccepted());
    const double now = Service<Engine::Clock>().Utc();
    // The run is counted from the start, about three seconds ago, hence the tolerance. Some 297
    // seconds are left, which the pill shows as 4 minutes and a rest.
    EXPECT_NEAR(static_cast<double>(Offers()->MultiplierEndTime()), now + 300, 5);
    EXPECT_THAT(TextOf("Countdown/Pill/Amount"), testing::StartsWith("4m "));
    PassSeconds(301);
    RunSeconds(1);
    EXPECT_FALSE(Offers()->MultiplierAccepted());

    EXPECT_TRUE(Game()->AllowReview()) << "a day still to come holds no review back";

    const Ref<AdvertManager> adverts = Game()->GetAdvertManager();
    EXPECT_GT(adverts->TimeSinceVideoRewardComplete(), TenYears) << "as if no video had been watched";
    for (const auto& [daysAgo, count] : adverts->DailyVideoRewardCount()) EXPECT_GE(daysAgo, 0) << count;
}

TEST_F(FastClockTest, ARestartDoesNotBeginAgainTheRunThatRanAhead) {
    SaveFromTheFuture();
    Boot();
    RunSeconds(1);
    const std::int64_t end = Offers()->MultiplierEndTime();
    PassSeconds(200);
    RunSeconds(1);
    Reboot();
    RunSeconds(1);
    ASSERT_TRUE(Offers()->MultiplierAccepted());
    // Beginning again would put the end about 200 seconds later.
    EXPECT_EQ(Offers()->MultiplierEndTime(), end);
    PassSeconds(100);
    RunSeconds(1);
    EXPECT_FALSE(Offers()->MultiplierAccepted());
}

TEST_F(FastClockTest, AMomentAFewSecondsAheadStillHoldsItsOfferBack) {
    const double now = Service<Engine::Clock>().Utc();
    // All three boosts get the moment, since one left free could be offered and make HasBoost
    // true.
    Service<Preferences>().SetInt("IdleGameOpportunityManager_Offered_xp_boost", static_cast<int>(now + 30));
    Service<Preferences>().SetInt("IdleGameOpportunityManager_Offered_income_boost",
                                  static_cast<int>(now + 30));
    Service<Preferences>().SetInt("IdleGameOpportunityManager_Offered_speed_boost",
                                  static_cast<int>(now + 30));
    Boot();
    EXPECT_FALSE(Offers()->HasBoost()) << "the boosts' lockout runs from the stored moment";
    // About 221 seconds after the save, the stored moment lies some 191 seconds back, and the
    // lockout counted from it must be over.
    PassSeconds(220);
    RunSeconds(1);
    EXPECT_TRUE(Offers()->HasBoost());
}

}  // namespace
}  // namespace Halvix::Bowling
