/*
 * Checks what the player sees before the game runs: the splash texts, the choice of platform
 * artwork and the tracking request. The splash tests spawn their objects from inline YAML and look
 * at which children are shown. The tracking test boots the whole game first, because the request
 * needs the advert manager.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "support/engine/Pictures.h"
#include "support/template/MinimalGameTest.h"
#include "template/adverts/TemplateAdvertManager.h"
#include "template/startup/LogoSplash.h"
#include "template/startup/TrackingRequest.h"

namespace Halvix::Template {
namespace {

using SplashTest = MinimalGameTest;

// Language codes match without regard to case and the first match wins, so "PT" beats the later
// "pt". The error has no Portuguese entry, and its label therefore keeps the text "Sorry" it was
// spawned with.
TEST_F(SplashTest, TakesTheFirstTranslationIntoThePlayersLanguage) {
    StandIns().device.language = "pt";
    const auto splash = Spawn(R"(
        components:
          - LogoSplash:
              loadingText: Loading
              loadingTextLocalisation: [[fr, Chargement], [PT, A carregar], [pt, Carregando]]
              bootError: Error
              bootErrorText: Error
              bootErrorLocalisation: [[fr, Erreur]]
        children:
          - {name: Loading, components: [PlainText: {text: Loading}]}
          - {name: Error, components: [PlainText: {text: Sorry}]}
        )");
    EXPECT_EQ(TextOf("Loading"), "A carregar");
    EXPECT_FALSE(Shown("Error"));
    splash->GetComponent<LogoSplash>()->BootError({});
    EXPECT_EQ(TextOf("Error"), "Sorry");
}

TEST_F(SplashTest, KeepsTheArtworkOfThePlatformOrElseTheDefault) {
    // The link list names iOS and the platform of the round. Android matches and shows Own;
    // Windows does not, so Default appears.
    for (const std::string platform : {"Android", "Windows"}) {
        const auto splash = Spawn(R"(
        children: [{name: Apple}, {name: Own}, {name: Default}]
        components:
          - PlatformSplashSelector:
              defaultSplashObject: Default
              platformSplashObjectLinks: [[iOS, Apple], [)" +
                                  platform + ", Own]]");
        EXPECT_FALSE(Shown("Apple"));
        EXPECT_EQ(!!Shown("Own"), platform == "Android");
        EXPECT_EQ(!!Shown("Default"), platform != "Android");
        // The next round uses the same object names, so this splash is hidden before they are
        // looked up again.
        splash->SetActive(false);
    }
}

TEST_F(SplashTest, TheTrackingRequestFadesInAndOutAndNoHitchSkipsIt) {
    Boot();
    const auto request =
        Clone(Service<Engine::Resources>().Load<TrackingRequest>("Tracking/prefab_trackingrequest"));
    const auto group = request->GetComponent<Engine::CanvasGroup>();
    int completions = 0;
    request->Initialise(Root().GetAdvertManager());
    request->Activate([&] { ++completions; });

    const float before = group->Alpha();
    // One frame of half a second must not move the fade, or a slow load would swallow it.
    RunFrames(1, 0.5);
    EXPECT_EQ(group->Alpha(), before);
    ASSERT_TRUE(RunUntil([&] { return group->Alpha() == 1; }));
    Engine::SavePicture("template_tracking");
    EXPECT_EQ(completions, 0);
    // The reference turns false once the request is destroyed. By then it has faded back to 0 and
    // called the completion exactly once.
    ASSERT_TRUE(RunUntil([&] { return !request; }));
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Halvix::Template
