/*
 * Drives an analytics manager and compares what comes out of it, in order, with what was logged.
 * One kind of output comes from a recording controller, which turns each call it gets into a line
 * of text; the other comes from the journals of the services behind the manager, read back as
 * JSON. The back end's replies are stalled before the scene starts, so a test decides when they
 * arrive. Both ways of taking output also consume it, so each expectation covers only what was
 * written since the one before.
 */
#include "services/analytics/AnalyticsManager.h"

#include "services/analytics/FirebaseAnalyticsController.h"
#include "services/analytics/FirebaseManager.h"
#include "support/services/ServicesTest.h"

namespace Halvix {
namespace {

using Platform::JournalOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;
using Text = const std::string&;

// Reached through Service, because the registry is given only the controller's type and the tests
// hold no pointer to the controller itself.
struct Recording {
    Lines lines;
    // Affects LogCustomEvent alone; while it is set, the controller's other calls are still
    // recorded.
    bool throwing = false;
};

// The overrides are private, so from outside they can be called only through IAnalyticsController.
class RecordingController : public IAnalyticsController {
    static void Note(Text line) { Service<Recording>().lines.push_back(line); }

    void SetupController(Ref<AnalyticsManager>, int timeout) override {
        Note("setup " + std::to_string(timeout));
    }
    void SetPlayerId(Text id) override { Note("player " + id); }
    void SetExperiment(Text experiment) override { Note("experiment " + experiment); }
    void SetSegment(Text segment) override { Note("segment " + segment); }
    void Activate() override { Note("on"); }
    void Deactivate() override { Note("off"); }
    void LogAdvertRevenue(const RevenueData&) override { Note("revenue"); }
    void LogAdvert(AdvertType, AdvertMode mode, Text provider, Text) override {
        // Keeps the mode and the provider and drops the last argument, so LogAdvertReward("here")
        // is recorded as "Reward ironsource", without "here".
        Note(EnumName(mode) + " " + provider);
    }
    void LogTransaction(const Platform::Product&, Text, bool) override { Note("transaction"); }
    void LogCustomEvent(Text name, const EventData& data) override {
        if (Service<Recording>().throwing) throw InvalidOperationError("A back end's mistake");
        // The number of entries shows whether the common parameters were added: an empty event is
        // recorded as "First 1" when it is logged with true, and as "Kept 0" when it is logged
        // with false.
        Note(name + " " + std::to_string(data.size()));
    }
};

// Makes two logging methods public for the tests and answers the base class's questions with fixed
// values, which come back in the recording as "setup 60" and "player p1".
class OpenAnalyticsManager : public AnalyticsManager {
public:
    using AnalyticsManager::LogCustomEvent;
    using AnalyticsManager::LogTransaction;

    double revenue = 0;

protected:
    int SessionTimeout() const override { return 60; }
    std::string GetPlayerId() override { return "p1"; }
    // Adds exactly one entry, on which the counts in the recorded lines depend.
    void AddCommonParameters(EventData& data) override { data.Add("Session", 3); }
    // Adds to the sum instead of replacing it, so revenue counted again at a flush would show as
    // 1.0 where 0.5 is expected.
    void AccumulateAdvertRevenue(AdvertType, Text, double amount) override { revenue += amount; }
};

class AnalyticsManagerTest : public ServicesTest {
protected:
    AnalyticsManagerTest() : ServicesTest(Storage::OnDisk) {
        Service<AnalyticsControllerRegistry>().Add<RecordingController>();
        // Has to come before StartScene, or a reply could reach the managers before a test has
        // logged anything.
        StandIns().backEnd.replies.Stall();
        StartScene<OpenAnalyticsManager, FirebaseCrashlyticsManager>();
        analytics = Get<OpenAnalyticsManager>();
    }

    // Runs two frames after resuming, so that the replies have been acted on by the time it
    // returns.
    void LetBackEndAnswer() {
        StandIns().backEnd.replies.Resume();
        RunFrames(2);
    }
    // Returns the lines and leaves an empty list behind, so a call whose result is ignored simply
    // discards what was recorded.
    static Lines TakeRecording() { return std::exchange(Service<Recording>().lines, {}); }
    /// The lines that a service has written since the last call, as the event and its data.
    Lines TakeJournal(Text service) {
        Lines lines;
        auto records = JournalOf(service);
        // The index is a reference into the map, so its final value is kept for the next call. A
        // service named for the first time starts at 0, because operator[] creates a zero entry.
        for (std::size_t& i = taken[service]; i < records.size(); ++i) {
            // Leaves the expected lines with the event's own data. Only the local copy of the
            // records is changed, so a later JournalOf still shows the user.
            records[i]["data"].erase("user");
            lines.push_back(records[i]["event"].get<std::string>() + " " + records[i]["data"].dump());
        }
        return lines;
    }

    Ref<OpenAnalyticsManager> analytics;
    std::map<std::string, std::size_t> taken;
};

TEST_F(AnalyticsManagerTest, HoldsRecordsBackUntilActivatedAndFlushesThemByKind) {
    analytics->Deactivate();
    analytics->LogAdvertRevenue({AdvertType::Banner, "x", "USD", 0.5});
    analytics->LogAdvertReward("here");
    analytics->LogTransaction({}, "", false);
    analytics->LogCustomEvent("First", {}, true);
    // An empty experiment is not passed on: no "experiment" line appears after the activation
    // below.
    analytics->SetExperiment("");
    analytics->SetSegment("payer");
    analytics->RegisterActivatedAction([] { Service<Recording>().lines.push_back("action"); });
    // An action that is removed before the activation must not run; if it did, ADD_FAILURE would
    // fail the test.
    analytics->UnegisterActivatedAction(analytics->RegisterActivatedAction([] { ADD_FAILURE(); }));
    // Not even the setup reaches the controller before the first activation, while advert revenue
    // is added up at once, as the next check shows.
    EXPECT_THAT(TakeRecording(), IsEmpty());
    EXPECT_EQ(analytics->revenue, 0.5);

    analytics->Activate();
    analytics->Activate();
    // The waiting records leave by kind and not in the order of logging: revenue was logged first
    // and comes out last, while the custom event, logged last, comes out first. Registered actions
    // run after all of them. The second Activate adds no line.
    EXPECT_THAT(TakeRecording(), ElementsAre("setup 60", "player p1", "on", "segment payer", "First 1",
                                             "transaction", "Reward ironsource", "revenue", "action"));
    EXPECT_EQ(analytics->revenue, 0.5);

    // Setup and player belong to the first activation only. This round records "off", then the
    // changed experiment ahead of "on", then the advert that failed in between.
    analytics->Deactivate();
    analytics->LogAdvertFailed(AdvertType::Banner, "");
    analytics->SetExperiment("b");
    analytics->Activate();
    EXPECT_THAT(TakeRecording(), ElementsAre("off", "experiment b", "on", "Failure ironsource"));
}

TEST_F(AnalyticsManagerTest, AControllersExceptionLeavesTheRecordsWaiting) {
    analytics->LogCustomEvent("Kept", {}, false);
    Service<Recording>().throwing = true;
    EXPECT_THROW(analytics->Activate(), InvalidOperationError);
    Service<Recording>().throwing = false;
    // Discards what the failed activation recorded before the exception ended it.
    TakeRecording();
    analytics->Activate();
    // The event is still waiting and goes out at the next activation. Setup and player are not
    // repeated, although the activation that sent them ended in an exception.
    EXPECT_THAT(TakeRecording(), ElementsAre("on", "Kept 0"));
}

TEST_F(AnalyticsManagerTest, TheBackEndBuffersUntilItsSdkAnswers) {
    analytics->SetExperiment("e");
    analytics->Activate();
    RevenueData revenue(AdvertType::Banner, "platform", "USD", 0.25);
    revenue.networkName = "network";
    revenue.type = "unit";
    revenue.adUnitName = "instance";
    analytics->LogAdvertRevenue(revenue);
    // Covers the rewriting of names and values: "level up!" becomes "level_up_", "3rd" becomes
    // "x_3rd", "_tmp" becomes "x_tmp", and true becomes the text "True".
    analytics->LogCustomEvent("level up!", {{"3rd", 1}, {"_tmp", "text"}, {"On", true}, {"Half", 0.5f}},
                              false);
    // Sent twice: once under the value of First, as "gems" with Value as the text "5", and once
    // under its own name with the values unchanged.
    analytics->LogCustomEvent("Monetisation", {{"First", "gems"}, {"Second", "pack1"}, {"Value", 5.0f}},
                              false);
    EXPECT_THAT(JournalOf("backEnd"), IsEmpty());

    LetBackEndAnswer();
    // The fields change names on the way: networkName arrives as ad_source, type as ad_unit_name
    // and adUnitName as ad_format. The impression is written a second time with "hx_" before its
    // name, and both come after the custom events although the revenue was logged first.
    const std::string impression =
        R"(ad_impression {"ad_platform":"platform","ad_source":"network","ad_unit_name":"unit",)"
        R"("ad_format":"instance","currency":"USD","value":0.25})";
    EXPECT_THAT(TakeJournal("backEnd"),
                ElementsAre(R"(level_up_ {"x_3rd":1,"x_tmp":"text","On":"True","Half":0.5})",
                            R"(gems {"Data":"pack1","Value":"5"})",
                            R"(Monetisation {"First":"gems","Second":"pack1","Value":5.0})", impression,
                            "hx_" + impression));
    // Reads the journal afresh, since TakeJournal has removed the user from its own copy.
    EXPECT_EQ(JournalOf("backEnd")[0]["data"]["user"].dump(), R"({"experiment":"e","id":"p1"})");

    analytics->Deactivate();
    EXPECT_FALSE(StandIns().backEnd.Collecting());
    EXPECT_FALSE(StandIns().gameplayAnalytics.Collecting());
}

TEST_F(AnalyticsManagerTest, AnUnavailableBackEndGetsNothing) {
    Get<FirebaseCrashlyticsManager>()->Enable(true);
    analytics->Activate();
    analytics->LogCustomEvent("Before", {}, false);
    // Set while the reply is still stalled, so the answer that LetBackEndAnswer releases is a
    // failure. The event buffered before it and the one logged after it are both dropped.
    StandIns().backEnd.replies.failing = true;
    LetBackEndAnswer();
    analytics->LogCustomEvent("After", {}, false);
    EXPECT_THAT(JournalOf("backEnd"), IsEmpty());
    EXPECT_THAT(JournalOf("crashReporter"), IsEmpty());
}

TEST_F(AnalyticsManagerTest, CrashReportingIsOffUntilEnabled) {
    EXPECT_FALSE(StandIns().crashReporter.Collecting());
    // Enabled before the reply has come; the journal is checked once it has been answered.
    Get<FirebaseCrashlyticsManager>()->Enable(true);
    LetBackEndAnswer();
    EXPECT_THAT(TakeJournal("crashReporter"),
                ElementsAre(R"(log {"line":"FirebaseCrashlyticsManager: Activated"})"));
}

TEST_F(AnalyticsManagerTest, MapsTheStructuredEventsForGameplayAnalytics) {
    // Takes an EventValue so that the type of the amount can vary: the float 2.0f is accepted,
    // while the double 2.0 gets the whole event dropped.
    const auto resource = [](EventValue amount) {
        return EventData{
            {"FlowType", "Sink"}, {"Currency", "c"}, {"Amount", amount}, {"ItemType", "t"}, {"ItemID", "i"}};
    };
    // An empty expected list means that the event is dropped. Progression collects First, Second
    // and Third up to the first gap, so "a" and "c" without a Second give ["a"], and a First that
    // is not text drops the event. The status is matched with its case, so "start" becomes
    // "Undefined", and so is the event's name, so "design" gives nothing.
    const struct {
        const char* name;
        EventData data;
        Lines expected;
    } cases[] = {
        {"Progression",
         {{"First", "a"}, {"Third", "c"}, {"Status", "start"}},
         {R"(progression {"status":"Undefined","parts":["a"]})"}},
        {"Progression",
         {{"Status", "Fail"}, {"First", "a"}, {"Second", "b"}, {"Third", "c"}, {"Score", 7}},
         {R"(progression {"status":"Fail","parts":["a","b","c"],"score":7})"}},
        {"Progression", {{"First", 1}}, {}},
        {"Resource",
         resource(2.0f),
         {R"(resource {"flow":"Sink","currency":"c","amount":2.0,"itemType":"t","itemId":"i"})"}},
        {"Resource", resource(2.0), {}},
        {"Resource",
         [&] {
             auto data = resource(2.0f);
             // A currency that is not text drops the event, even with an amount that would be
             // accepted.
             data["Currency"] = true;
             return data;
         }(),
         {}},
        {"Progression", {{"First", false}}, {}},
        {"Design",
         {{"0", "a"}, {"1", 5}, {"2", true}, {"3", "b"}, {"5", "c"}, {"Value", 1.5f}},
         {R"(design {"id":"a::b","value":1.5})"}},
        {"Design", {{"Value", 1.5f}}, {}},
        {"Debug", {{"Value", 2.5}}, {R"(error {"severity":"Debug","message":"2.5"})"}},
        {"Monetisation",
         {{"First", "gems"}, {"Currency", "USD"}, {"Value", 5}},
         {R"(design {"id":"Monetisation:gems:USD"})"}},
        {"design", {{"0", "a"}}, {}},
    };
    analytics->Activate();
    for (const auto& [name, data, expected] : cases) {
        analytics->LogCustomEvent(name, data, false);
        // Each case sees only its own lines, because TakeJournal starts where the previous case
        // stopped.
        EXPECT_EQ(TakeJournal("gameplay"), expected) << name;
    }
    analytics->LogAdvertClicked(AdvertType::VideoReward, "p");
    EXPECT_THAT(
        TakeJournal("gameplay"),
        ElementsAre(
            R"(advert {"action":"Clicked","kind":"RewardedVideo","sdk":"ironsource","placement":"p"})"));
}

TEST_F(AnalyticsManagerTest, ReportsAPurchaseExactlyEvenWithAnUnreadableReceipt) {
    analytics->Activate();
    Platform::Product product;
    product.definition.id = "gems";
    product.metadata.price = Platform::Price::Parse("19.99");
    // Only the first receipt holds a signature. The others are an empty object, text that does not
    // parse and nothing at all, and the purchase must be reported for each of them.
    for (const std::string receipt : {R"({"signature":"s"})", "{}", "not JSON", ""}) {
        product.receipt = receipt;
        analytics->LogTransaction(product, "", false);
        const auto records = JournalOf("gameplay");
        // A purchase ends with two records: the business one, then one with the product's id. The
        // price 19.99 has to arrive as exactly 1999 hundredths, with nothing lost to rounding.
        const auto& business = records[records.size() - 2]["data"];
        EXPECT_EQ(business["amount"], 1999);
        EXPECT_EQ(business["signed"], receipt.find("signature") != std::string::npos) << receipt;
        EXPECT_EQ(records.back()["data"]["id"], "gems");
    }
}

}  // namespace
}  // namespace Halvix
