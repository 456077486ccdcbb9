/*
 * Drives an Animator through a small YAML controller and checks the state of each layer, the
 * resulting pose and the events that arrive. The fixture registers its types and adds the
 * controller before it spawns the object that names them. Tests set parameters, let frames run and
 * read back the state and the transform. Actor counts animation events, and NoteArrival stores on
 * it the state through which a group was entered.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

struct Actor : Component {
    static void Describe(Type<Actor>& type) {
        type.Base<Component>()
            .AnimationEvent("Release", &Actor::Release)
            .AnimationEvent("Quit", &Actor::Quit);
    }

    void Release() { ++releases; }
    void Quit() { GetComponent<Animator>()->SetController(nullptr); }

    int releases = 0;
    std::vector<AnimatorId> arrivals;
};

struct NoteArrival : StateBehaviour {
    void HandleGroupEntered(Animator& animator) override {
        animator.GetComponent<Actor>()->arrivals.push_back(animator.CurrentState().id);
    }
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Register<Actor, NoteArrival>();
        AddContent("actor.yaml", R"(
            AnimatorController:
              parameters: {walking: false, cheer: -1, charge: 0.5, throw: trigger}
              groups: {Done: [NoteArrival]}
              states:
                Idle: {transitions: [{to: Walk, when: walking, blend: 0.5}, {to: Throw, when: throw}]}
                Walk: {clip: walk, transitions: [{to: Idle, when: not walking and charge < 1}]}
                Throw: {clip: throw, transitions: [{to: Watch}]}
                Watch: {group: Done, transitions: [{to: Wait}]}
                Wait: {group: Done}
                Cheer: {clip: walk, transitions: [{to: Wait, exit: 2}]}
                Leave: {clip: {events: [[0.1, Quit], [0.1, Release]]}}
              anyState: [{to: Cheer, when: cheer == 2, restart: true}]
              layers:
                - states:
                    Small: {transitions: [{to: Big, when: throw, blend: 0}]}
                    Big: {clip: {tracks: [{property: scale, value: 3}]}}
            assets:
              walk: {AnimationClip: {loop: true, length: 1, tracks: [{property: position.x, value: 5}]}}
              throw:
                AnimationClip:
                  tracks: [{property: position.y, keys: [[0, 0], [1, 2]]}]
                  events: [[0.5, Release]]
        )");
        // Rest is x = 1 rather than 0, so a return to rest cannot be mistaken for a cleared
        // position.
        object = Spawn("{position: [1, 0, 0], components: [Actor, Animator: {controller: actor}]}");
        animator = object->GetComponent<Animator>();
        actor = object->GetComponent<Actor>();
    }

    bool In(AnimatorId state, int layer = 0) const { return animator->CurrentState(layer).id == state; }
    Vector3 Position() const { return object->GetTransform()->LocalPosition(); }

    Ref<SceneObject> object;
    Ref<Animator> animator;
    Ref<Actor> actor;
};

TEST_F(AnimatorTest, BlendsIntoAStateAndBackToRest) {
    animator->SetBool("walking", true);
    // The first frame takes the transition and the second covers 0.25 of the 0.5 second blend, so
    // x is halfway between rest 1 and the clip's 5. Five more frames bring the clip to 1.5 laps.
    RunFrames(2, 0.25);
    EXPECT_TRUE(In("Walk"));
    EXPECT_FLOAT_EQ(Position().x, 3);
    RunFrames(5, 0.25);
    EXPECT_EQ(Position().x, 5);
    EXPECT_FLOAT_EQ(animator->CurrentState().normalisedTime, 1.5f);

    animator->SetBool("walking", false);
    // Going back needs a charge below 1 as well, so exactly 1 holds the animator in Walk.
    animator->SetFloat("charge", 1);
    RunFrames();
    EXPECT_TRUE(In("Walk"));
    animator->SetFloat("charge", 0);
    RunSeconds(0.2);
    EXPECT_EQ(Position(), Vector3(1, 0, 0));
}

TEST_F(AnimatorTest, ATriggerMovesEveryLayerOnceAndAGroupIsAnnouncedOnce) {
    animator->SetSpeed(2);
    animator->SetTrigger("throw");
    RunFrames();
    EXPECT_TRUE(In("Throw") && In("Big", 1));
    EXPECT_EQ(object->GetTransform()->LocalScale().x, 3);
    // At speed 2 this is about 0.9 of the one-second clip, short of the end at which the
    // transition without a condition leaves. The next 0.2 seconds pass it and lead through Watch
    // to Wait.
    RunSeconds(0.45);
    EXPECT_TRUE(In("Throw"));
    RunSeconds(0.2);
    EXPECT_TRUE(In("Wait"));
    EXPECT_EQ(actor->releases, 1);
    // Wait is in the same group as Watch, so moving between them is no new entry.
    EXPECT_EQ(actor->arrivals, std::vector<AnimatorId>{"Watch"});

    // A trigger that was still set would lead out of Idle again.
    animator->Play("Idle");
    RunFrames(3);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, SeesAValueThatARoutineSetsForOneFrame) {
    // The value 2 lasts only from one resumption to the next, so the animator has to look at its
    // parameters in between.
    const auto pulse = [](Ref<Animator> target) -> Routine {
        co_await NextFrame();
        target->SetInteger("cheer", 2);
        co_await NextFrame();
        target->SetInteger("cheer", -1);
    };
    for (int round = 0; round < 2; ++round) {
        actor->BeginRoutine(pulse(animator));
        // Cheer leaves after 2 laps of a one-second clip. The second pulse restarts it at about
        // 1.5 seconds; without that it would have run some 3 seconds and be in Wait when the round
        // ends. The last 0.6 seconds take the restarted state past 2 laps.
        RunSeconds(1.5);
        EXPECT_TRUE(In("Cheer"));
    }
    RunSeconds(0.6);
    EXPECT_TRUE(In("Wait"));
}

TEST_F(AnimatorTest, ListsParametersAndIgnoresWrongOnes) {
    std::string names;
    for (const AnimatorParameter& parameter : animator->Parameters())
        names += parameter.name + ":" + EnumName(parameter.kind) + " ";
    EXPECT_EQ(names, "walking:Bool cheer:Integer charge:Float throw:Trigger ");
    // The kind follows from the declared value, and a setter of another kind changes nothing;
    // otherwise this 2 would start Cheer.
    animator->SetFloat("cheer", 2);
    animator->SetBool("throw", true);
    animator->SetTrigger("unknown");
    RunFrames();
    EXPECT_TRUE(In("Idle"));
    EXPECT_EQ(animator->GetInteger("cheer"), -1);
    EXPECT_EQ(animator->GetFloat("charge"), 0.5f);
}

TEST_F(AnimatorTest, RestartsOnActivationUnlessItKeepsItsState) {
    for (const bool keep : {false, true}) {
        animator->SetKeepState(keep);
        animator->SetBool("walking", true);
        RunSeconds(1);
        object->SetActive(false);
        // Small moves on to Big at a throw, so finding layer 1 in Small shows that a trigger set
        // while inactive has no effect later.
        animator->SetTrigger("throw");
        object->SetActive(true);
        RunFrames();
        EXPECT_TRUE(In(keep ? "Walk" : "Idle") && In("Small", 1));
        EXPECT_EQ(Position().x, keep ? 5 : 1);
    }
}

TEST_F(AnimatorTest, CanBeFrozenAtAStatesEnd) {
    // Big exists only in the second layer, so asking layer 0 for it fails.
    EXPECT_FALSE(animator->Play("Big", 0));
    EXPECT_TRUE(animator->Play("Big", 1, 1));
    animator->Advance(1);
    animator->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(object->GetTransform()->LocalScale().x, 3);
    EXPECT_TRUE(In("Big", 1));
}

TEST_F(AnimatorTest, AnEventCanTakeTheControllerAway) {
    // Quit and Release share the time 0.1; once Quit has removed the controller, Release must not
    // follow.
    animator->Play("Leave");
    RunSeconds(0.5);
    EXPECT_EQ(actor->releases, 0);
    EXPECT_TRUE(animator->Parameters().empty());
}

TEST_F(AnimatorTest, ReportsMistakes) {
    const std::pair<std::string, std::string> cases[] = {
        {"{transitions: [{to: Nowhere}]}", "no state Nowhere"},
        {"{transitions: [{to: A, when: flying}]}", "no parameter flying"},
        {"{transitions: [{to: A, when: n = 1}]}", "not a comparison"},
        {"{group: Lost}", "no group Lost"}};
    for (const auto& mistake : cases) {
        const auto yaml =
            "components: [Animator: {controller: {parameters: {n: 0}, states: {A: " + mistake.first + "}}}]";
        EXPECT_THROW_SAYING(Spawn(yaml), ContentError, mistake.second);
    }
}

}  // namespace
}  // namespace Engine
