#include "data/save/SaveGameManager.h"
#include "engine/audio/AudioSystem.h"
#include "support/template/MinimalGameTest.h"
#include "template/purchases/TemplateIapManager.h"

namespace Halvix::Template {
namespace {

using Choice = Platform::Card::Choice;
using testing::ElementsAre;
using testing::HasSubstr;

class AdvertPolicyTest : public MinimalGameTest {
protected:
    /// The player's segment is "t1_new".
    void BootWith(const std::string& variables) {
        SetRemoteConfiguration("{" + variables + "}");
        Boot(Region::Ccpa);
    }

    // The result says whether the request was accepted, not how it ended. A video that later fails
    // still returns true here and reports through its callback.
    bool ShowVideo() {
        return Game().ShowVideoReward(
            AdvertServedReason::Opportunity, Note("watched"), Note("cancelled"),
            [this](const std::string&) { outcomes.push_back("failed"); }, "test");
    }
    bool ShowInterstitial() { return Game().ShowInterstitial(AdvertServedReason::Upgrade, Note("seen")); }
    std::function<void()> Note(const char* outcome) {
        return [=, this] { outcomes.push_back(outcome); };
    }

    /// Closes the advert after that long, and gives the next one time to load.
    void Close(double seconds) {
        RunSeconds(seconds);
        Tap(StandIns().adverts.OpenCard(), Choice::Accept);
        RunSeconds(2);
    }
    // Quarter-second frames keep the long waits cheap: 125 seconds take 500 frames.
    void Wait(int seconds) { RunFrames(seconds * 4, 0.25); }

    std::vector<std::string> outcomes;
};

// Bypassed means that the player gets the reward without an advert being opened.
struct Switches {
    enum Video { None, Shown, Bypassed };

    const char* variables;
    bool banner, interstitial;
    Video video;
};

class AdvertSwitchTest : public AdvertPolicyTest, public testing::WithParamInterface<Switches> {};

TEST_P(AdvertSwitchTest, DecidesWhichAdvertsShow) {
    SCOPED_TRACE(GetParam().variables);
    BootWith(GetParam().variables);
    // Longer than the default advert interval of 120 seconds, so a refused interstitial is due to
    // the switches and not to pacing.
    Wait(125);
    EXPECT_EQ(Game().BannerVisible(), GetParam().banner);
    ASSERT_EQ(ShowInterstitial(), GetParam().interstitial);
    Wait(5);  // An interstitial closes by itself.
    // Drops the "seen" of the interstitial, so what is counted below comes from the video.
    outcomes.clear();

    EXPECT_EQ(ShowVideo(), GetParam().video != Switches::None);
    // Even a bypassed video must not call back from inside ShowVideo. Its outcome arrives during
    // the frames that follow.
    EXPECT_TRUE(outcomes.empty());
    RunFrames(5);
    EXPECT_EQ(!!StandIns().adverts.OpenCard(), GetParam().video == Switches::Shown);
    EXPECT_EQ(outcomes.size(), GetParam().video == Switches::Bypassed ? 1u : 0u);
}

// Segment patterns are compared with the whole of t1_new, so t1_* and t?_new match but t1 alone
// does not, and the row of four patterns that miss changes nothing. A bypass still rewards the
// player when adverts are disabled. An interval of 0 turns interstitials off rather than allowing
// them at once.
INSTANTIATE_TEST_SUITE_P(
    Variables, AdvertSwitchTest,
    testing::ValuesIn<std::vector<Switches>>({
        {"", true, true, Switches::Shown},
        {R"("ads_disab": "true")", false, false, Switches::None},
        {R"("bann_enab": "false")", false, true, Switches::Shown},
        {R"("inter_enab": "false")", true, false, Switches::Shown},
        {R"("rvs_enab": "false")", true, true, Switches::None},
        {R"("rvs_bypassed": "true")", true, true, Switches::Bypassed},
        {R"("rvs_bypassed": "true", "ads_disab": "true")", false, false, Switches::Bypassed},
        {R"("no_bann_seg": "t1_*")", false, true, Switches::Shown},
        {R"("no_inter_seg": "t?_new")", true, false, Switches::Shown},
        {R"("no_rvs_seg": "*")", true, true, Switches::None},
        {R"("byp_rvs_seg": "t1_new")", true, true, Switches::Bypassed},
        {R"("no_bann_seg": "*payer", "no_inter_seg": "t2_*", "no_rvs_seg": "t1", "byp_rvs_seg": "default")",
         true, true, Switches::Shown},
        {R"("ad_interval": "0")", true, false, Switches::Shown},
    }));

struct Pacing {
    const char* variables;
    bool firstSession;
    int firstInterstitial;  ///< In seconds from the set-up of the scene.
};

class AdvertPacingTest : public AdvertPolicyTest, public testing::WithParamInterface<Pacing> {};

TEST_P(AdvertPacingTest, HoldsBackTheFirstInterstitial) {
    BootWith(GetParam().variables);
    // A boot one hour later counts as a later session, to which ad_blktme_1 does not apply.
    if (!GetParam().firstSession) Reboot(3600, Region::Ccpa);
    // Tries one second before the limit and one second after it, so the expected time is met to
    // within a second.
    Wait(GetParam().firstInterstitial - 1);
    EXPECT_FALSE(ShowInterstitial());
    Wait(2);
    EXPECT_TRUE(ShowInterstitial());
}

// The wait is the longest of the limits that apply. In a first session 10, 20 and 40 give 40, and
// later, without ad_blktme_1, they give 20. A shorter ad_blktme_1 of 5 does not undercut the 20,
// and the interval of 30 holds when both of the others are 0.
INSTANTIATE_TEST_SUITE_P(
    Variables, AdvertPacingTest,
    testing::Values(Pacing{R"("ad_interval": "10", "ad_blktme": "20", "ad_blktme_1": "40")", true, 40},
                    Pacing{R"("ad_interval": "10", "ad_blktme": "20", "ad_blktme_1": "40")", false, 20},
                    Pacing{R"("ad_interval": "10", "ad_blktme": "20", "ad_blktme_1": "5")", true, 20},
                    Pacing{R"("ad_interval": "30", "ad_blktme": "0", "ad_blktme_1": "0")", true, 30}));

TEST_F(AdvertPolicyTest, AVideoMutesAndBlocksTheGameAndPostponesTheNextInterstitial) {
    BootWith(R"("ad_interval": "20", "ad_blktme": "1", "ad_blktme_1": "1")");
    Game().SetSoundVolume(0.8f);
    Wait(25);
    ASSERT_TRUE(ShowVideo());
    EXPECT_TRUE(Game().Busy());
    EXPECT_EQ(Service<Engine::AudioSystem>().Volume(), 0);
    EXPECT_FALSE(ShowVideo());
    Close(6);
    EXPECT_FALSE(Game().Busy());
    EXPECT_EQ(Service<Engine::AudioSystem>().Volume(), 0.8f);

    // The interval of 20 seconds runs from the end of the video. Close has already spent 2 of
    // them, so 17 more make 19, which is too early, and the next 2 make 21.
    Wait(17);
    EXPECT_FALSE(ShowInterstitial());
    Wait(2);
    EXPECT_FALSE(Game().HasSeenInterstitial());
    ASSERT_TRUE(ShowInterstitial());
    Wait(5);
    EXPECT_TRUE(Game().HasSeenInterstitial());
    EXPECT_THAT(outcomes, ElementsAre("watched", "seen"));
}

TEST_F(AdvertPolicyTest, AnAbandonedOrFailedVideoFreesTheGameToo) {
    BootWith("");
    Wait(1);
    ASSERT_TRUE(ShowVideo());
    RunSeconds(1);
    // Declining the card after one second counts as leaving early, so the reward callback does not
    // run.
    Tap(StandIns().adverts.OpenCard(), Choice::Decline);
    Wait(5);
    StandIns().adverts.replies.failing = true;
    ASSERT_TRUE(ShowVideo());
    Wait(5);
    EXPECT_THAT(outcomes, ElementsAre("cancelled", "failed"));
    EXPECT_FALSE(Game().Busy());
    EXPECT_FALSE(Game().SoundMuted());
}

TEST_F(AdvertPolicyTest, BuyingNoAdvertsRemovesTheBannerAndLeavesTheVideos) {
    BootWith("");
    Wait(125);
    std::vector<bool> changes;
    Game().BannerVisibilityHasChanged.Add([&](bool visible) { changes.push_back(visible); });
    Game().SetBannerVisible(false);
    Game().SetBannerVisible(true);
    Game().GetIapManager()->PurchaseNoAds();
    RunSeconds(1);
    Tap(StandIns().store.OpenCard(), Choice::Accept);
    RunSeconds(1);
    // Asking for the banner again after the purchase must raise no further change. The last false
    // in the list comes from the purchase itself.
    Game().SetBannerVisible(true);

    EXPECT_THAT(changes, ElementsAre(false, true, false));
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_TRUE(ShowVideo());
}

TEST_F(AdvertPolicyTest, ReportsHowLongAButtonWaitedForItsVideo) {
    BootWith("");
    Wait(1);
    Game().RegisterVideoRewardButton("ready_button");
    StandIns().adverts.replies.failing = true;
    // This load fails, so the second button is registered while no video is ready. The first had
    // one at once and therefore has no wait to report.
    StandIns().adverts.LoadVideo();
    Wait(1);
    Game().RegisterVideoRewardButton("waiting_button");
    Wait(5);
    StandIns().adverts.replies.failing = false;
    StandIns().adverts.LoadVideo();
    Wait(1);
    EXPECT_THAT(AnalyticsJournal(), HasSubstr("waiting_button"));
    EXPECT_THAT(AnalyticsJournal(), testing::Not(HasSubstr("ready_button")));
}

TEST_F(AdvertPolicyTest, MediationKnowsThePlayerAndItsClicksAndRevenueAreReported) {
    StandIns().adverts.revenuePerImpression = 0.25;
    BootWith("");
    Wait(1);
    EXPECT_EQ(StandIns().adverts.Told().userId, Root().DeviceId());
    EXPECT_EQ(StandIns().adverts.Told().segment.name, "t1_new");
    EXPECT_FALSE(StandIns().adverts.Told().segment.paying);

    StandIns().adverts.BannerClicked();
    Wait(1);
    EXPECT_THAT(AnalyticsJournal(), HasSubstr("hx_ad_banner_clicked"));
    // The save keeps advert revenue as amounts by currency.
    const auto revenue = Game().GetSaveGameManager()->GetDictionary<std::string, double>(
        "Analytics_AdvertRevenue_VideoReward");
    EXPECT_THAT(revenue, ElementsAre(testing::Pair("USD", 0.25)));
}

TEST_F(AdvertPolicyTest, ARestartInTheMiddleOfAnAdvertLeavesTheNextGameWhole) {
    BootWith("");
    Game().SetSoundVolume(0.8f);
    Wait(1);
    ASSERT_TRUE(ShowVideo());
    RunSeconds(1);
    Game().RestartTemplate();
    // The condition also acts: each time it is checked, a click and an impression arrive, so the
    // services keep calling while one game is taken down and the next is set up. The first boot
    // counts as one set-up, so 2 means that the new game is ready.
    ASSERT_TRUE(RunUntil([] {
        StandIns().adverts.BannerClicked();
        StandIns().adverts.ImpressionSucceeded({.revenue = 1, .adUnit = "banner"});
        return Script().setUps == 2;
    }));
    // Closes the card that the old game opened. Its callbacks must not run any more, and the mute
    // it held must not be passed on to the new game.
    Close(6);
    EXPECT_THAT(outcomes, testing::IsEmpty());
    EXPECT_EQ(Game().SoundVolume(), 0.8f);
    EXPECT_EQ(Service<Engine::AudioSystem>().Volume(), 0.8f);
    WaitForVideo();
    EXPECT_TRUE(ShowVideo());
}

TEST_F(AdvertPolicyTest, SoundReturnsWithTheLastMuteAtTheLatestVolume) {
    Boot();
    const auto first = Game().MuteSound(), second = Game().MuteSound();
    Game().SetSoundVolume(0.3f);
    first->Dispose();
    // Disposing the same mute twice releases it once. Otherwise the second call would cancel the
    // other mute and bring the sound back too early.
    first->Dispose();
    EXPECT_EQ(Service<Engine::AudioSystem>().Volume(), 0);
    second->Dispose();
    // The volume set while muted is the one that returns.
    EXPECT_EQ(Service<Engine::AudioSystem>().Volume(), 0.3f);
}

}  // namespace
}  // namespace Halvix::Template
