/*
 * Drives the advert manager and its ironSource adapter against a desktop SDK whose replies a test
 * can delay, stall or make fail. Most tests start a scene with the manager, take it through
 * activation and consent, load an advert, show it and close its card. Callbacks write to one
 * shared log, and its order is what most tests compare. Replies arrive in later frames, so frames
 * must run between an action and its check. The last test takes the hand-over between threads by
 * itself.
 */
#include "services/adverts/AdvertManager.h"

#include <thread>

#include "engine/object/Clock.h"
#include "engine/storage/Preferences.h"
#include "services/adverts/IronSourceAdvertPlatform.h"
#include "support/services/ServicesTest.h"

namespace Halvix {
namespace {

using enum AdType;
using testing::ElementsAre;
using testing::IsEmpty;
using Choice = Platform::Card::Choice;
using Lines = std::vector<std::string>;

// Opens protected members to the tests and lets them set the key before activation. The using line
// for Activate also keeps the overload with two callbacks visible, which the override below would
// otherwise hide.
class KeyedAdvertManager : public AdvertManager {
public:
    using AdvertManager::Activate;
    using AdvertManager::DebugForceCcpa;
    using AdvertManager::DebugForceGdpr;
    using AdvertManager::SetDebugForceCcpa;
    using AdvertManager::SetDebugForceGdpr;

    std::string key = "key";
    Ref<IAdvertPlatform> adapter;
    bool deactivated = false;

protected:
    VersionNumber TransparencyTrackingVersion() const override { return {}; }
    // Besides handing the adapter to the manager, keeps a reference to it, so that tests can
    // listen to its events and call it directly.
    bool Activate(std::function<void(bool)> onActivated, Ref<IAdvertPlatform>& advertPlatform) override {
        adapter = advertPlatform = New<IronSourceAdvertPlatform>();
        return adapter->Initialise(this, key, "", "", "", "", onActivated);
    }
    // Only records the call, and leaves the adapter as it is.
    void Deactivate(const Ref<IAdvertPlatform>&) override { deactivated = true; }
};

class AdvertManagerTest : public ServicesTest {
protected:
    void Start() {
        StartScene<KeyedAdvertManager>();
        adverts = Get<KeyedAdvertManager>();
    }
    // Readiness needs both steps: activation, which ends some frames later, and consent, which may
    // be given while activation is still under way.
    void StartReady() {
        Start();
        adverts->Activate(nullptr, nullptr);
        adverts->UpdateConsent(true, true);
        ASSERT_TRUE(RunUntil([&] { return adverts->Ready(); }));
    }
    // The two extra frames let callbacks that are still queued arrive here, not in the middle of
    // the test's next step.
    void Load(AdType type) {
        ASSERT_TRUE(adverts->RequestAdvert(type));
        ASSERT_TRUE(RunUntil([&] { return adverts->HasAdvert(type); }));
        RunFrames(2);
    }
    // Logs each outcome: the word for watched or cancelled, the text of an error, or the name of a
    // reward. The result tells only whether the display started, and the frames let early
    // callbacks arrive.
    bool Display(AdType type, const std::string& placement = "") {
        const bool started = adverts->DisplayAdvert(
            type, Note("watched"), Note("cancelled"),
            [this](const std::string& error) { log.push_back(error); },
            [this](const std::string& name, double) { log.push_back(name); }, placement);
        RunFrames(3);
        return started;
    }
    void CloseCard(Choice choice) {
        Tap(Sdk().OpenCard(), choice);
        RunFrames(4);
    }
    // Copies the line, so the returned action may run long after the caller's text is gone. It
    // still needs the fixture to be alive.
    std::function<void()> Note(std::string line) {
        return [this, line] { log.push_back(line); };
    }
    // Empties the log, so that a later check sees only what came since.
    Lines TakeLog() { return std::exchange(log, {}); }
    static Platform::DesktopAdverts& Sdk() { return StandIns().adverts; }

    Ref<KeyedAdvertManager> adverts;
    Lines log;
};

TEST_F(AdvertManagerTest, BecomesReadyOnlyThroughConsent) {
    StandIns().device.country = "DE";
    Start();
    EXPECT_THROW_SAYING(adverts->UpdateCcpa(true), InvalidOperationError,
                        "UpdateCcpa should not be called before");
    EXPECT_THROW(adverts->GdprApplicable(), InvalidOperationError);

    adverts->RegisterActivatedAction(Note("activated"));
    EXPECT_TRUE(adverts->Activate(Note("first"), Note("failed")));
    adverts->Activate(Note("second"), Note("failed"));
    EXPECT_FALSE(adverts->Activated());
    RunFrames(2);
    // A call made after activation is answered at once. The two earlier ones wait until consent
    // makes the manager ready, and are then answered latest first.
    adverts->Activate(Note("third"), Note("failed"));
    EXPECT_THAT(TakeLog(), ElementsAre("activated", "third"));
    // Activated is not yet ready: without consent, requests are refused.
    EXPECT_FALSE(adverts->RequestAdvert(Interstitial));

    adverts->UpdateCcpa(true);
    adverts->UpdateConsent(true, false);
    EXPECT_THAT(TakeLog(), ElementsAre("second", "first"));
    EXPECT_TRUE(adverts->GdprApplicable());
    EXPECT_FALSE(Sdk().Told().consent);
    EXPECT_EQ(Sdk().Told().metaData.at("do_not_sell"), "true");
    EXPECT_THROW_SAYING(adverts->RequestConsent(), InvalidOperationError, "after the manager is ready");

    StartScene<>();
    // Either the manager went with its scene, or it must have been deactivated. Readable is asked
    // first because the flag can be read only on a living object.
    EXPECT_TRUE(!adverts.Readable() || adverts->deactivated);
}

TEST_F(AdvertManagerTest, OutsideGdprARefusalStillCountsAsConsent) {
    StartReady();
    // In Germany, above, a refusal reached the SDK as one. Here both answers are false, yet the
    // SDK hears of consent and the adapter of a confirmed age.
    adverts->UpdateConsent(false, false);
    EXPECT_TRUE(Sdk().Told().consent);
    EXPECT_TRUE(adverts->adapter->GdprAgeConfirmed());
    EXPECT_TRUE(adverts->CcpaApplicable());
}

TEST_F(AdvertManagerTest, TheSdksOwnConsentAnswersOnTheMainThreadsNextTurn) {
    Start();
    adverts->Activate(nullptr, nullptr);
    adverts->RequestConsent();
    adverts->RegisterReadyAction(Note("ready"));
    // Consent was requested before activation finished. Its answer is still outstanding when
    // activation ends, and needs one more frame.
    ASSERT_TRUE(RunUntil([&] { return adverts->Activated(); }));
    EXPECT_FALSE(adverts->Ready());
    RunFrames(1);
    EXPECT_THAT(TakeLog(), ElementsAre("ready"));
}

TEST_F(AdvertManagerTest, FailsForGoodWithoutAKey) {
    Start();
    adverts->key = "";
    adverts->RegisterReadyAction(Note("ready"));
    adverts->RegisterFailedAction(Note("queued"));
    EXPECT_FALSE(adverts->Activate(Note("complete"), Note("failed")));
    RunFrames(2);
    adverts->RegisterFailedAction(Note("late"));
    // Failure is final: the registered action runs before the one given to Activate, and an action
    // registered afterwards is called at once. Neither the ready nor the complete action runs.
    EXPECT_THAT(log, ElementsAre("queued", "failed", "late"));
    EXPECT_FALSE(adverts->Activate(Note("complete"), Note("failed")));
}

TEST_F(AdvertManagerTest, AVideoWatchedToTheEndIsRewardedAndRemembered) {
    StartReady();
    std::vector<RevenueData> revenue;
    adverts->adapter->RevenueEvent.Add([&](const RevenueData& data) { revenue.push_back(data); });
    adverts->AdvertHasBecomeAvailable.Add(
        [&](AdType, bool available) { log.push_back(available ? "in" : "out"); });
    adverts->AdvertVisiblityHasChanged.Add(
        [&](bool visible) { log.push_back(visible ? "shown" : "hidden"); });
    adverts->AdvertHasCompleted.Add(Note("completed"));
    Load(VideoReward);
    // Drops the line that loading itself has logged, so that the order below starts with the
    // display.
    TakeLog();

    ASSERT_TRUE(Display(VideoReward));
    EXPECT_FALSE(Sdk().RewardedVideoAvailable());
    RunSeconds(5.5);
    CloseCard(Choice::Accept);
    // Showing uses up the loaded video, hence the leading "out". The SDK has the next one "in"
    // before the caller hears that this one was watched.
    EXPECT_THAT(log, ElementsAre("out", "shown", "Reward", "hidden", "in", "watched", "completed"));
    // The hour is the time in seconds divided by 3600 and rounded down: 486111 begins at second
    // 1,749,999,600.
    EXPECT_EQ(Get<SaveGameManager>()->GetString("AdvertManager_TrackingWindowList"),
              R"([{"EpochHour":486111,"RewardedCount":1}])");
    EXPECT_LT(adverts->TimeSinceVideoRewardComplete(), 1);
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].placementName, "DefaultRewardedVideo");
    EXPECT_EQ(revenue[0].type, "rewarded_video");
}

TEST_F(AdvertManagerTest, AVideoClosedEarlyEarnsNothingAndBlocksInterstitialsMeanwhile) {
    StartReady();
    Load(VideoReward);
    Load(Interstitial);
    ASSERT_TRUE(Display(VideoReward));
    // The interstitial is loaded but refused while the video is open. The refusal shows only in
    // the result: none of its callbacks reaches the log.
    EXPECT_FALSE(Display(Interstitial));
    CloseCard(Choice::Decline);
    EXPECT_THAT(TakeLog(), ElementsAre("cancelled"));
    EXPECT_THAT(adverts->DailyVideoRewardCount(), IsEmpty());

    ASSERT_TRUE(Display(Interstitial));
    // Nobody taps this card. The interstitial closes by itself and still counts as watched.
    RunSeconds(3.5);
    EXPECT_THAT(log, ElementsAre("watched"));
    EXPECT_FALSE(Sdk().OpenCard());
}

TEST_F(AdvertManagerTest, ARewardJustAfterTheCloseStillCounts) {
    StartReady();
    Load(VideoReward);
    Display(VideoReward);
    // Calls the SDK's events directly, with no frame between them, to put the close before the
    // reward. If the manager judged the video at the close, it would report a cancellation.
    Sdk().RewardedVideoClosed();
    Sdk().RewardedVideoRewarded({"", "Late", 1});
    RunFrames(3);
    EXPECT_THAT(log, ElementsAre("Late", "watched"));
}

TEST_F(AdvertManagerTest, FailuresReachTheCallerAndFreeTheType) {
    StartReady();
    Load(VideoReward);
    // Set only after the video has loaded, so that it is the showing that fails, not the loading.
    Sdk().replies.failing = true;
    adverts->RequestAdvert(Interstitial, Note("loaded"),
                           [&](const std::string& error) { log.push_back(error); });
    // Even a request that will fail stays pending until its reply arrives, and blocks a second one
    // for the same type. The frames within Display then deliver both errors.
    EXPECT_EQ(adverts->RequestCount(), 1);
    EXPECT_FALSE(adverts->RequestAdvert(Interstitial));
    Display(VideoReward);
    EXPECT_THAT(log, ElementsAre("No interstitial to show", "The advert could not be shown"));
    EXPECT_EQ(adverts->RequestCount(), 0);
    EXPECT_TRUE(adverts->CanRequestAdvert(Interstitial));
    EXPECT_FALSE(adverts->DisplayingAdvert(VideoReward));
}

TEST_F(AdvertManagerTest, AVideoThatTheSdkLosesCannotBeShownUntilItIsBack) {
    StartReady();
    Load(VideoReward);
    // The first pass fails the SDK's own reload and so takes away a loaded video. The second
    // succeeds and brings it back without a new request.
    for (const bool lost : {true, false}) {
        Sdk().replies.failing = lost;
        Sdk().LoadVideo();
        RunFrames(2);
        EXPECT_EQ(adverts->HasAdvert(VideoReward), !lost);
    }
}

TEST_F(AdvertManagerTest, ARestartDisarmsLateAnswersButBlocksNothing) {
    StartReady();
    Load(VideoReward);
    Display(VideoReward);
    // The interstitial's reply is held back so that it arrives after the restart, as does the
    // closing of the video.
    Sdk().replies.Stall();
    adverts->RequestAdvert(Interstitial, Note("loaded"));

    StartScene<KeyedAdvertManager>();
    ASSERT_EQ(Get<KeyedAdvertManager>(), adverts);
    Sdk().replies.Resume();
    CloseCard(Choice::Decline);
    EXPECT_THAT(log, IsEmpty());
    // The request whose answer was disarmed is still counted. Its advert did load, though, and the
    // closed video no longer stands in the way, so it can be shown.
    EXPECT_EQ(adverts->RequestCount(), 1);
    EXPECT_TRUE(Display(Interstitial));
}

TEST_F(AdvertManagerTest, ABannerStaysHiddenHoweverLateItLoads) {
    StartReady();
    Sdk().replies.delayFrames = 10;
    adverts->RequestAdvert(Banner);
    // Hidden before there is any banner: the reply takes 10 frames, and 15 are run so that it has
    // surely loaded by the check.
    adverts->HideBannerAdvert(true);
    RunFrames(15);
    EXPECT_FALSE(Sdk().Banner()->Visible());

    adverts->SetBannerPosition(BannerPosition::TopRight);
    RunFrames(15);
    const Ref<Platform::Card> top = Sdk().Banner();
    EXPECT_FALSE(top->Visible());

    adverts->SetBannerPosition(BannerPosition::TopLeft);
    adverts->HideBannerAdvert(false);
    RunFrames(15);
    // Both top positions share one banner: the card is the same object after the move. Height is
    // measured upwards, so the top of the screen has the large values.
    EXPECT_EQ(Sdk().Banner(), top);
    EXPECT_TRUE(top->Visible());
    EXPECT_GT(top->PositionOf(Choice::Other).y, 800);

    adverts->adapter->ClickedEvent.Add(
        [&](AdType type, const std::string&) { log.push_back(EnumName(type)); });
    Tap(top, Choice::Other);
    EXPECT_THAT(log, ElementsAre("Banner"));
}

TEST_F(AdvertManagerTest, ABannerThatLoadsAfterARestartStaysHiddenToo) {
    StartReady();
    Sdk().replies.Stall();
    adverts->RequestAdvert(Banner);
    adverts->HideBannerAdvert(true);
    StartScene<KeyedAdvertManager>();
    // The banner arrives only now, in the new scene, and must still obey the hiding asked for in
    // the old one.
    Sdk().replies.Resume();
    RunFrames(3);
    EXPECT_FALSE(Sdk().Banner()->Visible());
    adverts->HideBannerAdvert(false);
    EXPECT_TRUE(Sdk().Banner()->Visible());
}

// The advert type is VideoReward for each of these formats, so only the SDK's own type string
// tells them apart. The banner reports on loading, since it shows itself, and the interstitial on
// display.
TEST_F(AdvertManagerTest, EveryImpressionIsFiledAsAVideo) {
    StartReady();
    adverts->adapter->RevenueEvent.Add(
        [&](const RevenueData& data) { log.push_back(EnumName(data.advertType) + " " + data.type); });
    Load(Banner);
    Load(Interstitial);
    Display(Interstitial);
    EXPECT_THAT(log, ElementsAre("VideoReward banner", "VideoReward interstitial"));
}

TEST_F(AdvertManagerTest, AnUnreadableHistoryStartsAfresh) {
    Start();
    // The text breaks off inside an object. It must count as an empty history, so that the next
    // video makes the total 1.
    Get<SaveGameManager>()->SetString("AdvertManager_TrackingWindowList", "[{");
    adverts->TrackDebugAdvert(VideoReward);
    EXPECT_EQ(adverts->DailyVideoRewardCount(), (OrderedMap<int, int>{{0, 1}}));
}

TEST_F(AdvertManagerTest, ACappedPlacementReportsOnceWhenItOpens) {
    StartReady();
    Sdk().SetCap(Platform::AdvertFormat::Interstitial, "Level", 10);
    EXPECT_FALSE(adverts->AdvertCapped(Interstitial, "Level", Note("never")));
    Load(Interstitial);
    Display(Interstitial, "Level");
    EXPECT_TRUE(adverts->AdvertCapped(Interstitial, "Level", Note("open")));
    EXPECT_FALSE(adverts->AdvertCapped(Interstitial, ""));
    // The cap of 10 is still closed after 9 seconds and open after 11. The action given while
    // nothing was capped is not kept.
    RunSeconds(9);
    EXPECT_THAT(TakeLog(), ElementsAre("watched"));
    RunSeconds(2);
    EXPECT_THAT(log, ElementsAre("open"));
}

TEST_F(AdvertManagerTest, TheAdapterRefusesMisuse) {
    StartReady();
    Load(Interstitial);
    // Goes past the manager, to reach the adapter's own checks. The interstitial loaded above is
    // what makes a second request for it an error.
    IAdvertPlatform& adapter = *adverts->adapter;
    using Error = InvalidOperationError;
    EXPECT_THROW_SAYING(adapter.Initialise(adverts, "k", "", "", "", "", {}), Error, "Already initialised");
    EXPECT_THROW_SAYING(adapter.RequestAd(OfferWall, {}, {}), Error,
                        "Advert of type: OfferWall: is not supported");
    EXPECT_THROW_SAYING(adapter.RequestAd(Interstitial, {}, {}), Error, "has already been loaded");
    EXPECT_THROW_SAYING(adapter.DisplayAd(Banner, {}, ""), Error, "automatically displayed");
    EXPECT_THROW_SAYING(adapter.DisplayAd(VideoReward, {}, ""), Error, "VideoReward");
    EXPECT_THROW_SAYING(adapter.HideAd(Interstitial, true), Error,
                        "Cannot hide advert of type: Interstitial");

    // An exception from the caller's callback must not keep the adapter from recording that the
    // video has loaded.
    adapter.RequestAd(VideoReward, [] { throw Error("A caller's mistake"); }, {});
    RunFrames(2);
    EXPECT_TRUE(adapter.HasAdOfType(VideoReward));
}

TEST_F(AdvertManagerTest, HistoryIsCountedByHourAndKeptForAWeek) {
    Start();
    constexpr double Hour = 3600;
    constexpr double Now = 500'000 * Hour;
    // Days are 24 hours back from now: 23, 0 and 0 fall on day 0, 47 and 24 on day 1, and 167 on
    // day 6. At 168 the week is over and the entry is dropped. Interstitials are not counted.
    for (const int hoursAgo : {168, 167, 47, 24, 23, 0, 0}) {
        Service<Engine::Clock>().SetUtc(Now - hoursAgo * Hour);
        adverts->TrackDebugAdvert(VideoReward);
        adverts->TrackDebugAdvert(Interstitial);
    }
    EXPECT_EQ(adverts->DailyVideoRewardCount(), (OrderedMap<int, int>{{0, 3}, {1, 2}, {6, 1}}));
    // An hour counts whole if the range touches it. The range runs from 499976.5 to just before
    // 500000, so the videos of 24 and 23 hours ago count, and the two of the current hour do not.
    EXPECT_EQ(adverts->GetVideoRewardCount(Now - 23.5 * Hour, Now - 1), 2);

    StartScene<>();
    Start();
    // The new scene reads the saved history: seven videos less the one that was too old.
    EXPECT_EQ(adverts->GetVideoRewardCount(0, Now), 6);
}

TEST_F(AdvertManagerTest, HoursThatAFastClockLeftAheadCountForNothing) {
    Start();
    constexpr double Hour = 3600;
    Service<Engine::Clock>().SetUtc(500'000.5 * Hour);
    // Ten years ahead; the next hour, as a clock a little fast leaves it near the hour's end; this hour.
    Get<SaveGameManager>()->SetString(
        "AdvertManager_TrackingWindowList",
        R"([{"EpochHour":587660,"RewardedCount":5},{"EpochHour":500001,"RewardedCount":2},)"
        R"({"EpochHour":500000,"RewardedCount":1}])");
    // The hour just ahead counts as today, which gives 2 + 1 = 3, while the 5 from far ahead are
    // ignored. The next tracked video also removes them from the save.
    EXPECT_EQ(adverts->DailyVideoRewardCount(), (OrderedMap<int, int>{{0, 3}}));
    adverts->TrackDebugAdvert(VideoReward);
    EXPECT_EQ(adverts->DailyVideoRewardCount(), (OrderedMap<int, int>{{0, 4}}));
    EXPECT_THAT(Get<SaveGameManager>()->GetString("AdvertManager_TrackingWindowList"),
                testing::Not(testing::HasSubstr("587660")));
}

TEST_F(AdvertManagerTest, AsksForTheIdentifierAgainOnEveryResume) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return adverts->IdentifierReady(); }));
    EXPECT_TRUE(adverts->TrackingEnabled());
    const Ref<Engine::Object> once = CurrentInitialiser();
    // The action removes itself during its own call, so the manager must bear a change to its
    // actions while it is running them.
    adverts->RegisterIdentifierReadyAction(once, [&] {
        adverts->UnregisterIdentifierReadyAction(once);
        log.push_back("once");
    });
    adverts->RegisterIdentifierReadyAction(adverts, Note("always"));

    StandIns().advertisingId.limited = true;
    GetRuntime().SetPaused(true);
    GetRuntime().SetPaused(false);
    // A resume discards the old answer at once, and the new one takes some frames. The lasting
    // action therefore runs twice: on registration and after the resume.
    EXPECT_FALSE(adverts->IdentifierReady());
    RunFrames(3);
    EXPECT_THAT(log, ElementsAre("once", "always", "always"));
    EXPECT_FALSE(adverts->TrackingEnabled());
    EXPECT_EQ(adverts->Identifier(), StandIns().advertisingId.identifier);
    EXPECT_FALSE(Service<Engine::Scenes>().FindObject("AdvertisingIdentifier"));
}

TEST_F(AdvertManagerTest, StoresItsSettings) {
    Start();
    adverts->TrackingStatusHasChanged.Add([&](Tracking status) { log.push_back(EnumName(status)); });
    // Three calls raise one event, because setting the status that is already held tells nobody.
    for (const Tracking status : {Tracking::Unknown, Tracking::Disabled, Tracking::Disabled}) {
        adverts->SetTrackingStatus(status);
    }
    EXPECT_THAT(log, ElementsAre("Disabled"));
    EXPECT_EQ(Service<Engine::Preferences>().GetString("AdvertManager_TrackingStatus"), "Disabled");

    adverts->SetDebugForceGdpr(true);
    // The two forced regions exclude each other: forcing CCPA clears GDPR.
    adverts->SetDebugForceCcpa(true);
    EXPECT_TRUE(adverts->DebugForceCcpa());
    EXPECT_FALSE(adverts->DebugForceGdpr());
    EXPECT_TRUE(GetRuntime().QuitRequested());
}

TEST(SafeActionsThreadsTest, EveryCallArrivesWithItsOwnValuesUntilDisarmed) {
    const auto queue = std::make_shared<ExecutionQueue>();
    SafeActions actions;
    Lines log;
    const auto safe =
        actions.Wrap<const std::string&>(queue, [&](const std::string& text) { log.push_back(text); });
    // The strings are temporaries that die when each call returns, so the wrapper must queue
    // copies. The log needs no lock, because the actions run only in Process, on the test's own
    // thread.
    std::thread([safe] {
        safe("opened");
        safe("closed");
    }).join();
    EXPECT_THAT(log, IsEmpty());
    queue->Process();

    // This call is already in the queue when the actions are disarmed. It must be dropped as well,
    // so the check has to be made when the action runs, not only when it is called.
    safe("queued");
    actions.Deactivate();
    safe("late");
    queue->Process();
    EXPECT_THAT(log, ElementsAre("opened", "closed"));
}

}  // namespace
}  // namespace Halvix
