#include "engine/format/CurrentCulture.h"
#include "engine/object/Clock.h"
#include "engine/object/ObjectHeap.h"
#include "engine/object/Time.h"
#include "engine/storage/Preferences.h"
#include "support/engine/Pictures.h"
#include "support/template/MinimalGameTest.h"
#include "template/adverts/TemplateAdvertManager.h"
#include "template/purchases/TemplateIapManager.h"
#include "template/save/TemplateSaveGameManager.h"

namespace Halvix::Template {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StartUpTest : public MinimalGameTest {
protected:
    // The limit of 30 keeps a start that hangs from blocking the run. The check does not abort, so
    // the elapsed time is still returned and the caller's own comparison fails as well.
    double SecondsUntil(Engine::FunctionRef<bool()> condition) {
        const double start = Service<Engine::Time>().RealTimeSinceStart();
        EXPECT_TRUE(RunUntil(condition, 30));
        return Service<Engine::Time>().RealTimeSinceStart() - start;
    }
    // There may be no initialiser yet in the first frames after a launch, so the pointer is tested
    // before it is asked.
    static bool Activated() { return TemplateInitialiser() && TemplateInitialiser()->Activated(); }

    void RestartGame() {
        const int setUps = Script().setUps;
        Game().RestartTemplate();
        // The game may still count as started from the previous run just after the request.
        // Waiting for the number of set-ups to grow as well proves that the new run is the one
        // that started.
        ASSERT_TRUE(RunUntil([&] { return Script().setUps > setUps && Started(); }));
    }
};

TEST_F(StartUpTest, AcquiresItsManagersInOrder) {
    Boot();
    std::vector<std::string> names;
    // The order is part of the contract: a manager that looks up another while it is acquired
    // depends on the other being earlier in this list.
    for (const auto& manager : Root().AcquiredManagers()) names.push_back(manager->TypeName());
    EXPECT_THAT(names, ElementsAre("StandaloneExperimentManager", "ExecutionManager", "NotificationManager",
                                   "SceneManager", "AssetManager", "DebugManager", "TemplateSaveGameManager",
                                   "CacheManager", "FileManager", "TemplateDataManager", "TemplateUiManager",
                                   "TemplateAnalyticsManager", "FirebaseManager", "GameExperimentManager",
                                   "SocialManager", "ScreenCaptureManager", "TemplateIapManager",
                                   "KeyboardManager", "UiRenderTextureManager", "TemplateAdvertManager",
                                   "UiSoundManager", "FirebaseCrashlyticsManager", "MinimalGameManager"));
    EXPECT_EQ(Script().setUps, 1);
}

TEST_F(StartUpTest, TheStandaloneTemplateStarts) {
    UseInitialiser("StandaloneTemplateInitialiser");
    Boot();
    EXPECT_THROW(TemplateInitialiser()->BaseGameManager()->IoManager(), NotImplementedError);
}

TEST_F(StartUpTest, TheSplashStaysUntilTheGameCanStart) {
    // Holds the game back although everything else is ready. After eight seconds the splash must
    // still show its version, with no error and no set-up.
    Script().canStart = false;
    StandIns().device.language = "de";
    Launch(Region::Neither);
    RunSeconds(8);
    EXPECT_EQ(TextOf("Version"), "v1.0.0.1");
    EXPECT_FALSE(Shown("BootError"));
    EXPECT_EQ(Script().setUps, 0);
    // The culture follows the device language already during the splash, before the game has been
    // set up.
    EXPECT_THAT(Engine::CurrentCulture().Name(), testing::StartsWith("de"));
    Engine::SavePicture("template_splash");

    Script().canStart = true;
    RunFrames(3);
    EXPECT_TRUE(Started());
    EXPECT_FALSE(Shown("Version"));
}

TEST_F(StartUpTest, OnlyTheFirstSessionWaitsForRemoteConfiguration) {
    // The configuration never answers, so the measured time is purely the limit of the wait: about
    // four seconds in a first session.
    StandIns().remoteConfiguration.replies.Stall();
    Launch();
    EXPECT_NEAR(SecondsUntil([] { return Activated(); }), 4, 0.1);
    EXPECT_TRUE(Root().FirstSession());
    const double firstLaunch = Root().FirstLaunchTime();
    const std::string playerId = Root().PlayerId();

    Restart(500);
    // Stalled again for the second launch. Finishing within 0.1 seconds then means that a later
    // session does not wait, and not that a reply happened to arrive.
    StandIns().remoteConfiguration.replies.Stall();
    StandIns().package.version = "1.1.0";
    Launch();
    EXPECT_LT(SecondsUntil([] { return Activated(); }), 0.1);
    EXPECT_FALSE(Root().FirstSession());
    EXPECT_EQ(Root().FirstLaunchTime(), firstLaunch);
    EXPECT_EQ(Root().PlayerId(), playerId);
    // The package is now 1.1.0, but the stored value must keep the version of the first session.
    EXPECT_EQ(Service<Engine::Preferences>().GetString("BaseTemplateInitialiser_FirstSessionVersion"),
              "1.0.0");
}

TEST_F(StartUpTest, ASilentStoreAndSilentAdvertsEachCostFiveSeconds) {
    StandIns().store.replies.Stall();
    StandIns().adverts.replies.Stall();
    Launch();
    // The two waits follow one another, so 5 + 5 gives 10 seconds. If they overlapped, the start
    // would take about 5.
    EXPECT_NEAR(SecondsUntil([] { return Started(); }), 10, 0.6);
}

TEST_F(StartUpTest, OwnedProductsAreMarkedWhenTheStoreAnswers) {
    Boot();
    ASSERT_TRUE(Game().GetIapManager()->PurchaseNoAds());
    ASSERT_TRUE(RunUntil([] { return !!StandIns().store.OpenCard(); }));
    Tap(StandIns().store.OpenCard(), Platform::Card::Choice::Accept);
    ASSERT_TRUE(RunUntil([] { return Game().NoAdsMode(); }));
    // The mark is checked after a reboot, when the store reports the owned product again. The
    // product that was not bought must have no key at all, not one with an empty value.
    Reboot();
    EXPECT_EQ(Game().GetSaveGameManager()->GetString("com.halvix.lanes.noads"), "1");
    EXPECT_FALSE(Game().GetSaveGameManager()->HasKey("com.halvix.lanes.manager"));
}

// The parameter picks the stage at which the scripted game throws, so one test body covers an
// early and a late failure.
class FailedStartTest : public MinimalGameTest,
                        public testing::WithParamInterface<MinimalGameScript::Failure> {};

TEST_P(FailedStartTest, OffersToMailAReport) {
    Script().failure = GetParam();
    Launch();
    Touch("BootError/Dialog/Content/Report");
    // Takes the logged error out of the record, because this one is expected here.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No pins")));
    Engine::SavePicture("template_boot_error");

    const std::string link = StandIns().urlOpener.lastUrl;
    // The message contains an ampersand, which separates fields in a mailto link. It must be
    // escaped as %26, or the body would end after "No pins".
    EXPECT_THAT(link, HasSubstr("No%20pins%20%26%20balls"));
    EXPECT_THAT(Engine::UnescapeUrl(link),
                testing::StartsWith("mailto:support@halvix.example?subject="
                                    "Crash report for Halvix Lanes on Android (v1.0.0.1)&body="
                                    "InvalidOperationError: No pins & balls"));
    // Outlasts the waits for configuration, store and adverts, to show that the game does not
    // start behind the error dialog.
    RunSeconds(12);
    EXPECT_FALSE(Started());
}

INSTANTIATE_TEST_SUITE_P(EarlyAndLate, FailedStartTest,
                         testing::Values(MinimalGameScript::Failure::InInitialise,
                                         MinimalGameScript::Failure::InSetupScene));

TEST_F(StartUpTest, ARestartKeepsOnlyTheAdvertAndSaveManagers) {
    Boot();
    const auto adverts = Root().GetAdvertManager();
    const auto save = Root().GetTemplateSaveGameManager();
    const auto purchases = Root().GetIapManager();
    RestartGame();
    EXPECT_EQ(Root().GetAdvertManager(), adverts);
    EXPECT_EQ(Root().GetTemplateSaveGameManager(), save);
    // The old purchase manager has been destroyed, and this reference to it now tests false. The
    // two references above still point at live managers.
    EXPECT_FALSE(purchases);
    // The advert manager that survived must also serve the new run, which may take some frames.
    EXPECT_TRUE(RunUntil([] { return Game().CanShowVideoReward("after"); }));
}

TEST_F(StartUpTest, TenRestartsLeaveTheNumberOfObjectsFlat) {
    Boot(Region::Gdpr);
    std::vector<std::size_t> counts;
    for (int restart = 0; restart < 10; ++restart) {
        RestartGame();
        RunSeconds(1);
        // The first count is taken after the first restart and not after the boot, so whatever the
        // first restart adds once is not mistaken for a leak. One object left behind per restart
        // would make the later counts differ.
        counts.push_back(GetRuntime().Heap().Count());
    }
    EXPECT_THAT(counts, testing::Each(counts.front()));
}

TEST_F(StartUpTest, DeepLinksOfTheGamesSchemeAreKeptAndReplayed) {
    // The scheme is written in mixed case here and in lower case below; both forms must be
    // accepted.
    StandIns().launchLinks.launchLink = "HalvixLanes://open/first";
    Boot();
    Root().RegisterDeepLinkAction(&Root(), [](const Engine::Url& link, bool) {
        // A handler that throws must neither stop the game nor lose the link, so "/bad" still
        // reaches the handler registered later.
        if (link.Path() == "/bad") throw ArgumentError("Unwelcome");
    });
    // The first three are a foreign scheme, a text that is no link and an empty text. They are
    // dropped, so they do not appear in the replay.
    for (const char* link : {"https://halvix.example/web", "no link", "", "halvixlanes://open/bad"}) {
        StandIns().launchLinks.Follow(link);
    }
    RunFrames(3);

    std::vector<std::string> paths;
    // A new handler first receives the links kept so far, "/first" and "/bad", and then new ones
    // as they come. After it is unregistered, "/unheard" no longer reaches it.
    Root().RegisterDeepLinkAction(&Game(), [&](const Engine::Url& link, bool firstSession) {
        EXPECT_TRUE(firstSession);
        paths.push_back(link.Path());
    });
    Root().RegisterDeepLink("halvixlanes://open/later");
    Root().UnregisterDeepLinkAction(&Game());
    Root().RegisterDeepLink("halvixlanes://open/unheard");
    EXPECT_THAT(paths, ElementsAre("/first", "/bad", "/later"));
}

TEST_F(StartUpTest, TheSegmentFollowsRegionAndDay) {
    Service<Engine::Clock>().SetZoneOffset(10 * 3600);
    Boot(Region::Ccpa);
    EXPECT_EQ(Game().DebugInfoText(), "t1_new/v1.0.0.1");
    // A player stays new for a full day: 86,390 seconds is ten short of it, and the next step of
    // 10 makes 86,400.
    Service<Engine::Clock>().Advance(86'390);
    EXPECT_EQ(Root().Segment(), "t1_new");
    Service<Engine::Clock>().Advance(10);
    EXPECT_EQ(Root().Segment(), "default");
}

TEST_F(StartUpTest, TheLocalDayStartsAtLocalMidnight) {
    Service<Engine::Clock>().SetZoneOffset(10 * 3600);  // Where it is already 16 June.
    Boot();
    // The value is midnight of the local date written as if it were UTC: 20,255 days of 86,400
    // seconds, which is 16 June 2025. A debug offset of three days adds 3 × 86,400 = 259,200.
    EXPECT_EQ(Game().LocalDayEpochSeconds(), 1'750'032'000);
    Root().SetDebugOffsetDays(3);
    EXPECT_EQ(Game().LocalDayEpochSeconds(), 1'750'032'000 + 259'200);
}

}  // namespace
}  // namespace Halvix::Template
