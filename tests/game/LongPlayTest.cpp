/*
 * Plays ten simulated minutes with one lane or ten, and with upgrades at the bottom or the top,
 * taking boosts and rewards as they are offered. Meanwhile it keeps its own tally of the money:
 * the wealth at the start, then pins times pin value for each shot and a lump sum for each
 * completed idle reward. The game's own total must agree at the end, and no lane may go half a
 * minute without a shot.
 */
#include <set>

#include "support/game/LanesTest.h"

namespace Halvix::Bowling {
namespace {

struct Setting {
    int lanes;
    bool topLevels;
};

class LongPlayTest : public LanesTest, public testing::WithParamInterface<Setting> {
protected:
    void SetUp() override {
        // The shipped kinds, in quick succession, each with a lump sum.
        const std::string columns = "Offer Duration,Duration,Lockout,Multiplier,Type\n";
        // Going by these columns, a round of offer, run and lockout takes at most 20 + 40 + 150 =
        // 210 seconds, so ten minutes have room for more than two.
        UseSheet("reward_opportunities",
                 columns + "20,40,150,5,Offer1\n20,40,150,5,Offer2\n20,40,150,5,Offer3\n20,0,150,5,Random\n");
        UseSheet("boost_opportunities", columns + "20,45,130,3,Speed\n");
        for (const IdleUpgrade track : Tracks) SaveLevel(track, GetParam().topLevels ? TopLevel : 0);
        SaveLanes(GetParam().lanes);
        Open();
        StandIns().adverts.videoSeconds = 0.5f;
    }

    void TakeAnyOffer() {
        // Accepting comes last in the condition because it acts: it is tried only when a boost is
        // on offer and none is running, and an advert is finished only if it succeeded.
        if (Offers()->HasBoost() && !Offers()->HasActiveBoost() && Offers()->AcceptBoost()) FinishAdvert();
        if (Offers()->HasReward() && !Offers()->HasActiveReward() &&
            Offers()->AcceptReward(Offers()->RewardSet().front()->type)) {
            FinishAdvert();
        }
    }
};

TEST_P(LongPlayTest, TenMinutesThroughEveryRewardStallNoLaneAndLoseNothing) {
    const Ref<IdleGameManager> game = Game();
    // Deferred money counts too, so the sum does not depend on whether it has been paid in yet.
    const auto wealth = [&] { return game->Currency() + game->DeferredCurrency(); };
    double expected = wealth();
    std::set<RewardedAd> rewards;
    int boosts = 0;
    game->BowlingRewardHasFinished.Add([&](RewardedAd reward) { rewards.insert(reward); });
    game->SpeedBoostHasEnded.Add([&] { ++boosts; });
    Offers()->OnComplete.Add([&](const auto& offer) {
        // A yield of 100 at a multiplier of 5 adds 500. The other offers add nothing here, as what
        // they change shows in the pins and pin values of the shots.
        if (offer.template Is<Template::MetaDataStorageIdleRewardOpportunity>())
            expected += game->Yield() * offer->multiplier;
    });

    for (int halfMinute = 0; halfMinute < 20; ++halfMinute) {
        for (int second = 0; second < 30; ++second) {
            RunSeconds(1);
            TakeAnyOffer();
        }
        for (int lane = 0; lane < GetParam().lanes; ++lane) {
            ASSERT_GT(std::ranges::count(shots, lane, &Shot::lane), 0) << "Lane " << lane << " has stalled";
        }
        // Taking the shots out leaves the list empty, so each is paid once and the next stall
        // check counts only new ones.
        for (const Shot& shot : std::exchange(shots, {})) expected += shot.pins * shot.pinValue;
    }
    // The tolerance is relative, since the two sums add their doubles in a different order: a
    // billion may be off by one.
    EXPECT_NEAR(wealth(), expected, expected * 1e-9);
    // A set, so these are three different bowling rewards and not one repeated.
    EXPECT_EQ(rewards.size(), 3u);
    EXPECT_GT(boosts, 0);

    // Once the last bowlers have left, every ball is back on its rack.
    for (const Ref<Alley>& lane : Lanes()) lane->GetComponent<CharacterManager>()->SetEnabled(false);
    RunSeconds(60);
    for (int lane = 0; lane < GetParam().lanes; ++lane) {
        EXPECT_THAT(PartOf<CharacterManager>(lane)->ActiveCharacters(), testing::IsEmpty());
        EXPECT_EQ(PartOf<BallReturnController>(lane)->AvailableBalls().size(), 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(, LongPlayTest,
                         testing::Values(Setting{1, false}, Setting{1, true}, Setting{10, false},
                                         Setting{10, true}),
                         [](const auto& each) {
                             // Gives names such as 1LanesAtTheStart and 10LanesAtTheTop.
                             return std::to_string(each.param.lanes) +
                                    (each.param.topLevels ? "LanesAtTheTop" : "LanesAtTheStart");
                         });

}  // namespace
}  // namespace Halvix::Bowling
