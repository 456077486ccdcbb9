#include "support/idle/IdleTest.h"
#include "engine/object/Clock.h"
#include "idle/IdleTypes.h"

namespace Halvix::Template {

IdleTest::IdleTest() {
    RegisterIdleTypes(Service<Engine::TypeRegistry>());
    Register<TestIdleInitialiser>();
}

void IdleTest::AddSheets(const std::string& name, const TestSheets& rows) {
    AddContent(name + "_rows.yaml", SheetsAsset(rows));
    AddContent(name + ".yaml", "components: [MetaDataStorageIdle: {asset: " + name + "_rows}]");
}

void IdleTest::Prepare() {
    Service<TestIdleOptionsSource>().options = &options;
    AddSheets("test_sheets", sheets);
    UseInitialiser("TestIdleInitialiser",
                   "embeddedData: {defaultMetaData: test_sheets, " + initialiserData + "}");
}

void IdleTest::Launch(Region region) {
    Prepare();
    TemplateTest::Launch(region);
}

void IdleTest::Boot() {
    Prepare();
    TemplateTest::Boot();
}

void IdleTest::Reboot(double secondsAway) {
    GetRuntime().Quit();
    Restart(secondsAway);
    Boot();
}

Ref<TestIdleGameManager> IdleTest::Game() {
    const auto initialiser = TemplateInitialiser();
    return initialiser ? initialiser->GetManager<TestIdleGameManager>() : nullptr;
}

void IdleTest::GoAway(double seconds) {
    GetRuntime().SetPaused(true);
    Service<Engine::Clock>().SetUtc(Service<Engine::Clock>().Utc() + seconds);
    GetRuntime().SetPaused(false);
}

void IdleTest::PassSeconds(double seconds) {
    Service<Engine::Clock>().Advance(seconds);
    RunFrames();
}

void IdleTest::WaitForVideo() {
    ASSERT_TRUE(RunUntil([] { return Game() && Game()->CanShowAdvert(AdType::VideoReward); }, 20));
    RunFrames();
}

void IdleTest::LoseVideos() {
    StandIns().adverts.replies.failing = true;
    StandIns().adverts.LoadVideo();
    RunFrames(5);
}

void IdleTest::FinishAdvert() {
    ASSERT_TRUE(RunUntil([] { return !StandIns().adverts.OpenCard().Empty(); }));
    RunSeconds(StandIns().adverts.videoSeconds + 0.1);
    if (StandIns().adverts.OpenCard()) CancelAdvert();  // An interstitial has closed by itself.
    ASSERT_TRUE(RunUntil([] { return !Game()->Busy(); }));
}

void IdleTest::CancelAdvert() {
    ASSERT_TRUE(RunUntil([] { return !StandIns().adverts.OpenCard().Empty(); }));
    StandIns().adverts.OpenCard()->Choose(Platform::Card::Choice::Decline);
    ASSERT_TRUE(RunUntil([] { return !Game()->Busy(); }));
}

void IdleTest::AnswerStore(Platform::Card::Choice choice) {
    ASSERT_TRUE(RunUntil([] { return !StandIns().store.OpenCard().Empty(); }));
    StandIns().store.OpenCard()->Choose(choice);
    RunFrames(10);
}

}  // namespace Halvix::Template
