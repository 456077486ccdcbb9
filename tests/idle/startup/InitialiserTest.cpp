/*
 * Checks which experiment the idle game starts with, what that choice changes, and when analytics
 * segments and cross-promotion videos appear. The tests prepare saved keys, `initialiserData` and
 * the remote configuration first and then call Boot or Reboot, because the game takes these in as
 * it starts. Results are read back through Game() and Saved(). `initialiserData` is one string
 * that tests extend with further settings, so a change to it needs a Reboot before it shows.
 */
#include "idle/IdleTemplateHalvixIoManager.h"
#include "idle/startup/IdleTemplateExperimentManager.h"
#include "services/device/Locale.h"
#include "support/idle/EconomyTest.h"
#include "template/analytics/TemplateAnalyticsManager.h"

namespace Halvix::Template {
namespace {

using testing::ElementsAre;

constexpr const char* ExperimentKey = "TemplateInitialiser_Experiment";

// The registry is given the recorder as a type and the test holds no instance of it, so reports go
// to this shared service, where the test can read them.
struct Segments {
    std::vector<std::string> reported;
};

class SegmentRecorder : public IAnalyticsController {
public:
    void SetSegment(const std::string& segment) override { Service<Segments>().reported.push_back(segment); }

    void SetupController(Ref<AnalyticsManager>, int) override {}
    void SetPlayerId(const std::string&) override {}
    void SetExperiment(const std::string&) override {}
    void Activate() override {}
    void Deactivate() override {}
    void LogAdvertRevenue(const RevenueData&) override {}
    void LogAdvert(AdvertType, AdvertMode, const std::string&, const std::string&) override {}
    void LogTransaction(const Platform::Product&, const std::string&, bool) override {}
    void LogCustomEvent(const std::string&, const EventData&) override {}
};

class IdleInitialiserTest : public EconomyTest {
protected:
    /// Cheap has sheets of its own, and Generous is known only by its old number.
    IdleInitialiserTest() {
        // A copy with only the product sheet replaced, so that a first product cost of 1 tells
        // these sheets from the default ones, which give 10.
        TestSheets cheap = sheets;
        cheap["Product"] = {"{cost: 1, value: 5}"};
        AddSheets("cheap_sheets", cheap);
        // Gone matches no known experiment and drops out of the list, while legacyMode 1 is
        // resolved to Generous.
        initialiserData =
            "experimentList: [{modeString: Cheap, metaDataStorage: cheap_sheets}, {modeString: Gone}, "
            "{legacyMode: 1}]";
    }

    static std::vector<std::string> ExperimentNames() {
        std::vector<std::string> names;
        for (const auto& experiment : Game()->IdleInitialiser()->ExperimentList())
            names.push_back(experiment.ModeName());
        return names;
    }

    // Tallies repeated draws by name. A name that was not drawn has no entry, and reading it with
    // operator[] gives 0.
    static std::map<std::string, int> Draw(int players) {
        std::map<std::string, int> counts;
        for (int player = 0; player < players; ++player)
            ++counts[Game()->IdleInitialiser()->SelectExperiment().ModeName()];
        return counts;
    }
};

TEST_F(IdleInitialiserTest, TheStoredExperimentDecidesTheSheetsUntilItIsSwitchedOff) {
    Saved().SetString(ExperimentKey, "Cheap");
    Boot();
    EXPECT_THAT(ExperimentNames(), ElementsAre("Control 1", "Control 2", "Cheap", "Generous"));
    EXPECT_EQ(Game()->GetUpgradeCost(IdleUpgrade::Product, 0, 0), 1);
    EXPECT_EQ(Game()->IdleInitialiser()->VersionText(), "v1.0.0.1.9E15F8");
    EXPECT_THAT(Game()->DebugInfoText(),
                testing::AllOf(testing::StartsWith("Cheap/"), testing::EndsWith(".9E15F8")));

    // The version text ended in 9E15F8 while Cheap ran, and the noex_ key with that same ending
    // takes Cheap out of the list. The cost returns to 10, yet the saved name stays Cheap.
    SetRemoteConfiguration(R"({"noex_9E15F8": "true", "unlks_blktme": "5"})");
    Saved().DeleteKey("BaseTemplateInitialiser_Launched");  // Only a first session waits for the file.
    Reboot();
    EXPECT_THAT(ExperimentNames(), ElementsAre("Control 1", "Control 2", "Generous"));
    EXPECT_EQ(Game()->GetUpgradeCost(IdleUpgrade::Product, 0, 0), 10);
    EXPECT_EQ(Game()->IdleInitialiser()->VersionText(), "v1.0.0.1");
    EXPECT_EQ(Saved().GetString(ExperimentKey), "Cheap");
    EXPECT_EQ(Game()->IdleExperimentManager()->UnlocksBlockTime()->Value(), 5);
}

TEST_F(IdleInitialiserTest, EachArmAfterTheFirstGetsItsShareOfEnglishSpeakers) {
    Boot();
    EXPECT_EQ(Saved().GetString(ExperimentKey), Game()->IdleInitialiser()->CurrentExperiment().ModeName());
    // The three later arms are expected to get 5% each, so 10,000 draws give about 500. The
    // standard deviation is near 22, and a margin of 70 allows a little over three of them.
    auto counts = Draw(10'000);
    for (const char* name : {"Control 2", "Cheap", "Generous"}) EXPECT_NEAR(counts[name], 500, 70) << name;

    initialiserData += ", individualPercentage: 50";
    Reboot();
    // At 50 the three later arms take up everything: 3000 draws split three ways give about 1000
    // each and leave Control 1 none.
    counts = Draw(3000);
    EXPECT_EQ(counts["Control 1"], 0);
    EXPECT_NEAR(counts["Generous"], 1000, 100);

    // The language counts at the moment of the draw, so no Reboot is needed here.
    Locale::SetLanguage("fr");
    EXPECT_EQ(Draw(50)["Control 1"], 50);
}

TEST_F(IdleInitialiserTest, AForcedExperimentPinsOnlyNewPlayers) {
    const std::string unforced = initialiserData + ", operationMode: IosOnly";
    initialiserData = unforced + ", forceExperimentOnNewPlayers: true, modeToForce: Generous";
    // The Launched key marks a returning player, so the forced mode passes this one by.
    Saved().SetInt("BaseTemplateInitialiser_Launched", 1);
    Saved().SetString(ExperimentKey, "Cheap");
    Boot();
    EXPECT_EQ(Game()->ExperimentMode(), std::nullopt) << "The experiment does not run on this platform";

    Saved().DeleteKey("BaseTemplateInitialiser_Launched");
    Reboot();
    // The setting that forced Generous is gone by this start, so the result must come from what
    // the previous start stored. It also outranks the saved Cheap.
    initialiserData = unforced;
    Reboot();
    EXPECT_EQ(Game()->ExperimentMode(), static_cast<int>(TestExperimentMode::Generous));
}

TEST_F(IdleInitialiserTest, ADebugExperimentIsKeptButNeverChosen) {
    initialiserData += ", operationMode: IosOnly, useDebugExperiment: true, debugExperimentMode: Cheap";
    Boot();
    IdleTemplateInitialiser& initialiser = *Game()->IdleInitialiser();
    initialiser.SetDebugExperiment(static_cast<int>(TestExperimentMode::Generous));
    EXPECT_EQ(Saved().GetString("TemplateInitialiser_DebugExperiment"), "Generous");
    EXPECT_EQ(initialiser.DebugExperiment(), 1);
    EXPECT_EQ(initialiser.CurrentExperiment().ModeName(), "Control 1");

    // Clearing removes the stored number, hence -1, while the name falls back to
    // debugExperimentMode from the data.
    initialiser.ClearDebugExperiment();
    EXPECT_EQ(initialiser.DebugExperiment(), -1);
    EXPECT_EQ(initialiser.DebugExperimentName(), "Cheap");
}

TEST_F(IdleInitialiserTest, TheSegmentIsReportedAtTheFirstReturnAndThenOnlyWhenItChanges) {
    Service<AnalyticsControllerRegistry>().Add<SegmentRecorder>();
    Launch(Region::Ccpa);
    ASSERT_TRUE(RunUntil([] { return Started(); }, 20));
    // The last absence is nearly 28 hours, long enough to turn the segment from t1_new to default.
    for (const double seconds : {1, 1, 100'000}) GoAway(seconds);
    EXPECT_THAT(Service<Segments>().reported, ElementsAre("t1_new", "t1_new", "default"));
}

using CrossPromotionTest = EconomyTest;

TEST_F(CrossPromotionTest, AVideoShowsForItsDurationAndOnlyWhileOnline) {
    Saved().SetString(
        "HalvixIoManager_StoredVideoList",
        R"([{"creative": 7, "url": "http://127.0.0.1:9/7.mp4", "store_link": "https://store.example/7", )"
        R"("android_bundle_id": "com.halvix.other", "to_app": "OTHER"}])");
    StandIns().device.internetReachable = false;
    Boot();
    const auto server = Game()->IdleIoManager();
    server->CrossPromotionIsAvailable.Clear();  // The HUD would fetch the video.
    PassSeconds(200);
    EXPECT_FALSE(server->CurrentVideo());

    StandIns().device.internetReachable = true;
    RunFrames();
    // The two waits add up to 60 seconds and bracket the end of the video: it still shows at 58.5
    // and is gone at 60.
    PassSeconds(58.5);
    EXPECT_TRUE(server->CurrentVideo());
    PassSeconds(1.5);
    EXPECT_FALSE(server->CurrentVideo());

    EXPECT_EQ(Saved().GetInt("HalvixIoManager_Index"), 1);
    GoAway(100);
    EXPECT_EQ(Saved().GetInt("HalvixIoManager_Index"), 0) << "Coming back starts a new session";
    EXPECT_FALSE(server->CurrentVideo());
}

}  // namespace
}  // namespace Halvix::Template
