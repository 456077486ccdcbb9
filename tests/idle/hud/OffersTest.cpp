/*
 * Follows the adverts for multipliers, boosts, rewards and cross-promotions through the panel,
 * from the moment a tile opens to the moment it closes. An offer needs a video that is ready, so
 * the tests wait for one after booting, press the tile's button and then finish the advert.
 * Simulated time makes offers and accepted bonuses run out. Cross-promotions follow another path,
 * in which the test itself plays the video player and the layout by calling their callbacks.
 */
#include "support/idle/HudTest.h"

namespace Halvix::Template {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Playback = UiDataStorageNodeAnimate::State;

class OffersTest : public HudTest {
protected:
    // Puts the default rows of one sheet in place before Boot, so that offers come from that
    // sheet.
    void BootWith(const std::string& sheet) {
        sheets[sheet] = DefaultTestSheets()[sheet];
        Boot();
        WaitForVideo();
    }
    void Promote(const std::string& url) {
        Hud().ShowCrossPromotion(
            CacheUrl("http://localhost/video.mp4"), url, [this] { Note("seen"); },
            [this] { Note("clicked"); });
    }
};

TEST_F(OffersTest, AnAcceptedMultiplierCountsDownAlsoAfterARestart) {
    sheets["MultiplierOpportunity"] = {"{id: 1, duration: 300, lockout: 30, multiplier: 1.5}"};
    Boot();
    WaitForVideo();
    EXPECT_TRUE(Nodes().multiplierAdvertLayoutElement->expanded.Value());
    EXPECT_EQ(Nodes().multiplierAdvertRewardText->Number(), 1.5);
    EXPECT_EQ(Nodes().multiplierAdvertDuration->TimeRemaining(), 300);

    // A refused video must leave the tile open, so that the second press can still accept the same
    // offer.
    options.refuseVideos = true;
    Press(Nodes().multiplierAdvertButton);
    EXPECT_TRUE(Nodes().multiplierAdvertLayoutElement->expanded.Value());
    options.refuseVideos = false;
    Press(Nodes().multiplierAdvertButton);
    EXPECT_FALSE(Nodes().multiplierAdvertLayoutElement->expanded.Value());
    FinishAdvert();
    EXPECT_NEAR(Nodes().multiplierTimer->TimeRemaining(), 300, 2);

    Reboot(20);
    EXPECT_TRUE(Nodes().multiplierTimerLayoutElement->expanded.Value());
    EXPECT_EQ(Nodes().multiplierAdvertTimerRewardText->Number(), 1.5);
    // The timer began at 300 seconds, so 300 more take it past its end however much the restart
    // has used up.
    PassSeconds(300);
    EXPECT_FALSE(Nodes().multiplierTimerLayoutElement->expanded.Value());
}

TEST_F(OffersTest, ABoostOfferRunsOutAndAnAcceptedOneIsMarkedWhileItLasts) {
    BootWith("BoostOpportunity");
    const auto& expanded = Nodes().boostAdvertLayoutElement->expanded;
    EXPECT_TRUE(expanded.Value());
    EXPECT_EQ(Nodes().boostAdvertSelector->CurrentStateString(), "Income");
    PassSeconds(5);
    // Five seconds in, the bar is near the middle, anywhere from 0.4 to 0.7. Twelve seconds in,
    // the tile has closed.
    EXPECT_NEAR(Nodes().boostProgress->Progress(), 0.55, 0.15);
    PassSeconds(7);
    EXPECT_FALSE(expanded.Value());

    ASSERT_TRUE(RunUntil([&] { return expanded.Value(); }, 40));
    Nodes().moneyBoostAnimation->SetAnimationTimeValues(1);
    Press(Nodes().boostAdvertButton);
    FinishAdvert();
    RunSeconds(2);
    EXPECT_EQ(Nodes().moneyBoostAnimation->AnimateState(), Playback::End);
    // Only the animation of the accepted kind plays. The XP one stays at its start.
    EXPECT_EQ(Nodes().xpBoostAnimation->AnimateState(), Playback::Start);
    PassSeconds(60);
    EXPECT_EQ(Nodes().moneyBoostAnimation->AnimateState(), Playback::Backward);
}

TEST_F(OffersTest, TheBubbleLeavesEarlyButCanStillBeCaught) {
    BootWith("RewardOpportunity");
    PassSeconds(40);
    EXPECT_TRUE(Nodes().bounceAdvertSelector->CurrentBooleanState());
    ASSERT_TRUE(RunUntil([] { return !Nodes().bounceAdvertSelector->CurrentBooleanState(); }, 20));
    // The bubble is leaving, but its button stays enabled until the first press, so a late tap
    // still earns the reward.
    EXPECT_TRUE(Nodes().bounceAdvertButton->pressEnabled.Value());
    Press(Nodes().bounceAdvertButton);
    EXPECT_FALSE(Nodes().bounceAdvertButton->pressEnabled.Value());
    FinishAdvert();
    ASSERT_TRUE(RunUntil([] { return State() == MenuState::Reward; }));
    EXPECT_EQ(Nodes().reward.rewardText->Number(), 300);
}

TEST_F(OffersTest, TheGamesOwnRewardsShowNoBubble) {
    sheets["RewardOpportunity"] = {"{type: Vip, offerDuration: 20, multiplier: 30}"};
    Boot();
    WaitForVideo();
    // Makes sure that an offer really exists, as the check below would also pass without one.
    ASSERT_TRUE(Offers()->HasReward());
    EXPECT_FALSE(Nodes().bounceAdvertSelector->CurrentBooleanState());
}

TEST_F(OffersTest, ACrossPromotionCountsOnceItIsFullyOpen) {
    Boot();
    const auto tile = Nodes().crossPromotionLayoutElement;
    const auto player = Nodes().crossPromotionVideoPlayer;
    EXPECT_THROW_SAYING(Hud().ShowCrossPromotion(CacheUrl(), "", {}, {}), ArgumentError,
                        "Clip or clipUrl must be provided");

    Promote("https://example.com/loading");
    // Hidden before the clip is ready, so the late callback must not open the tile.
    Hud().HideCrossPromotion();
    player->OnVideoClipReady();
    EXPECT_FALSE(tile->expanded.Value());

    Promote("https://example.com/opening");
    player->OnVideoClipReady();
    EXPECT_TRUE(tile->expanded.Value());
    // Hidden after opening began but before OnResized(true), so the clip is let go at once and
    // "seen" is not noted.
    Hud().HideCrossPromotion();
    EXPECT_FALSE(player->cacheUrl.Assigned());
    EXPECT_THAT(TakeNotes(), IsEmpty());

    Promote("https://example.com/shown");
    // Ignored because a promotion is already under way. The button later opens the first address.
    Promote("https://example.com/ignored");
    tile->OnResized(false);
    player->OnVideoClipReady();
    tile->OnResized(true);
    Press(Nodes().crossPromotionButton);
    EXPECT_EQ(StandIns().urlOpener.lastUrl, "https://example.com/shown");
    Hud().HideCrossPromotion();
    // A fully open tile keeps its clip while it shrinks and drops it at OnResized(false). The
    // press after that neither notes a click nor opens anything.
    EXPECT_TRUE(player->cacheUrl.Assigned());
    tile->OnResized(false);
    EXPECT_FALSE(player->cacheUrl.Assigned());
    Press(Nodes().crossPromotionButton);
    EXPECT_THAT(TakeNotes(), ElementsAre("seen", "clicked"));
}

}  // namespace
}  // namespace Halvix::Template
