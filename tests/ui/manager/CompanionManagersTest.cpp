#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/widgets/Button.h"
#include "support/engine/Pictures.h"
#include "support/ui/manager/PanelTest.h"
#include "ui/binding/layout/LayoutNodes.h"
#include "ui/binding/presentation/UiDataStorageNodeAnimate.h"
#include "ui/manager/loading/LoadingScreenManager.h"
#include "ui/manager/rendering/UiRenderTextureManager.h"
#include "ui/manager/sound/ButtonSoundTrigger.h"
#include "ui/manager/sound/UiSoundManager.h"

namespace Halvix {

namespace {

using Engine::Scenes;
using testing::ElementsAre;

class SoundGiver : public Manager, public IUiManager {
    Ref<UiSoundManager> SoundManager() const override {
        return GetInitialiser()->GetManager<UiSoundManager>();
    }
};

class UiSoundTest : public PanelTest {
protected:
    UiSoundTest() {
        StartScene<TestUiManager, UiSoundManager, SoundGiver>();
        sounds = Get<UiSoundManager>();
    }
    std::vector<Ref<Engine::AudioSource>> Sources() const {
        return sounds->GetComponents<Engine::AudioSource>();
    }

    Ref<UiSoundManager> sounds;
};

TEST_F(UiSoundTest, EachShippedSoundIsShortAndNoneIsSilent) {
    std::vector<std::string> triggered;
    ui->SoundHasTriggered.Add([&](ButtonSound sound, const std::string& identifier) {
        triggered.push_back(EnumName(sound) + identifier);
    });
    for (const ButtonSound sound : Engine::EnumValues<ButtonSound>()) ui->TriggerSound(sound, "!");
    EXPECT_THAT(triggered, ElementsAre("Click!", "Tap!", "Open!", "Close!"));
    EXPECT_EQ(Sources().size(), 4u);
    RunSeconds(0.4);
    for (const auto& source : Sources()) EXPECT_FALSE(source->IsPlaying());
}

TEST_F(UiSoundTest, AnEndedSoundGivesUpItsSource) {
    sounds->SetVolume(0.5f);
    const auto first = sounds->Play(ButtonSound::Click);
    RunSeconds(1);
    const auto second = sounds->Play(ButtonSound::Click, 0.5f);
    first->Stop();
    EXPECT_TRUE(second->Playing());
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_EQ(Sources()[0]->Volume(), 0.25f);
    sounds->SetVolume(1);
    EXPECT_EQ(Sources()[0]->Volume(), 0.5f);

    sounds->SetEnabled(false);
    EXPECT_FALSE(sounds->Play(ButtonSound::Click)->Playing());
    sounds->StopAll();
    EXPECT_FALSE(second->Playing());
}

TEST_F(UiSoundTest, ItsOwnListenerGivesWayToAScenesAndAPlainButtonCanSound) {
    sounds->Play(ButtonSound::Tap)->Stop();
    EXPECT_TRUE(sounds->GetComponent<Engine::AudioListener>());
    LoadPanel("", "- {name: Buy, components: [AudioListener, Button, ButtonSoundTrigger: {button: .}]}");
    ComponentOf<Engine::Button>("Buy")->Clicked();
    EXPECT_TRUE(Sources().at(0)->IsPlaying());
    EXPECT_FALSE(sounds->GetComponent<Engine::AudioListener>());
}

class Curtains : public LoadingScreenManager {
    std::string LoadingScreenSceneName() const override { return "curtain"; }
    Ref<UiManager> AcquireUiManager() override { return GetInitialiser()->AcquireManager<TestUiManager>(); }
};

class LoadingScreenTest : public PanelTest {
protected:
    using Flags = LoadingScreen::DisplayFlags;

    LoadingScreenTest() {
        AddPanel("curtain", R"(
          schema: {UiDataPanelLoadingScreen: {mainLoadingTransition: slide, canvas: canvas}}
          slide: {UiDataStorageNodeAnimate: {}}
          canvas: {UiDataStorageNodeCanvas: {}})");
    }
    LoadingScreen::Callback Note(const std::string& step) {
        return
            [this, step](const Ref<LoadingScreen>& screen) { steps.push_back(screen ? step : "no screen"); };
    }

    std::vector<std::string> steps;
};

TEST_F(LoadingScreenTest, ItReportsEachEndOfItsTransitionOnce) {
    StartScene<Curtains>();
    const auto curtains = Get<Curtains>();
    ui->Listen<NotificationLoadingScreenStart>(ui, [&] { steps.push_back("start"); });
    ui->Listen<NotificationOnLoadingScreenFullyVisible>(ui, [&] { steps.push_back("visible"); });
    ui->Listen<NotificationOnLoadingScreenFullyHidden>(ui, [&] { steps.push_back("hidden"); });
    curtains->Initialise(false);
    EXPECT_THROW_SAYING(curtains->Initialise(false), InvalidOperationError,
                        "Loading screen is already loaded/loading");
    ASSERT_TRUE(RunUntil([&] { return curtains->Ready(); }));
    panel = ui->GetPanelByName("curtain");
    Node<UiDataStorageNodeAnimate>("slide")->SetAnimationTimeValues(0.2f);
    const auto canvas = Node<UiDataStorageNodeCanvas>("canvas");

    curtains->Display(Flags::None, Note("shown"));
    EXPECT_FALSE(canvas->disabled.Value());
    RunSeconds(0.5);
    StartScene<Curtains>();
    curtains->Hide(Note("gone"));
    RunSeconds(0.5);
    EXPECT_TRUE(canvas->disabled.Value());
    curtains->Hide(Note("gone"));
    EXPECT_THAT(std::exchange(steps, {}),
                ElementsAre("start", "shown", "visible", "gone", "hidden", "no screen"));

    curtains->Display(Flags::Instant | Flags::DisposeWhenHidden);
    EXPECT_EQ(Node<UiDataStorageNodeAnimate>("slide")->NormalizedPlaybackTime(), 1);
    RunFrames(2);
    curtains->Hide();
    RunSeconds(0.5);
    EXPECT_THAT(steps, ElementsAre("start", "hidden"));
    EXPECT_FALSE(ui->HasPanel("curtain"));
}

TEST_F(LoadingScreenTest, DisposingItWhileItLoadsCancelsTheLoad) {
    LoadingScreen::Operation callbacks(Note("loaded"));
    callbacks.cancelAction.Add([&] { steps.push_back("cancelled"); });
    LoadingScreen::Create(CurrentInitialiser(), ui, "curtain", callbacks)->Dispose();
    RunFrames(5);
    EXPECT_THAT(steps, ElementsAre("cancelled"));
    EXPECT_FALSE(ui->InputBlocked() || ui->HasPanel("curtain"));
}

using UiRenderTextureTest = PanelTest;

TEST_F(UiRenderTextureTest, TargetsAreDrawnAloneAndTheLastTakesTheSceneAway) {
    Engine::StartDrawing();
    StartScene<UiRenderTextureManager>();
    AddContent("card.yaml", "{rect: centre-stretch, components: [Image: {colour: '#ff0000'}]}");
    AddContent("sign.yaml",
               "{scale: 0.02, components: [Canvas: {mode: World}], children: [components: [Image: {colour: "
               "'#00ff00'}]]}");
    const auto card = Service<Engine::Resources>().Load<SceneObject>("card");
    const auto sign = Service<Engine::Resources>().Load<SceneObject>("sign");
    const auto flat = Get<UiRenderTextureManager>()->CreateRenderTexture(true);
    const auto solid = Get<UiRenderTextureManager>()->CreateRenderTexture(false);
    EXPECT_THROW_SAYING(solid->SetupUi(8, 8, card), InvalidOperationError,
                        "Cannot call SetupUi() on a non-UI render texture");
    EXPECT_THROW_SAYING(flat->Setup(8, 8, card, {}, {}, 1, 9, 45), InvalidOperationError,
                        "Cannot call Setup() on a UI render texture");

    flat->SetupUi(200, 40, card);
    solid->Setup(8, 8, sign, {0, 0, 2}, {}, 1, 9, 45);
    solid->SetupOrthographic(40, 40, sign, {1, 0, 5}, {}, 1, 9, 2);
    const Engine::Bitmap world = solid->RenderAndRelease()->Read();
    EXPECT_EQ(Engine::CountPixels(world, {0, 1, 0}), 20 * 20);
    EXPECT_THAT(Engine::Probe(world, {10, 20}), Engine::IsColour(Colour::Clear()));
    RunFrames(2);
    EXPECT_TRUE(Service<Scenes>().Find("uirendertexturescene"));
    EXPECT_EQ(Engine::CountPixels(flat->RenderAndRelease()->Read(), {1, 0, 0}), 100 * 40);
    RunFrames(2);
    EXPECT_FALSE(Service<Scenes>().Find("uirendertexturescene"));
}

}  // namespace

}  // namespace Halvix
