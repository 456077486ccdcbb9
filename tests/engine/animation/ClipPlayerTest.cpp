/*
 * Plays clips through a ClipPlayer and checks sampled values, the order of events and the effect
 * of stopping, replaying and reactivating. Start spawns a fresh object for a YAML clip, which
 * begins to play by itself, and points the fixture's references at it. Lamp supplies the animated
 * fields and writes down its events, so one string shows what fired and in which order.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/maths/Colour.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Lamp : Component {
    static void Describe(Type<Lamp>& type) {
        type.Base<Component>()
            .Field("glow", &Lamp::glow)
            .Field("colour", &Lamp::colour)
            .AnimationEvent("Note", &Lamp::Note);
    }

    void Note(const std::string& text) {
        notes += text;
        if (text == "!") GetComponent<ClipPlayer>()->Stop();
    }

    float glow = 0;
    Colour colour = Colour::White();
    std::string notes;
};

class ClipPlayerTest : public EngineTest {
protected:
    ClipPlayerTest() { Register<Lamp>(); }

    void Start(const std::string& clip) {
        object = Spawn(
            "{position: [1, 2, 3], scale: 2, children: [{name: Bulb, components: [Lamp]}], "
            "components: [Lamp, ClipPlayer: {clip: " +
            clip + "}]}");
        player = object->GetComponent<ClipPlayer>();
        lamp = object->GetComponent<Lamp>();
        bulb = object->GetTransform()->Child(0)->GetComponent<Lamp>();
    }

    Ref<SceneObject> object;
    Ref<ClipPlayer> player;
    Ref<Lamp> lamp, bulb;
};

TEST_F(ClipPlayerTest, AnimatesEveryKindOfPropertyAndKeepsTheLastPose) {
    Start(R"({ease: linear, tracks: [
        {property: position.y, keys: [[0, 0], [1, 8]]},
        {property: scale, relative: true, keys: [[0, 1], [1, [3, 2]]]},
        {path: Bulb, property: Lamp.colour, keys: [[0, "#000000"], [1, "#ff000000"]]},
        {path: Bulb, property: glow, keys: [[0, 0], [1, 4, in]]},
        {path: Bulb, property: active, keys: [[0, true], [0.9, false]]}]})");
    // At half time the relative scale is [2, 1.5] with 1 for the axis left out, times the rest
    // scale 2. The key's own ease makes glow 4 * 0.5 * 0.5 = 1, and active stays true until its
    // key at 0.9.
    RunFrames(2, 0.25);
    EXPECT_EQ(object->GetTransform()->LocalPosition(), Vector3(1, 4, 3));
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(4, 3, 2));
    EXPECT_EQ(bulb->colour, Colour(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(bulb->glow, 1);
    EXPECT_TRUE(bulb->GetSceneObject()->ActiveSelf());

    RunFrames(3, 0.25);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(bulb->glow, 4);
    EXPECT_FALSE(bulb->GetSceneObject()->ActiveSelf());
}

TEST_F(ClipPlayerTest, SmoothKeysFlowThroughButNeverPassTheirValues) {
    // The steep step from 1 to 9 within 0.1 seconds could make a smooth curve dip or overshoot
    // beside it; the loop rules out any fall beyond rounding.
    const KeyedValue rise({{0, {0, 0, 0, 0}}, {1, {1, 0, 0, 0}}, {1.1f, {9, 0, 0, 0}}, {3, {9, 0, 0, 0}}});
    for (float time = 0; time < 3; time += 0.01f) {
        ASSERT_LE(rise.Evaluate(time).x, rise.Evaluate(time + 0.01f).x + 1e-5f) << time;
    }
    // The curve must still be moving at the key: 0.015 in 0.01 seconds is a slope above 1.5, while
    // a curve that rested at each key would be nearly flat here.
    EXPECT_GT(rise.Evaluate(1).x - rise.Evaluate(0.99f).x, 0.015f);
    EXPECT_GT(Eased(Ease::Overshoot, 0.6f), 1.05f);
}

TEST_F(ClipPlayerTest, FiresEveryEventInOrderAtAnySpeed) {
    // At sixty frames a second, 18 puts the end of a frame on the event at 0.3, and 500 crosses
    // the whole clip in one frame.
    for (const float speed : {1.0f, 18.0f, 500.0f}) {
        Start("{events: [[1, Note, c], [0, Note, a], [0.3, Note, b]]}");
        player->Playback()->speed = speed;
        ASSERT_TRUE(RunUntil([&] { return !player->IsPlaying(); }));
        EXPECT_EQ(lamp->notes, "abc") << speed;
    }
}

TEST_F(ClipPlayerTest, FiresEachLapOfALoopForwardsAndBackwards) {
    Start("{loop: true, events: [[0, Note, a], [0.5, Note, b], [1, Note, c]]}");
    // 9 * 0.25 gives 2.25 laps: two rounds of abc and the a that opens the third. Going back one
    // lap, from 2.25 to 1.25, meets a and then c at 2, and b at 1.5.
    player->Playback()->speed = 9;
    RunFrames(1, 0.25);
    EXPECT_EQ(std::exchange(lamp->notes, ""), "abcabca");
    EXPECT_FLOAT_EQ(player->Playback()->NormalisedTime(), 2.25f);
    player->Playback()->speed = -4;
    RunFrames(1, 0.25);
    EXPECT_EQ(lamp->notes, "acb");
}

TEST_F(ClipPlayerTest, AnEventThatStopsTheClipCancelsTheRest) {
    // Both events fall within the same quarter-second frame, so the stop has to hold back one that
    // is already due.
    Start("{events: [[0.01, Note, '!'], [0.02, Note, late]]}");
    RunFrames(1, 0.25);
    EXPECT_EQ(lamp->notes, "!");
}

TEST_F(ClipPlayerTest, PlayDoesNotRewindButActivationDoes) {
    Start("{ease: linear, tracks: [{property: glow, keys: [[0, 0], [1, 4]]}]}");
    RunFrames(1, 0.25);
    // Had this rewound the clip, glow would be 1 after the next frame instead of 2.
    player->Play();
    RunFrames(1, 0.25);
    EXPECT_EQ(lamp->glow, 2);
    object->SetActive(false);
    object->SetActive(true);
    RunFrames(1, 0.25);
    EXPECT_EQ(lamp->glow, 1);

    player->AddClip(Service<Resources>().Load<AnimationClip>("Animation/animation_bounce_default"), "pop");
    EXPECT_FALSE(player->Play("unknown"));
    EXPECT_TRUE(player->Play("pop"));
    RunFrames(1, 0.07);
    // Switching clips leaves glow where the earlier one put it, and the new clip scales up from
    // the rest scale 2.
    EXPECT_EQ(lamp->glow, 1);
    EXPECT_GT(object->GetTransform()->LocalScale().x, 2.2f);
}

TEST_F(ClipPlayerTest, SamplesWhileStoppedWithoutRunningOn) {
    Start("{ease: linear, tracks: [{property: glow, keys: [[0, 0], [2, 8]]}], events: [[0.1, Note, a]]}");
    player->Stop();
    ClipPlayback& playback = *player->Playback();
    playback.enabled = true;
    playback.weight = 0.5f;
    // 0.75 of a two-second clip is 1.5 seconds, where glow is 6; weight 0.5 goes halfway there
    // from rest 0, which gives 3.
    playback.SetNormalisedTime(0.75f);
    player->Sample();
    RunFrames(5);
    EXPECT_EQ(lamp->glow, 3);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(lamp->notes, "");
}

TEST_F(ClipPlayerTest, ReportsMistakes) {
    const std::pair<std::string, std::string> cases[] = {
        {"{property: Lamp.heat, value: 1}", "Lamp has no heat"},
        {"{property: glow, keys: [[1, 0], [0, 1]]}", "out of order"},
        {"{property: glow, keys: [[1, 0, wobbly]]}", "The eases are"},
        {"{property: scale.x, value: [1, 2]}", "one axis"},
        {"{property: glow}", "needs keys"}};
    for (const auto& mistake : cases) {
        EXPECT_THROW_SAYING(Start("{tracks: [" + mistake.first + "]}"), ContentError, mistake.second);
    }
    // A missing child or event handler does not stop the spawn; each is logged, and the child just
    // once over three frames.
    Start("{tracks: [{path: Shade, property: scale, value: 1}], events: [[0, Hum]]}");
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shade"), HasSubstr("Hum")));
}

TEST_F(ClipPlayerTest, TheShippedClipsMoveAndStartAndEndAtRest) {
    for (const std::string name : {"button_lightclick", "bounce_default", "bounce_alert", "bounce_highlight",
                                   "bounce_attract", "bounce_wiggle", "bounce_sassywiggle"}) {
        Start("Animation/animation_" + name);
        // Taken before anything is sampled, as each clip has to return to exactly this matrix at
        // both ends.
        const Matrix4 rest = object->GetTransform()->LocalToWorld();
        player->Playback()->SetNormalisedTime(0.2f);
        player->Sample();
        EXPECT_NE(object->GetTransform()->LocalToWorld(), rest) << name;
        for (const float end : {0.0f, 1.0f}) {
            player->Playback()->SetNormalisedTime(end);
            player->Sample();
            EXPECT_EQ(object->GetTransform()->LocalToWorld(), rest) << name;
        }
    }
    EXPECT_FALSE(Service<Resources>().Load<AnimationClip>("Animation/animation_bounce_none"));
}

}  // namespace
}  // namespace Engine
