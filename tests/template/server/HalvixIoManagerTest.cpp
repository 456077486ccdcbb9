/*
 * Runs the server manager against a real HTTP server on the local machine and checks which
 * requests it sends, what it stores for later and how it picks promotions. The network works in
 * real time while the game's clock moves only when a test advances it, so tests wait with Await
 * and jump the clock for daily limits. State passes between sessions through preferences, which
 * tests also fill beforehand to play an earlier session.
 */
#include <atomic>
#include <thread>

#include "data/save/PreferencesHelper.h"
#include "data/save/SaveGameManager.h"
#include "engine/object/Clock.h"
#include "engine/storage/Preferences.h"
#include "support/engine/LoopbackServer.h"
#include "support/template/MinimalGameTest.h"
#include "template/server/HalvixIoManager.h"

namespace Halvix::Template {

namespace {

using testing::ElementsAre;
using Testing::LoopbackServer;

constexpr const char* InstallKey = "HalvixIoManager_StoredInstall";
constexpr const char* MetricsKey = "HalvixIoManager_StoredMetricsDataList";
constexpr const char* ListKey = "HalvixIoManager_StoredVideoList";
constexpr const char* ThreeVideos = R"([
    {"creative": 1, "url": "u", "store_link": "s", "android_bundle_id": "a.one", "to_app": "ONE"},
    {"creative": 2, "url": "u", "store_link": "s", "android_bundle_id": "a.two", "to_app": "TWO"},
    {"creative": 3, "url": "u", "store_link": "s", "android_bundle_id": "a.three", "to_app": "THREE"}])";

// Held as a service, because the game creates the client itself and the fixture has no other way
// to pass it the address.
struct ServerAddress {
    std::string url;
};

// Opens OnSessionStart to the tests and fixes the answers a game would give. With an empty address
// it falls back to the base class, which the last test relies on.
class Client : public HalvixIoManager {
public:
    using HalvixIoManager::OnSessionStart;

protected:
    double AdvertShownTime() const override { return 0; }
    bool CrossPromotionEnabled() const override { return true; }
    std::string BaseAddress() const override {
        const std::string& url = Service<ServerAddress>().url;
        return url.empty() ? HalvixIoManager::BaseAddress() : url;
    }
};

class ClientInitialiser : public MinimalGameInitialiser {
protected:
    void OnInitialise() override {
        // The ordinary managers are set up first, and the client is added to them.
        MinimalGameInitialiser::OnInitialise();
        AcquireManager<Client>();
    }
};

class HalvixIoManagerThreadsTest : public MinimalGameTest {
protected:
    HalvixIoManagerThreadsTest() {
        Register<ClientInitialiser>();
        UseInitialiser("ClientInitialiser");
        // The server is a member and so already running in the constructor body. The address must
        // be set before a test boots the game.
        Service<ServerAddress>().url = server.Url();
    }

    static Client& Io() { return *Root().GetManager<Client>(); }
    static std::string Stored(const char* key) { return PreferencesHelper::GetString(key); }

    /// Runs frames, in which no game time passes, while the network does its work.
    bool Await(Engine::FunctionRef<bool()> condition) {
        // Each turn sleeps for a real millisecond and then runs a frame of zero length, so answers
        // can arrive and be handled without moving game time. After 10,000 turns, some ten seconds
        // or more, it gives up.
        for (int turn = 0; turn < 10'000 && !condition(); ++turn) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames(1, 0);
        }
        // Asked once more, so that a condition met in the very last turn still counts.
        return condition();
    }

    std::vector<std::string> BodiesSentTo(const std::string& target) const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests()) {
            if (request.target == target) bodies.push_back(request.body);
        }
        return bodies;
    }

    // Atomic, because tests change these while the server may be answering on another thread. They
    // stand before the server so that they exist before its handler can run and are destroyed
    // after it.
    std::atomic<const char*> list = ThreeVideos;
    std::atomic<int> postStatus = 200;
    std::atomic<bool> holdPosts = false;
    LoopbackServer server{[this](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        // A GET is the fetch of the list; anything else is an upload, whose status and delay the
        // test controls.
        if (request.method == "GET") return {.body = list.load()};
        return {.status = postStatus, .held = holdPosts};
    }};
};

TEST_F(HalvixIoManagerThreadsTest, TheListIsFetchedOnceADayAndRotatesPastInstalledGames) {
    StandIns().device.installedApplications.insert("a.two");
    Boot();
    ASSERT_TRUE(Await([] { return !Stored(ListKey).empty(); }));
    // A second session on the same day must not fetch again. The count of 2 at the end, after a
    // day has passed, confirms it.
    Io().OnSessionStart();
    // The list is there, but no promotion is offered until the clock has moved on.
    EXPECT_FALSE(Io().GetNextCrossPromotion());

    Service<Engine::Clock>().Advance(121);
    std::vector<int> shown;
    // The second game is installed, so its turn yields nothing, noted as 0. The rotation still
    // moves past it to 3 and then wraps round to 1.
    for (int turn = 0; turn < 4; ++turn) {
        const auto video = Io().GetNextCrossPromotion();
        shown.push_back(video ? video->creativeId : 0);
    }
    EXPECT_THAT(shown, ElementsAre(1, 0, 3, 1));

    list = "[]";
    Service<Engine::Clock>().Advance(86400);
    Io().OnSessionStart();
    ASSERT_TRUE(Await([] { return Stored(ListKey) == "[]"; }));
    EXPECT_EQ(BodiesSentTo("/waterfall/LANES").size(), 2u);
}

TEST_F(HalvixIoManagerThreadsTest, AFetchDayLeftAheadByAFastClockHoldsNoFetchBack) {
    const auto& clock = Service<Engine::Clock>();
    // The day is counted in local time, hence the zone offset. Storing a day 3,650 ahead plays a
    // clock that once ran fast; merely waiting for that day to pass would stop fetches for years.
    const int today = static_cast<int>((clock.Utc() + clock.ZoneOffsetAt(clock.Utc())) / 86'400);
    // A list is already stored, so the fetch can only be due because of the day, and a changed
    // list shows that it came.
    PreferencesHelper::SetString(ListKey, "[]");
    Service<Engine::Preferences>().SetInt("HalvixIoManager_FetchDay", today + 3'650);
    Boot();
    ASSERT_TRUE(Await([] { return !Stored(ListKey).empty() && Stored(ListKey) != "[]"; }));
    EXPECT_EQ(BodiesSentTo("/waterfall/LANES").size(), 1u);

    // Today's fetch, now stored, is the once a day.
    Io().OnSessionStart();
    RunFrames(5, 0);
    EXPECT_EQ(BodiesSentTo("/waterfall/LANES").size(), 1u);
}

TEST_F(HalvixIoManagerThreadsTest, AnAnswerWithNoListIsAFailedFetch) {
    // A list under another key. The server's null gives no videos, so the promotion at the end can
    // only come from here.
    PreferencesHelper::SetString("CrossPromotionManager_StoredVideoList", ThreeVideos);
    list = "null";
    Boot();
    // Another fetch is made only once the one before has failed.
    ASSERT_TRUE(Await([&] {
        Io().OnSessionStart();
        return server.Requests().size() >= 2;
    }));
    Service<Engine::Clock>().Advance(121);
    EXPECT_TRUE(Io().GetNextCrossPromotion());
}

TEST_F(HalvixIoManagerThreadsTest, AFailedInstallIsSentAgainAndLaterLinksAreNot) {
    const std::string body = R"({"to_app":"LANES","from_app":"OTHER.GAME","creative":17})";
    postStatus = 500;
    Boot();
    // This link does not end in a number and makes no install. The next one does: its host in
    // capitals becomes from_app and 17 becomes the creative.
    Root().RegisterDeepLink("halvixlanes://other.game/soon");
    Root().RegisterDeepLink("halvixlanes://other.game/17");
    ASSERT_TRUE(Await([&] { return Stored(InstallKey) == body; }));

    postStatus = 200;
    // The next session sends the stored install again and clears it once the server accepts, so
    // the same body arrives exactly twice.
    Root().Restart();
    ASSERT_TRUE(RunUntil([] { return Script().setUps == 2; }, 30));
    ASSERT_TRUE(Await([] { return Stored(InstallKey).empty(); }));
    EXPECT_THAT(BodiesSentTo("/v2/install?platform=G"), ElementsAre(body, body));
}

TEST_F(HalvixIoManagerThreadsTest, AnInstallCutShortByARestartIsNotLost) {
    // Keeps the request open, so that the restart falls between sending and answer.
    holdPosts = true;
    Boot();
    // The parameter is percent-encoded JSON, which is passed on decoded as the body.
    Root().RegisterDeepLink("halvixlanes://SLink?_p=%7B%22a%22%3A1%7D");
    ASSERT_TRUE(Await([&] { return !BodiesSentTo("/v2/install?platform=G").empty(); }));
    Root().Restart();
    EXPECT_TRUE(Await([] { return Stored(InstallKey) == R"({"a":1})"; }));
    // Released only after the check, so the stored install cannot be the result of a reply.
    server.ReleaseHeldReplies();
}

TEST_F(HalvixIoManagerThreadsTest, AClickUploadsTheCountsAndThoseMadeMeanwhileRemain) {
    PreferencesHelper::SetString(ListKey, ThreeVideos);
    holdPosts = true;
    Boot();
    Service<Engine::Clock>().Advance(121);
    const auto video = Io().GetNextCrossPromotion();
    Io().ShowCrossPromotion(video);
    video->ImpressionAction()();
    video->ImpressionAction()();
    // The click sends what has been counted so far, 2 impressions and 1 click. The impression
    // after it is too late for that upload.
    video->ClickedAction()();
    video->ImpressionAction()();
    Io().HideCrossPromotion();
    EXPECT_FALSE(video->ClickedAction());
    EXPECT_TRUE(Io().Blocked());

    // Once the upload succeeds, only the counts it carried are taken off: 3 impressions less 2
    // leaves 1, and no clicks.
    server.ReleaseHeldReplies();
    EXPECT_TRUE(Await([] {
        return Stored(MetricsKey) == R"([{"creative":1,"to_app":"ONE","impressions":1,"clicks":0}])";
    }));
    EXPECT_THAT(
        BodiesSentTo("/metrics"),
        ElementsAre(
            R"({"from_app":"LANES","platform":"G","data":[{"creative":1,"to_app":"ONE","impressions":2,"clicks":1}]})"));
}

TEST_F(HalvixIoManagerThreadsTest, WithNoHostAndDamagedListsNothingFails) {
    // Undoes what the constructor set, and before the boot, so the client never sees the local
    // server. Neither the damaged lists, the link nor the request for a promotion may fail then.
    Service<ServerAddress>().url.clear();
    PreferencesHelper::SetString(ListKey, "[{oops");
    PreferencesHelper::SetString(MetricsKey, "[{oops");
    Boot();
    Root().RegisterDeepLink("halvixlanes://other.game/17");
    Service<Engine::Clock>().Advance(121);
    EXPECT_FALSE(Io().GetNextCrossPromotion());
}

}  // namespace

}  // namespace Halvix::Template
