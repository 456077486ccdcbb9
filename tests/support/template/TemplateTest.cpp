#include "support/template/TemplateTest.h"

#include <fmt/format.h>

#include <fstream>

#include "core/CoreTypes.h"
#include "data/DataTypes.h"
#include "engine/object/Clock.h"
#include "engine/text/widgets/TextGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Screen.h"
#include "support/engine/Gestures.h"
#include "template/TemplateTypes.h"
#include "template/managers/BasicTemplateGameManager.h"
#include "ui/binding/UiBindingTypes.h"
#include "ui/manager/UiManagerTypes.h"
#include "ui/populators/UiPopulatorTypes.h"

namespace Halvix::Template {

namespace {

// Searches depth first, parents before children. An inactive object hides its whole branch.
Ref<SceneObject> FindShown(const Ref<SceneObject>& object, const std::string& above,
                           const std::string& pathEnd) {
    if (!object || !object->ActiveSelf()) return nullptr;
    const std::string path = above + "/" + object->Name();
    // The slash makes whole names match: "Content/Accept" finds "/Consent/Welcome/Content/Accept",
    // but not "/Consent/MyContent/Accept".
    if (path.ends_with("/" + pathEnd)) return object;
    for (const Ref<Transform>& child : object->GetTransform()->Children()) {
        if (auto found = FindShown(child->GetSceneObject(), path, pathEnd)) return found;
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> AllRoots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& scene : Service<Engine::Scenes>().Loaded()) {
        for (const Ref<SceneObject>& root : scene->Roots()) roots.push_back(root);
    }
    return roots;
}

}  // namespace

// The journal and the reboots need a data folder, so storage is on disk.
TemplateTest::TemplateTest() : PlatformTest(Storage::OnDisk) {
    auto& types = Service<Engine::TypeRegistry>();
    RegisterCoreTypes(types);
    RegisterDataTypes(types);
    RegisterUiBindingTypes(types);
    RegisterUiManagerTypes(types);
    RegisterUiPopulatorTypes(types);
    RegisterTemplateTypes(types);
    AddContent("scenes/TestAssets.yaml", "objects: [{name: World}]");
    UseInitialiser("StandaloneTemplateInitialiser");
}

void TemplateTest::UseInitialiser(const std::string& className, const std::string& fields) {
    // Doubled braces come out as single ones. The fields "a: 1" end up as the last entries of the
    // initialiser's mapping, and with none the comma left at the end is still valid YAML.
    AddContent("scenes/TestGame.yaml", fmt::format(R"(
        objects:
          - name: Initialiser
            components:
              - {}: {{assetSceneName: TestAssets, templateMetaData: metadata_template, {}}}
        )",
                                                   className, fields));
}

void TemplateTest::SetRemoteConfiguration(const std::string& json) {
    // This overwrites the whole file, so a second call replaces the first object and merges
    // nothing.
    std::ofstream(StandIns().remoteConfiguration.Path()) << json;
}

void TemplateTest::Launch(Region region) {
    Service<Engine::Screen>().SetSize(540, 960);
    // The region is chosen through the device's country, so the game works out for itself which
    // law applies.
    StandIns().device.country = region == Region::Gdpr ? "DE" : region == Region::Ccpa ? "US" : "NZ";
    Service<Engine::Scenes>().Load(firstScene);
}

bool TemplateTest::Started() {
    const Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    // Activation alone is not enough, as the splash may still cover the screen.
    return initialiser && initialiser->Activated() && !initialiser->GetLogoSplash();
}

void TemplateTest::Boot(Region region) {
    const std::string accept = "Consent/Welcome/Content/Accept";
    Launch(region);
    // Consent may have been given in an earlier run, so this waits for whichever comes first, the
    // panel or the end of the start-up.
    ASSERT_TRUE(RunUntil([&] { return Started() || Shown(accept); }, 20));
    if (!Started()) Touch(accept);
    ASSERT_TRUE(RunUntil([] { return Started(); }, 20));
}

void TemplateTest::Reboot(double secondsAway, Region region) {
    // The old game must quit before the restart, so that it ends as a closed application does.
    GetRuntime().Quit();
    Restart(secondsAway);
    Boot(region);
}

Ref<BaseTemplateInitialiser> TemplateTest::TemplateInitialiser() {
    for (const Ref<SceneObject>& root : AllRoots()) {
        if (auto initialiser = root->GetComponent<BaseTemplateInitialiser>()) return initialiser;
    }
    return nullptr;
}

Ref<SceneObject> TemplateTest::Shown(const std::string& pathEnd) {
    for (const Ref<SceneObject>& root : AllRoots()) {
        if (auto found = FindShown(root, "", pathEnd)) return found;
    }
    return nullptr;
}

std::string TemplateTest::TextOf(const std::string& pathEnd) {
    return Shown(pathEnd)->GetComponent<Engine::TextGraphic>()->Text();
}

void TemplateTest::Touch(const std::string& pathEnd) {
    ASSERT_TRUE(RunUntil([&] { return !Shown(pathEnd).Empty(); })) << pathEnd << " never showed";
    RunSeconds(0.5);
    const auto corners = Shown(pathEnd)->GetComponent<Engine::RectTransform>()->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so (100, 200) and (300, 260) give a touch at (200,
    // 230).
    Engine::Gestures::Tap((corners[0].XY() + corners[2].XY()) / 2);
}

std::string TemplateTest::AnalyticsJournal() {
    // If there is no journal yet, the result is an empty string.
    std::ifstream journal(StandIns().journal.Path());
    return {std::istreambuf_iterator<char>(journal), {}};
}

Ref<BasicTemplateGameManager> TemplateTest::BasicGame() {
    const auto initialiser = TemplateInitialiser();
    return initialiser ? initialiser->BaseGameManager().As<BasicTemplateGameManager>() : nullptr;
}

void TemplateTest::GoAway(double seconds) {
    GetRuntime().SetPaused(true);
    // Only the wall clock moves, and only while the game is paused, so the game sees an absence
    // and not one long frame.
    Service<Engine::Clock>().SetUtc(Service<Engine::Clock>().Utc() + seconds);
    GetRuntime().SetPaused(false);
}

void TemplateTest::PassSeconds(double seconds) {
    Service<Engine::Clock>().Advance(seconds);
    RunFrames();
}

void TemplateTest::WaitForVideo() {
    // The game is looked up at each poll, since it may not exist when the wait begins.
    ASSERT_TRUE(RunUntil([] { return BasicGame() && BasicGame()->CanShowAdvert(AdType::VideoReward); }, 20));
    RunFrames();
}

void TemplateTest::LoseVideos() {
    StandIns().adverts.replies.failing = true;
    // Failing replies affect only what is requested from now on, so a new request is made to bring
    // the failure about.
    StandIns().adverts.LoadVideo();
    RunFrames(5);
}

void TemplateTest::FinishAdvert() {
    ASSERT_TRUE(RunUntil([] { return !StandIns().adverts.OpenCard().Empty(); }));
    // The extra tenth of a second takes the advert safely past its end.
    RunSeconds(StandIns().adverts.videoSeconds + 0.1);
    // A card that is still open has played in full, so declining it now only closes it.
    if (StandIns().adverts.OpenCard()) CancelAdvert();  // An interstitial has closed by itself.
    ASSERT_TRUE(RunUntil([] { return !BasicGame()->Busy(); }));
}

void TemplateTest::CancelAdvert() {
    ASSERT_TRUE(RunUntil([] { return !StandIns().adverts.OpenCard().Empty(); }));
    // This answers the card directly, without a touch on the screen.
    StandIns().adverts.OpenCard()->Choose(Platform::Card::Choice::Decline);
    ASSERT_TRUE(RunUntil([] { return !BasicGame()->Busy(); }));
}

void TemplateTest::AnswerStore(Platform::Card::Choice choice) {
    ASSERT_TRUE(RunUntil([] { return !StandIns().store.OpenCard().Empty(); }));
    StandIns().store.OpenCard()->Choose(choice);
    // These frames give the answer time to pass from the store to the game.
    RunFrames(10);
}

}  // namespace Halvix::Template
