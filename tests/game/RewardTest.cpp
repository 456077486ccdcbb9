/*
 * Follows the bowling rewards and the speed boost from the offer's button to what they do to
 * balls, bowlers, pins and pay. Some tests put an offer in the sheet and go through the button and
 * its video; others raise the game's start and finish events directly and so need no offer. Many
 * of the checks concern what is already under way when a reward starts or ends: a rolling ball, a
 * bowler holding one, or one who arrives later.
 */
#include "support/game/LanesTest.h"

namespace Halvix::Bowling {
namespace {

class RewardTest : public LanesTest {
protected:
    static constexpr const char* Button = "LaneControls/Reward";

    /// It is open for 20 seconds, runs for 30, and comes again 100 after that.
    void UseOffer(const std::string& type) {
        UseSheet("reward_opportunities",
                 "Offer Duration,Duration,Lockout,Multiplier,Type\n20,30,100,0," + type);
    }
    void WaitForButton() {
        // The limit outlasts the 30 seconds of a run and the 100 of a lockout together. A failed
        // ASSERT leaves only this helper, and the test itself goes on.
        ASSERT_TRUE(RunUntil([] { return !Shown(Button).Empty(); }, 150));
    }

    static float SizeOf(const Ref<Engine::Component>& part) { return part->GetTransform()->LocalScale().x; }
    // Takes a question that Ball answers, such as &Ball::Shooting, and gives the first ball of
    // lane 0 that says yes. If none does the result is empty, which is what the waits below test
    // for.
    static Ref<Ball> BallThat(bool (Ball::*is)() const) {
        for (const Ref<Ball>& ball : PartOf<BallReturnController>(0)->AllBalls()) {
            if (((*ball).*is)()) return ball;
        }
        return nullptr;
    }
};

TEST_F(RewardTest, TheButtonStartsTheOffersRewardByAVideo) {
    // Offer4 has a button and a video like the others but starts no bowling reward, so both lists
    // must stay empty.
    const std::pair<const char*, std::vector<RewardedAd>> cases[] = {{"Offer1", {RewardedAd::BigBalls}},
                                                                     {"Offer2", {RewardedAd::Vip}},
                                                                     {"Offer3", {RewardedAd::OopsAllPins}},
                                                                     {"Offer4", {}}};
    for (const auto& [type, expected] : cases) {
        UseOffer(type);
        // The sheet has to be in place before this, and the listeners are added after it, to the
        // game that it starts.
        Reboot();
        std::vector<RewardedAd> started, finished;
        Game()->BowlingRewardHasStarted.Add([&](RewardedAd reward) { started.push_back(reward); });
        Game()->BowlingRewardHasFinished.Add([&](RewardedAd reward) { finished.push_back(reward); });
        WaitForButton();
        Touch(Button);
        FinishAdvert();
        EXPECT_FALSE(Shown(Button));
        EXPECT_FALSE(Game()->CanShowRewardOpportunity(IdleGameManager::RewardType::Random));
        EXPECT_EQ(started, expected);
        // Two seconds more than the reward's 30.
        RunSeconds(32);
        EXPECT_EQ(finished, expected);
    }
}

TEST_F(RewardTest, TheButtonGoesWhenItsOfferExpiresOrCompletes) {
    UseOffer("Offer1");
    Open();
    WaitForButton();
    // The offer is open for 20 seconds, so by now it has expired untouched.
    RunSeconds(22);
    EXPECT_FALSE(Shown(Button));

    // A reward that was running at the quit is offered again, and completes without being activated.
    WaitForButton();
    Touch(Button);
    FinishAdvert();
    Reboot();
    bool completed = false;
    Offers()->OnComplete.Add([&] { completed = true; });
    ASSERT_TRUE(RunUntil([&] { return completed; }, 150));
    EXPECT_FALSE(Shown(Button));
}

TEST_F(RewardTest, AVipStartTakesBackTheBallOfABowlerWhoHasJustTakenIt) {
    Open();
    NextShot();
    const Ref<BallReturnController> rack = PartOf<BallReturnController>(0);
    // Seeing two balls and then one pins down the moment when a bowler takes one. Waiting for one
    // alone could also end while a ball is still on its way back.
    ASSERT_TRUE(RunUntil([&] { return rack->AvailableBalls().size() == 2; }, 30));
    ASSERT_TRUE(RunUntil([&] { return rack->AvailableBalls().size() == 1; }, 30));
    ASSERT_FALSE(Lanes()[0]->WaitingForBallChars().empty());
    const Ref<Bowler> bowler = Lanes()[0]->WaitingForBallChars().front();

    Game()->BowlingRewardHasStarted(RewardedAd::Vip);
    RunFrames(2);
    // The reference has gone empty because the bowler was removed.
    EXPECT_FALSE(bowler);
    ASSERT_EQ(rack->AvailableBalls().size(), 2u);
    // The count alone would not notice an entry whose ball had gone along with the bowler.
    EXPECT_TRUE(rack->AvailableBalls()[0] && rack->AvailableBalls()[1]);
}

TEST_F(RewardTest, OnlyVipsOnTheFirstLanePayTenfold) {
    SaveLanes(2);
    Open();
    const double plain = Game()->ProductValue();
    // Starts the reward while a ball is rolling: that shot still pays the plain value, the next on
    // lane 0 pays tenfold, and lane 1 never changes.
    ASSERT_TRUE(RunUntil([] { return !BallThat(&Ball::Shooting).Empty(); }));
    Game()->BowlingRewardHasStarted(RewardedAd::Vip);
    EXPECT_EQ(NextShot().pinValue, plain);
    EXPECT_EQ(NextShot().pinValue, 10 * plain);
    EXPECT_EQ(NextShot(1).pinValue, plain);

    Game()->BowlingRewardHasFinished(RewardedAd::Vip);
    // Gives the VIPs who are already there time to finish, as the end of the reward does not
    // change their pay at once.
    RunSeconds(40);
    EXPECT_EQ(NextShot().pinValue, plain);
}

TEST_F(RewardTest, AGiantBallStrikesAndReturnsAtItsOwnSize) {
    SavePlayerLevel(1);
    Open();
    // This ball is thrown at its own size and caught by the reward on its way.
    ASSERT_TRUE(RunUntil([] { return !BallThat(&Ball::Shooting).Empty(); }));
    const Ref<Ball> ball = BallThat(&Ball::Shooting);
    const float ownSize = SizeOf(ball);
    RunSeconds(2.2);  // It will still be growing at the end of the lane.
    Game()->BowlingRewardHasStarted(RewardedAd::BigBalls);
    NextShot();
    RunSeconds(1);
    // Compared exactly: the ball must get its old scale back, not merely come close to it.
    EXPECT_EQ(SizeOf(ball), ownSize);

    ASSERT_TRUE(RunUntil([] { return !BallThat(&Ball::Shooting).Empty(); }, 30));
    // A ball thrown during the reward has reached its full size of 6 by now.
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(SizeOf(BallThat(&Ball::Shooting)), 6);
    // The standing pins grow by half, from 1.5 to 2.25, and go back as soon as the reward ends.
    EXPECT_EQ(SizeOf(StandingPins(0)[0]), 2.25f);
    EXPECT_EQ(NextShot().pins, StrikePins);
    Game()->BowlingRewardHasFinished(RewardedAd::BigBalls);
    EXPECT_EQ(SizeOf(StandingPins(0)[0]), 1.5f);
}

TEST_F(RewardTest, ASpeedBoostGivesItsOwnFactorOnlyToBowlersWhoAreThere) {
    Open();
    // Kept as a reference, because the wait and the checks below have to see bowlers who arrive
    // later.
    const auto& bowlers = PartOf<CharacterManager>(0)->ActiveCharacters();
    ASSERT_TRUE(RunUntil([&] { return bowlers.size() == 1; }));
    Game()->SpeedBoostHasStarted(3);
    PartOf<CharacterManager>(0)->SpawnCharacter(false);
    EXPECT_EQ(bowlers[0]->speedMultiplier, 3);
    // The bowler who came after the start runs at 2, not at the 3 that the event carried; the ball
    // return and the pin machinery do take the 3.
    EXPECT_EQ(bowlers[1]->speedMultiplier, 2);
    EXPECT_EQ(PartOf<BallReturnController>(0)->GetReturnSpeed(), 3);
    EXPECT_EQ(PartOf<PinRestoreController>(0)->GetMoveSpeed(), 3);
    EXPECT_TRUE(Shown("Ball/Flames"));

    Game()->SpeedBoostHasEnded();
    EXPECT_EQ(bowlers[0]->speedMultiplier, 1);
    EXPECT_EQ(PartOf<BallReturnController>(0)->GetReturnSpeed(), 1);
    EXPECT_FALSE(Shown("Ball/Flames"));
}

TEST_F(RewardTest, ADebugRewardRunsForTwentySeconds) {
    Open();
    Game()->TriggerDebugReward(RewardedAd::Vip);
    // The two checks, at 19.9 and 20.1 seconds, bracket the end of the reward.
    RunSeconds(19.9);
    EXPECT_TRUE(Shown("Effects/Stars"));
    RunSeconds(0.2);
    EXPECT_FALSE(Shown("Effects/Stars"));
    // The start and the finish log one message each; ElementsAre accepts no others and no other
    // order.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Triggering rewardVip", "Finishing rewardVip"));
}

}  // namespace
}  // namespace Halvix::Bowling
