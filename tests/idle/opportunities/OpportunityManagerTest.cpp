/*
 * Tests the life of an offer without looking at the panel: made, revoked or accepted, activated
 * after its video, and completed when its time is up. The tests set the clock to chosen epoch
 * seconds and call Check, mostly counting from times that the manager has saved. Handlers added
 * before set-up note each event with its placement, so the order of events is checked along with
 * the state. Accepting only starts a video, and the bonus begins once the advert has finished.
 */
#include "engine/object/Clock.h"
#include "support/idle/EconomyTest.h"

namespace Halvix::Template {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RewardType = IdleTemplateOpportunityManager::RewardType;

// Followed by a placement name, this is the key under which the second of acceptance is saved.
const std::string Accepted = "IdleGameOpportunityManager_Accepted_";

class OpportunityManagerTest : public EconomyTest {
protected:
    /// Starts with only these rows, and follows the offers from before the first.
    void BootWith(const std::string& sheet, std::vector<std::string> rows) {
        sheets[sheet] = std::move(rows);
        options.beforeSetUp = [this] {
            FollowOffers(Offers()->OnOffer, "offer");
            FollowOffers(Offers()->OnOfferRevoked, "revoked");
            FollowOffers(Offers()->OnOfferActivated, "activated");
            FollowOffers(Offers()->OnComplete, "complete");
        };
        Boot();
        WaitForVideo();
    }
    void BootWithMultipliers() {
        BootWith("MultiplierOpportunity", DefaultTestSheets()["MultiplierOpportunity"]);
    }

    void FollowOffers(auto& event, std::string name) {
        event.Add([this, name](const auto& row) { Note("{0} {1}", name, row->Placement()); });
    }
    /// Checks the offers just after that epoch second has begun.
    static void CheckAt(std::int64_t second) {
        Service<Engine::Clock>().SetUtc(static_cast<double>(second) + 0.25);
        Offers()->Check();
    }
    // Takes the result of an Accept call, which has therefore already started the advert. It
    // finishes that advert and waits for the next video, without which no further offer could
    // stand.
    void Watch(bool accepted) {
        ASSERT_TRUE(accepted);
        FinishAdvert();
        WaitForVideo();
        RunFrames(2);
    }
};

TEST_F(OpportunityManagerTest, AnOfferExpiresAfterItsLastSecondAndReturnsAfterTheLockouts) {
    BootWith("BoostOpportunity", {"{type: XP, offerDuration: 10, duration: 60, lockout: 13, multiplier: 2}"});
    const int offered = Saved().GetInt("IdleGameOpportunityManager_Offered_xp_boost");
    Offers()->OnOfferProgress.Add(
        [&](const auto&, float share, float left) { Note("{0} {1}", share, left); });
    // The quarter second added by CheckAt shows in the figures: 10.25 of 10 seconds is a share of
    // 1.025 with -0.25 left. The offer still stands at that point and is revoked at the check one
    // second later.
    CheckAt(offered + 10);
    CheckAt(offered + 11);
    CheckAt(offered + 15);  // Past its own lockout, but within 5 s of the revocation.
    EXPECT_THAT(TakeNotes(), ElementsAre("offer xp_boost", "1.025 -0.25", "1.125 -1.25", "revoked xp_boost"));
    // The offer was revoked at 11 seconds, so the 5-second wait ends at 16. The lockout of 13 was
    // over before that, and the later of the two decides.
    CheckAt(offered + 16);
    EXPECT_THAT(TakeNotes(), ElementsAre("offer xp_boost"));
}

TEST_F(OpportunityManagerTest, ABoostRunsForItsDuration) {
    BootWith("BoostOpportunity", {"{type: Speed, duration: 60, lockout: 100, multiplier: 2.5}"});
    Follow(Game()->BoostHasStarted, "started");
    Follow(Game()->SpeedBoostHasStarted, "speed");
    Follow(Game()->BoostHasEnded, "ended");
    Follow(Game()->SpeedBoostHasEnded, "normal speed");
    Watch(Offers()->AcceptBoost());
    const int accepted = Saved().GetInt(Accepted + "speed_boost");
    CheckAt(accepted + 59);
    EXPECT_EQ(Game()->SpeedBoostMultiplier(), 2.5);
    // A speed boost leaves earnings alone, so the product multiplier stays at 1. The boost still
    // runs at 59 seconds and has ended at exactly 60.
    EXPECT_EQ(Offers()->ProductMultiplier(), 1);
    CheckAt(accepted + 60);
    EXPECT_EQ(Game()->SpeedBoostMultiplier(), 1);
    EXPECT_THAT(TakeNotes(),
                ElementsAre("offer speed_boost", "started Speed", "speed 2.5", "activated speed_boost",
                            "ended Speed", "normal speed", "complete speed_boost"));
}

TEST_F(OpportunityManagerTest, ShotsEarnTheMultipliersThatRun) {
    sheets["BoostOpportunity"] = {"{type: Income, duration: 60, multiplier: 2.9}"};
    BootWithMultipliers();
    Watch(Offers()->AcceptMultiplier());
    CheckAt(Game()->EpochSeconds() + 6);
    Watch(Offers()->AcceptBoost());
    Game()->ProcessBowlingProduct(10, nullptr, 0, 1);
    // The shot is worth 50 by itself. The multiplier of 2 and the boost of 2.9 multiply each
    // other, which gives 290 on top of the opening 100.
    EXPECT_NEAR(Game()->Currency(), 100 + 50 * 2 * 2.9, 1e-4);

    // Turns the running boost into an XP one in place. The first shot gave 1 XP, and the second
    // gives 1 times 2.9 with the fraction dropped, so 2 more.
    Offers()->Boost()->type = IdleTemplateOpportunityManager::BoostType::XP;
    Game()->ProcessBowlingProduct(10, nullptr, 0, 1);
    EXPECT_EQ(Game()->Xp(), 1 + 2);
}

TEST_F(OpportunityManagerTest, AnOfferOutlastsItsVideoButNotARefusedOne) {
    BootWith("BoostOpportunity", {"{type: XP, offerDuration: 10, lockout: 20, multiplier: 2}"});
    ASSERT_TRUE(Offers()->AcceptBoost());
    // The video of the first call is still running, so a second acceptance is turned down.
    EXPECT_FALSE(Offers()->AcceptBoost());
    // Far beyond the 10 seconds of the offer, which is held only by its video. Once the advert is
    // cancelled, the offer goes at once.
    CheckAt(Game()->EpochSeconds() + 100);
    EXPECT_TRUE(Offers()->HasBoost());
    CancelAdvert();
    EXPECT_FALSE(Offers()->HasBoost());

    WaitForVideo();
    CheckAt(Game()->EpochSeconds() + 100);
    options.refuseVideos = true;
    ASSERT_TRUE(Offers()->HasBoost());
    // A refused video never starts and so holds nothing. The offer runs out in the ordinary way.
    EXPECT_FALSE(Offers()->AcceptBoost());
    CheckAt(Game()->EpochSeconds() + 100);
    EXPECT_FALSE(Offers()->HasBoost());
}

TEST_F(OpportunityManagerTest, TheNextMultiplierAppliesAtOnceAndRunsFromTheEndOfTheLast) {
    BootWithMultipliers();
    Watch(Offers()->AcceptMultiplier());
    const int first = Saved().GetInt(Accepted + "timed_income_boost_1");
    CheckAt(first + 100);
    Watch(Offers()->AcceptMultiplier());
    EXPECT_EQ(Offers()->ProductMultiplier(), 3);
    // The first multiplier would have ended at 300, and the 200 seconds of the second are added
    // there, although it was accepted at 100. Its higher rate of 3 applies from acceptance, so the
    // player has it for 400 seconds.
    EXPECT_EQ(Offers()->MultiplierEndTime(), first + 300 + 200);
    EXPECT_FALSE(Offers()->AcceptMultiplier());

    Reboot(10);
    EXPECT_EQ(Offers()->ProductMultiplier(), 3);
    CheckAt(first + 500);
    EXPECT_EQ(Saved().GetInt("IdleGameOpportunityManager_MultiplierID"), -1);
}

TEST_F(OpportunityManagerTest, AMultiplierThatEndsDuringItsSuccessorsVideoCarriesNoTime) {
    BootWithMultipliers();
    Watch(Offers()->AcceptMultiplier());
    const std::int64_t end = Offers()->MultiplierEndTime();
    CheckAt(end - 1);
    ASSERT_TRUE(Offers()->AcceptMultiplier());
    // The first multiplier ends while the video for the second is playing. With no time left to
    // add to, the second runs its 200 seconds from the end of the advert.
    CheckAt(end);
    EXPECT_FALSE(Offers()->HasMultiplier());
    FinishAdvert();
    EXPECT_EQ(Offers()->ProductMultiplier(), 3);
    EXPECT_NEAR(Offers()->MultiplierEndTime(), Game()->EpochSeconds() + 200, 1);
}

TEST_F(OpportunityManagerTest, AnOfferGoesWhenItsVideoDoes) {
    BootWithMultipliers();
    LoseVideos();
    EXPECT_THAT(TakeNotes(), ElementsAre("offer timed_income_boost_1", "revoked timed_income_boost_1"));
}

TEST_F(OpportunityManagerTest, ARewardWaitsOutItsFirstLockoutAndPaysOnlyAListener) {
    BootWith("RewardOpportunity", {"{type: Vip, offerDuration: 20, lockout: 40, multiplier: 30}"});
    // This time is saved at the start although no reward has been offered yet, so the first
    // lockout of 40 seconds counts from it. Nothing is offered at 39, and at 40 the option still
    // holds it back.
    const int seen = Saved().GetInt("IdleGameOpportunityManager_Offered_vip_placement");
    CheckAt(seen + 39);
    options.allowRewards = false;
    CheckAt(seen + 40);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    options.allowRewards = true;
    Offers()->Check();
    // The type asked for has to match the offer that stands, which is a Vip one.
    EXPECT_FALSE(Offers()->AcceptReward(RewardType::Random));
    // With no listener left, the offer is still activated and completed, but nothing is paid or
    // deferred.
    Game()->RewardHasTriggered.Clear();
    Watch(Offers()->AcceptReward(RewardType::Vip));
    EXPECT_THAT(TakeNotes(),
                ElementsAre("offer vip_placement", "activated vip_placement", "complete vip_placement"));
    EXPECT_EQ(Game()->DeferredCurrency(), 0);

    // This listener releases the reward as soon as it is triggered. The payment is 10 times the
    // multiplier of 30, so the balance goes from 100 to 400.
    Game()->RewardHasTriggered.Add([](RewardType, const auto& reward) { reward->Release(); });
    CheckAt(seen + 100);
    Watch(Offers()->AcceptReward(RewardType::Vip));
    EXPECT_EQ(Game()->Currency(), 100 + 10 * 30);
}

}  // namespace
}  // namespace Halvix::Template
