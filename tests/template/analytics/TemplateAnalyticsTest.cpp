/*
 * Checks the events that the analytics manager sends, by booting a small game with a Recorder
 * among its controllers. The Recorder turns each custom event into one line of text and appends it
 * to the Heard service, and Take hands those lines to the test and empties the list. Time moves
 * through the engine clock, and some saved counters are set directly to reach a late milestone
 * without playing up to it.
 */
#include "data/save/SaveGameManager.h"
#include "engine/format/Strings.h"
#include "engine/object/Clock.h"
#include "support/template/MinimalGameTest.h"
#include "template/analytics/TemplateAnalyticsManager.h"

namespace Halvix::Template {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A service rather than a member, because the registry is given Recorder as a type and the test
// holds no instance of it to ask.
struct Heard {
    std::vector<std::string> events;
};

/// Writes each event as "name key=value ...".
class Recorder : public IAnalyticsController {
public:
    void SetupController(Ref<AnalyticsManager>, int) override {}
    void SetPlayerId(const std::string&) override {}
    void SetExperiment(const std::string&) override {}
    void SetSegment(const std::string&) override {}
    void Activate() override {}
    void Deactivate() override {}
    void LogAdvertRevenue(const RevenueData&) override {}
    void LogAdvert(AdvertType, AdvertMode, const std::string&, const std::string&) override {}
    void LogTransaction(const Platform::Product&, const std::string&, bool) override {}

    void LogCustomEvent(const std::string& name, const EventData& data) override {
        std::string line = name;
        for (const auto& [key, value] : data) {
            // Session_Count is dropped from the other events to keep the expected lines short.
            // First_Launch keeps it, as the first test looks for the value 0 there.
            if (key != "Session_Count" || name == "First_Launch") line += " " + key + "=" + TextOf(value);
        }
        Service<Heard>().events.push_back(line);
    }
};

class TemplateAnalyticsTest : public MinimalGameTest {
protected:
    // The recorder has to be registered before the boot, or the events of the launch would be
    // missed. They are moved to atStart, so a test body begins with an empty list.
    void SetUp() override {
        Service<AnalyticsControllerRegistry>().Add<Recorder>();
        Boot();
        atStart = Take();
    }

    static TemplateAnalyticsManager& Analytics() { return *Root().GetAnalyticsManager(); }

    // Empties the whole list even when a prefix is given: events without the prefix are lost, not
    // kept for the next call.
    static std::vector<std::string> Take(const std::string& prefix = {}) {
        auto events = std::exchange(Service<Heard>().events, {});
        std::erase_if(events, [&](const std::string& event) { return !event.starts_with(prefix); });
        return events;
    }

    // The time away lies between the two pause calls, so it counts as absence and not as play.
    static void PlayThenLeave(double playSeconds, double awaySeconds) {
        Service<Engine::Clock>().Advance(playSeconds);
        Analytics().HandleApplicationPause(true);
        Service<Engine::Clock>().Advance(awaySeconds);
        Analytics().HandleApplicationPause(false);
    }

    static void Show(AdType type) {
        Analytics().LogAdvertServed(type, AdvertServedReason::Boost, AdvertServedStatus::Default,
                                    AdvertUnavailableReason::None, "", "spot");
    }

    std::vector<std::string> atStart;
};

TEST_F(TemplateAnalyticsTest, ALongPauseStartsASessionAndTheTenthReportsTheAverageLength) {
    EXPECT_THAT(atStart, Contains(testing::AllOf(StartsWith("First_Launch"), HasSubstr("Session_Count=0"))));
    EXPECT_THAT(atStart, Contains("Design Value=0 0=Session 1=1"));

    // An absence of 59.5 seconds continues the session. The next one, of 60.5, starts session 2
    // and is itself reported as the Value.
    PlayThenLeave(5, 59.5);
    EXPECT_TRUE(Analytics().FirstSession());
    PlayThenLeave(400, 60.5);
    EXPECT_THAT(Take(), ElementsAre("Design Value=60.5 0=Session 1=2"));

    for (int session = 0; session < 8; ++session) PlayThenLeave(400, 61);
    // This also discards the session events of the loop, so the last Take sees just what the final
    // pause logged.
    EXPECT_THAT(Take("Monetisation"), IsEmpty());
    Root().GetSaveGameManager()->SetInt("Analytics_Session_Count", 249);
    PlayThenLeave(400, 61);
    EXPECT_THAT(Take(), ElementsAre("Monetisation First=avgsession_180"));
}

TEST_F(TemplateAnalyticsTest, ARetriedAdvertIsTimedFromItsFirstRequest) {
    Analytics().LogAdvertRequested(AdType::OfferWall);
    // The extra half millisecond shows that times are reported as whole milliseconds: 1000.5
    // becomes 1000, and 3000.5 after the next step becomes 3000.
    Service<Engine::Clock>().Advance(1.0005);
    Analytics().LogAdvertRequestFailed(AdType::OfferWall, "No fill");
    Analytics().LogAdvertRequested(AdType::OfferWall);
    Service<Engine::Clock>().Advance(2);
    Analytics().LogAdvertLoaded(AdType::OfferWall);
    Show(AdType::OfferWall);
    // Showing the advert used up the time of its request, so a start logged after it has nothing
    // to measure from and carries a warning instead of time_taken.
    Analytics().LogAdvertStarted(AdType::OfferWall, AdvertServedReason::Boost, "");

    EXPECT_THAT(
        Take("hx_"),
        ElementsAre(
            "hx_ad_offerwall_requested",
            "hx_ad_offerwall_request_failed time_taken=1000 warning=Advert request failed message=No fill",
            "hx_ad_offerwall_requested", "hx_ad_offerwall_loaded time_taken=3000",
            "hx_ad_offerwall_shown time_taken=3000 placement=spot", "hx_full_screen_ad_served",
            "hx_ad_offerwall_started warning=Advert was not requested"));
}

TEST_F(TemplateAnalyticsTest, MilestonesOfShownAdvertsCarryTheLargestRevenue) {
    // The two USD amounts add up to 1, which beats the single 0.75 in EUR, so the RV_x1 milestone
    // carries Value=1 and Currency=USD.
    Analytics().LogAdvertRevenue({AdvertType::VideoReward, "", "EUR", 0.75});
    Analytics().LogAdvertRevenue({AdvertType::VideoReward, "", "USD", 0.5});
    Analytics().LogAdvertRevenue({AdvertType::VideoReward, "", "USD", 0.5});
    Show(AdType::VideoReward);
    EXPECT_THAT(Take("Monetisation"),
                ElementsAre("Monetisation First=RV", "Monetisation Value=1 First=RV_x1 Currency=USD",
                            "Monetisation First=RV_24"));

    // A day later the second video repeats the plain RV event but brings neither RV_x1 nor RV_24.
    // The saved count of 19 makes the next interstitial the twentieth, and its milestone has no
    // Value because no interstitial revenue was logged.
    Service<Engine::Clock>().Advance(86400);
    Show(AdType::VideoReward);
    Root().GetSaveGameManager()->SetInt("Analytics_Interstitial_Count", 19);
    Show(AdType::Interstitial);
    EXPECT_THAT(Take("Monetisation"),
                ElementsAre("Monetisation First=RV", "Monetisation First=FS", "Monetisation First=FS_x20"));
    // The milestone has to reach the attribution service as well as the analytics controllers.
    EXPECT_THAT(
        Platform::JournalOf("attribution"),
        Contains(testing::ResultOf([](const auto& line) { return line.dump(); }, HasSubstr("FS_x20"))));
}

TEST_F(TemplateAnalyticsTest, EventsKeepTheirVocabulary) {
    // The empty part is skipped and the numbering closes up, so B is 1 and not 2.
    Analytics().LogDesignEvent({"A", "", "B"});
    Analytics().LogProgressionStopGame(false, 7, 30, "");
    Analytics().LogRequestAccepted(Flow::Sink, std::nullopt);
    Analytics().LogExperiment("safe", "b2");
    // A value with a space is still logged as an event, but it is not attached to later ones:
    // Start_MiniGame below carries safe=b2 and nothing for odd.
    Analytics().LogExperiment("odd", "b 2");
    Analytics().LogStartMinigame(2, "");
    EXPECT_THAT(Take(),
                ElementsAre("Design 0=A 1=B", "Progression Status=Fail First=game Level=0007 Score=30",
                            "Design 0=RequestAccepted 1=Sink 2=unknown", "safe_b2", "odd_b 2",
                            "Start_MiniGame Time_In_Menu=2 safe=b2"));

    EXPECT_EQ(TemplateAnalyticsManager::GetNumericId(25000), "25k");
    // The fraction is cut off towards zero, where rounding down would give -8.
    EXPECT_EQ(TemplateAnalyticsManager::GetNumericId(-7.9), "-7");
    EXPECT_EQ(TemplateAnalyticsManager::GetDurationId(60), "60seconds");
    EXPECT_EQ(TemplateAnalyticsManager::GetDurationId(7200), "2hours");
}

TEST_F(TemplateAnalyticsTest, AResolvedLinksPassthroughCannotAddParameters) {
    // The & and # of the passthrough are escaped, so it stays one _p parameter, while = and the
    // existing %7B are left as they are. The second call is not a link and logs no event.
    StandIns().attribution.LinkResolved({"halvixlanes://slink/?a=1", "x&b=2#c%7B"});
    StandIns().attribution.LinkResolved({"not a link", "x"});
    EXPECT_THAT(Take("Deep_Link"),
                ElementsAre("Deep_Link URL=halvixlanes://slink/?a=1&_p=x%26b=2%23c%7B First=True"));
}

}  // namespace

}  // namespace Halvix::Template
