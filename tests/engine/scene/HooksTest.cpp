/*
 * Fixes the order in which a component's hooks run, and what happens when objects are made, moved,
 * disabled or destroyed while hooks are running. Probes write each hook to the diary, and On
 * attaches an action to one of them so that a test can interfere at that exact point. Destroy
 * waits for the end of the frame while DestroyNow acts at once, and several tests depend on that
 * difference. Running a frame with a length of 0 keeps fixed steps out of the expected list.
 */
#include "engine/object/Time.h"
#include "engine/scene/Clone.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using HooksTest = EngineTest;

TEST_F(HooksTest, RunInOrderOverAComponentsLife) {
    const Ref<Probe> probe = MakeProbe("a");
    EXPECT_THAT(Diary::Take(), ElementsAre("a created", "a enabled"));

    // Two fixed steps fit into 0.045 seconds. They come after the first-frame hook and before the
    // frame hook.
    RunFrames(1, 0.045);
    EXPECT_THAT(Diary::Take(), ElementsAre("a first", "a fixed", "a fixed", "a frame", "a late"));

    probe->SetEnabled(false);
    RunFrames();
    probe->SetEnabled(true);
    // Being enabled again does not bring back the created or first hooks, since they belong to the
    // component's life and not to each enabling.
    EXPECT_THAT(Diary::Take(), ElementsAre("a disabled", "a enabled"));

    Destroy(probe->GetSceneObject());
    // Destruction is still pending, so the reference holds and the component gets one more frame.
    // Afterwards the reference tests false, yet the name can still be read.
    EXPECT_TRUE(probe);
    RunFrames(1, 0);
    EXPECT_THAT(Diary::Take(), ElementsAre("a frame", "a late", "a disabled", "a destroyed"));
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe->Name(), "a");
}

TEST_F(HooksTest, WaitWhileTheObjectIsInactive) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->SetActive(false);
    const Ref<Probe> woken = MakeProbe("woken", parent->GetTransform());
    // An object that was not active at any time is destroyed without a single hook, not even the
    // one for destruction.
    Destroy(MakeProbe("never", parent->GetTransform())->GetSceneObject());
    RunFrames();
    EXPECT_THAT(Diary::Take(), IsEmpty());

    // Switches the parent off between the created and enabled hooks. Enabling must then wait for
    // the next activation, which in turn must not repeat the created hook.
    woken->On("created", [&] { parent->SetActive(false); });
    parent->SetActive(true);
    RunFrames();
    EXPECT_THAT(Diary::Take(), ElementsAre("woken created"));

    parent->SetActive(true);
    RunFrames(1, 0);
    EXPECT_THAT(Diary::Take(), ElementsAre("woken enabled", "woken first", "woken frame", "woken late"));
}

TEST_F(HooksTest, AComponentMadeInMidFrameGetsItsFirstFrameBeforeAnyOtherHook) {
    // b appears during the frame hooks and c during the late hooks. Both get their first-frame
    // hook in that same frame, but b has missed the frame hook and c the late one.
    MakeProbe("a")->On("frame", [] { MakeProbe("b")->On("late", [] { MakeProbe("c"); }); });
    Diary::Take();
    RunFrames(1, 0);
    EXPECT_THAT(Diary::Take(), ElementsAre("a first", "a frame", "b created", "b enabled", "b first",
                                           "a late", "b late", "c created", "c enabled", "c first"));
}

TEST_F(HooksTest, ADoomedObjectKeepsItsSlotCanBeClonedAndGetsNoFirstFrame) {
    const Ref<Transform> parent = SceneObject::Create("parent")->GetTransform();
    const Ref<Probe> doomed = MakeProbe("doomed", parent);
    Destroy(doomed->GetSceneObject());
    // The copy does not inherit the pending destruction. The doomed object still holds slot 0, so
    // the copy gets slot 1 and moves down once the frame is over.
    const Ref<Probe> copy = Clone(doomed, parent);
    copy->GetSceneObject()->SetName("copy");
    EXPECT_EQ(copy->GetTransform()->SiblingIndex(), 1);

    Diary::Take();
    RunFrames(1, 0);
    // The doomed probe had not had its first frame when it was destroyed, so it gets no frame
    // hooks. A probe that has already started still gets them.
    EXPECT_THAT(Diary::Take(),
                ElementsAre("copy first", "copy frame", "copy late", "doomed disabled", "doomed destroyed"));
    EXPECT_EQ(copy->GetTransform()->SiblingIndex(), 0);
}

TEST_F(HooksTest, AnExceptionEndsOnlyItsOwnHook) {
    MakeProbe("a")->On("frame", [] { throw InvalidOperationError("oops"); });
    MakeProbe("b");
    Diary::Take();
    RunFrames(1, 0);
    // The failing frame hook of a stops neither the frame hook of b nor the late hook of a; the
    // error is reported separately.
    EXPECT_THAT(Diary::Take(), ElementsAre("a first", "b first", "a frame", "b frame", "a late", "b late"));
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

TEST_F(HooksTest, DestroyingAParentFromInsideAChildsDestructionIsSafe) {
    const Ref<Probe> parent = MakeProbe("parent");
    const Ref<Probe> child = MakeProbe("child", parent->GetTransform());
    // Destroys the parent while its child is halfway through being destroyed. The child is still
    // reachable from the parent, and its hooks must nevertheless run once.
    child->On("destroyed", [&] { DestroyNow(parent->GetSceneObject()); });
    Diary::Take();
    DestroyNow(child->GetSceneObject());
    RunFrames();
    EXPECT_THAT(Diary::Take(),
                ElementsAre("child disabled", "child destroyed", "parent disabled", "parent destroyed"));
    EXPECT_THAT(Service<Scenes>().Active()->Roots(), IsEmpty());
}

TEST_F(HooksTest, APauseStopsFramesButNotRealTime) {
    MakeProbe("a");
    RunFrames();
    Diary::Take();
    GetRuntime().SetPaused(true);
    // The 100 seconds pass without a frame, so they count in real time below but not in the
    // unscaled time or the frame count.
    RunFrames(1, 100);
    GetRuntime().SetPaused(false);
    EXPECT_THAT(Diary::Take(), ElementsAre("a paused", "a resumed"));

    RunFrames();
    const Time& time = Service<Time>();
    EXPECT_EQ(time.FrameCount(), 2);
    EXPECT_NEAR(time.UnscaledTime(), 2 * FrameSeconds, 1e-6);
    EXPECT_NEAR(time.RealTimeSinceStart(), 100 + 2 * FrameSeconds, 1e-6);

    Diary::Take();
    GetRuntime().Quit();
    // The second call must have no effect, so the hook is expected once.
    GetRuntime().Quit();
    EXPECT_THAT(Diary::Take(), ElementsAre("a quit"));
}

TEST_F(HooksTest, AChildMovedOutOfADoomedParentStillGetsItsFirstFrame) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<Probe> child = MakeProbe("child", parent->GetTransform());
    // The parent's destruction is already pending at this point. What counts is who belongs to the
    // tree when it is carried out, so the child escapes.
    MakeProbe("rescuer")->On("frame", [&] { child->GetTransform()->SetParent(nullptr); });
    Destroy(parent);
    RunFrames(2);
    // Checks only that both hooks arrive within the two frames; their place among the other
    // entries is left open.
    EXPECT_THAT(Diary::Take(), testing::IsSupersetOf({"child first", "child frame"}));
}

TEST_F(HooksTest, ChildrenThatComeAndGoDuringADestructionShareTheFateOfTheirLastParent) {
    const Ref<Transform> parent = SceneObject::Create("parent")->GetTransform();
    const Ref<Probe> first = MakeProbe("first", parent);
    const Ref<Probe> leaver = MakeProbe("leaver", parent);
    const Ref<Probe> joiner = MakeProbe("joiner");
    // Runs while the parent's children are being destroyed, so the list of children changes under
    // way: one still waiting leaves and a new one joins. The joiner must go with the parent and
    // the leaver must stay alive.
    first->On("destroyed", [&] {
        leaver->GetTransform()->SetParent(nullptr);
        joiner->GetTransform()->SetParent(parent);
    });
    DestroyNow(parent->GetSceneObject());
    EXPECT_FALSE(joiner);
    // Stops the test if the leaver is gone, because the next line uses it.
    ASSERT_TRUE(leaver);
    EXPECT_TRUE(leaver->ActiveAndEnabled());
}

}  // namespace
}  // namespace Engine
