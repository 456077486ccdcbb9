/*
 * Plays timeline clips on a small spawned scene and checks what they do to its objects. Stage
 * writes the clips into a timeline asset, one track each, and spawns a player whose references map
 * the keys used by the clips to objects below it. Tests then let time pass or seek to a moment,
 * and look the objects up by path. Many expected values follow from the clip length of five
 * seconds.
 */
#include "core/notifications/NotificationManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/text/widgets/PlainText.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "services/ServicesTypes.h"
#include "services/timeline/SceneClips.h"
#include "support/data/FrameworkTest.h"

namespace Halvix {
namespace {

class TimelineClipsTest : public FrameworkTest {
protected:
    // The clips are named in YAML, so their types must be registered before the first Stage.
    TimelineClipsTest() { RegisterServicesTypes(Service<Engine::TypeRegistry>()); }

    /// Plays the clips side by side, for five seconds.
    void Stage(const std::vector<std::string>& clips) {
        std::string tracks;
        for (const std::string& clip : clips) tracks += "[{duration: 5, asset: {" + clip + "}}], ";
        // The counter gives each timeline its own file name, since a test may stage several.
        const std::string name = "cut" + std::to_string(++staged);
        AddContent(name + ".yaml", "Timeline: {tracks: [" + tracks + "]}");
        player = Spawn(R"(
            name: Intro
            components:
              - Canvas
              - TimelinePlayer:
                  references: {fade: Curtain/Fade, curtain: Curtain, line: Line, bars: Bars, door: Door}
                  timeline: )" +
                       name + R"(
            children:
              - {name: Curtain, active: false, rect: {}, children: [{name: Fade, rect: {}, components: [Image]}]}
              - {name: Line, rect: {}, components: [PlainText]}
              - {name: Bars, active: false, rect: {}, children: [{name: Top, rect: {}}, {name: Bottom, rect: {}}]}
              - name: Door
                components:
                  - ClipPlayer: {clips: [swing]}
                  - Animator: {controller: {states: {Shut: {}, Open: {clip: swing}}}}
        )")
                     ->GetComponent<Engine::TimelinePlayer>();
    }

    void SetUp() override {
        // Moves x from 0 to 9 within three seconds, so a reading of 9 means the end of the clip.
        AddContent("swing.yaml", "AnimationClip: {tracks: [{property: position.x, keys: [[0, 0], [3, 9]]}]}");
    }

    template <class T = Transform>
    Ref<T> Part(const std::string& path) {
        return player->GetTransform()->Find(path)->GetComponent<T>();
    }
    // Looks at the object's own flag, whatever its parents are set to.
    bool Shown(const std::string& path) { return Part(path)->GetSceneObject()->ActiveSelf(); }

    Ref<Engine::TimelinePlayer> player;
    int staged = 0;
};

TEST_F(TimelineClipsTest, FadesAndTypes) {
    Stage(
        {"FadeToBlackPlayableAsset: {fadeUi: fade, fadeType: FadeToFrom, sourceColor: '#00000000', "
         "resetColor: '#ffffff'}",
         "FadeTypewritePlayableAsset: {textUi: line, localisedText: Strike, parameters: {letterPause: 0.2, "
         "fadeInTime: 2, readDelay: 1, fadeOutTime: 2, targetAlpha: 0.8}}"});
    const auto fade = Part<Engine::Image>("Curtain/Fade");
    const auto line = Part<Engine::PlainText>("Line");

    RunSeconds(0.5);
    EXPECT_TRUE(Shown("Curtain"));
    // With 0.2 seconds to a letter, two letters have appeared after 0.5 seconds.
    EXPECT_EQ(line->Text(), "St");
    // A quarter of the two-second fade-in has passed, and a quarter of 0.8 is 0.2.
    EXPECT_NEAR(line->GetColour().a, 0.2, 0.02);
    RunSeconds(2);
    // At 2.5 seconds the curtain is halfway through its clip, where the fade there and back is at
    // its darkest.
    EXPECT_NEAR(fade->GetColour().a, 1, 0.01);
    EXPECT_EQ(line->Text(), "Strike");
    EXPECT_NEAR(line->GetColour().a, 0.8, 0.001);
    RunSeconds(1.5);
    // Fading out starts at 3 seconds, after 2 of fading in and 1 of reading. At 4 seconds half of
    // it is done, which leaves 0.4.
    EXPECT_NEAR(line->GetColour().a, 0.4, 0.02);
    RunSeconds(1.1);
    // At 5.1 seconds the clips are over: the curtain is hidden again, its image takes the reset
    // colour and the text is invisible.
    EXPECT_FALSE(player->IsPlaying() || Shown("Curtain"));
    EXPECT_EQ(fade->GetColour(), Colour::White());
    EXPECT_EQ(line->GetColour().a, 0);
}

TEST_F(TimelineClipsTest, PhasesOfNoLengthAreOverAtOnceAndSeekingAwayHidesTheText) {
    // Only the target alpha is given, so at time 0 the text already has it in full.
    Stage({"FadeTypewritePlayableAsset: {textUi: line, localisedText: Hi, parameters: {targetAlpha: 1}}"});
    player->Pause();
    player->Seek(0);
    EXPECT_EQ(Part<Engine::PlainText>("Line")->GetColour().a, 1);
    // Time 6 lies beyond the five-second clip, and leaving the clip by a seek must hide the text
    // as playing past its end does.
    player->Seek(6);
    EXPECT_EQ(Part<Engine::PlainText>("Line")->GetColour().a, 0);
}

TEST_F(TimelineClipsTest, BarsSlideInAndOut) {
    // top is how far the upper bar is from its place, 100 being fully out. The slides take the
    // first and the last second. By default they ease at both ends: at 4.75 the way covered is 1 -
    // 2 * 0.25 * 0.25 = 0.875, hence 87.5. With EaseIn three quarters are covered halfway through
    // a slide, which leaves 25 on the way in and gives 75 on the way out.
    const struct {
        std::string fields;
        float time, top;
    } cases[] = {{"", 0, 100},
                 {"", 0.5f, 50},
                 {"", 2, 0},
                 {"", 4.75f, 87.5f},
                 {"easingType: EaseIn", 0.5f, 25},
                 {"easingType: EaseIn", 4.5f, 75},
                 {"slideIn: false", 0, 0},
                 {"easingDuration: 0", 0, 0}};
    for (const auto& [fields, time, top] : cases) {
        SCOPED_TRACE(fields + " at " + std::to_string(time));
        Stage({"CutsceneBarsPlayableAsset: {barsRoot: bars, " + fields + "}"});
        player->Seek(time);
        EXPECT_TRUE(Shown("Bars"));
        EXPECT_FLOAT_EQ(Part<Engine::RectTransform>("Bars/Top")->AnchoredPosition().y, top);
        // The lower bar mirrors the upper one.
        EXPECT_FLOAT_EQ(Part<Engine::RectTransform>("Bars/Bottom")->AnchoredPosition().y, -top);
        player->Stop();
        EXPECT_FALSE(Shown("Bars"));
    }
}

TEST_F(TimelineClipsTest, ClipsWithoutTheirObjectsDoNothing) {
    // The key "nothing" has no reference, the curtain has one child where the bars need two, and
    // the other clips lack their objects or a localised text. Playing and stopping must pass
    // without an effect on the scene.
    Stage({"FadeToBlackPlayableAsset: {fadeUi: nothing}", "CutsceneBarsPlayableAsset: {barsRoot: curtain}",
           "FadeTypewritePlayableAsset: {textUi: line, text: Unlocalised}",
           "NotificationTriggerPlayableAsset: {}", "AnimatorEnablePlayableAsset: {}",
           "LegacyAnimationPlayableAsset: {}"});
    RunFrames(5);
    EXPECT_FALSE(Shown("Curtain"));
    EXPECT_EQ(Part<Engine::PlainText>("Line")->GetColour().a, 1);
    player->Stop();
}

TEST_F(TimelineClipsTest, PosesDestroysAndAnnounces) {
    const auto initialiser = StartScene<>();
    std::string ended;
    initialiser->GetNotificationManager()->Listen<NotificationTimelineEnd>(
        initialiser, [&](const NotificationTimelineEnd& end) { ended = end.timelineId; });
    Stage(
        {"SetAnimatorStatePlayableAsset: {animatorStates: [{animator: door, stateName: Open, setAndDisable: "
         "true}]}",
         "DestroyObjectsPlayableAsset: {objectsToDestroy: [line, nothing]}",
         "NotificationTriggerPlayableAsset: {initialiser: scene, notification: TimelineEnd}"});
    // The initialiser is outside the spawned tree, so its reference is added by hand, before the
    // first frame lets the notification clip look for it.
    player->references["scene"] = initialiser->GetSceneObject();
    RunFrames(3);
    // The door stands at the end of the swing after three frames, so the state is applied as a
    // finished pose and not played. Its animator is then switched off, which keeps the pose.
    EXPECT_EQ(Part("Door")->LocalPosition().x, 9);
    EXPECT_FALSE(Part<Engine::Animator>("Door")->Enabled());
    EXPECT_FALSE(player->GetTransform()->Find("Line"));
    // The notification carries the name of the player's object.
    EXPECT_EQ(ended, "Intro");

    // This spawns another scene, whose door has an enabled animator again.
    Stage({"AnimatorEnablePlayableAsset: {animatorBehaviour: door, toEnable: false}",
           "LegacyAnimationPlayableAsset: {legacyAnimation: door, animationName: swing}"});
    RunFrames();
    EXPECT_FALSE(Part<Engine::Animator>("Door")->Enabled());
    EXPECT_TRUE(Part<Engine::ClipPlayer>("Door")->IsPlaying());
}

TEST_F(TimelineClipsTest, ADuplicatedAnimatorStateLosesItsReference) {
    const auto asset = CreateAsset<SetAnimatorStatePlayableAsset>();
    // Both entries start with the same key, as when an entry is duplicated in a list. Validate
    // keeps the first and clears the second, so that a new animator has to be chosen.
    asset->animatorStates.resize(2, {.animator = {"door"}});
    asset->Validate();
    EXPECT_EQ(asset->animatorStates[0].animator.key, "door");
    EXPECT_EQ(asset->animatorStates[1].animator.key, "");
}

}  // namespace
}  // namespace Halvix
