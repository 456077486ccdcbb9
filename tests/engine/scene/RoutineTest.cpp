/*
 * Runs coroutines on a component frame by frame and checks when each wait ends, what stops a
 * routine and where its exceptions go. The routines leave their traces in the shared Diary, with
 * the frame count, or in the count field, and the tests advance frames before they look at either.
 * A routine also runs without the runtime, when a test calls Step itself.
 */
#include "engine/object/Time.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void NoteFrame(const std::string& what) {
    Diary::Note(what + " " + std::to_string(Service<Time>().FrameCount()));
}

class Actor : public Component {
public:
    Routine Inner() {
        NoteFrame("inner");
        co_await Seconds(0.04f);
    }

    Routine EveryWait(Ref<AsyncOperation> operation) {
        NoteFrame("begun");
        co_await NextFrame();
        NoteFrame("next");
        co_await EndOfFrame();
        NoteFrame("end");
        co_await EndOfFrame();
        NoteFrame("end");
        co_await Inner();
        NoteFrame("outer");
        co_await operation;
        NoteFrame("loaded");
    }

    Routine Count() {
        // The increment runs only after a wait has ended, so two frames make 2.
        for (;; ++count) co_await NextFrame();
    }

    Routine Vanish() {
        co_await NextFrame();
        DestroyNow(GetSceneObject());
        // Still runs, as destroying the object does not cut off the code in progress. The test
        // expects 7, so the outer routine must not go on to its 8.
        count = 7;
    }

    Routine VanishInside() {
        co_await Vanish();
        count = 8;
    }

    Routine Fail() {
        co_await NextFrame();
        throw InvalidOperationError("oops");
    }

    Routine Recover() {
        try {
            co_await Fail();
        } catch (const InvalidOperationError&) {
            count = 1;
        }
        // Nothing here catches this second failure, so it leaves the outer routine too and count
        // stays at 1.
        co_await Fail();
        count = 2;
    }

    int count = 0;
};

class RoutineTest : public EngineTest {
protected:
    Ref<Actor> actor = SceneObject::Create("actor")->AddComponent<Actor>();
};

TEST_F(RoutineTest, EachWaitEndsInItsOwnFrame) {
    const Ref<AsyncOperation> operation = New<AsyncOperation>();
    const RoutineHandle handle = actor->BeginRoutine(actor->EveryWait(operation));
    // The 0.04 seconds begun in frame 2 are over in frame 5, after which the routine waits for the
    // operation through frame 8. Completing it lets frame 9 end the routine, and with it the
    // handle.
    RunFrames(8);
    EXPECT_TRUE(handle);
    operation->Complete();
    RunFrames();
    EXPECT_FALSE(handle);
    EXPECT_THAT(Diary::Take(),
                ElementsAre("begun 0", "next 1", "end 1", "end 2", "inner 2", "outer 5", "loaded 9"));
}

TEST_F(RoutineTest, SurvivesDisablingAndANewParentButNotDeactivation) {
    const RoutineHandle handle = actor->BeginRoutine(actor->Count());
    actor->SetEnabled(false);
    actor->GetTransform()->SetParent(SceneObject::Create("parent")->GetTransform());
    RunFrames(2);
    EXPECT_EQ(actor->count, 2);

    actor->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(actor->BeginRoutine(actor->Count()));
    actor->GetSceneObject()->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(actor->count, 2);
}

TEST_F(RoutineTest, CanDestroyItsOwnObjectAndThenRunsOnlyToItsNextWait) {
    actor->BeginRoutine(actor->VanishInside());
    RunFrames(3);
    EXPECT_FALSE(actor);
    EXPECT_EQ(actor->count, 7);
}

TEST_F(RoutineTest, KeepsItsOwnObjectEvenThroughASweep) {
    Ref<Actor> owner = SceneObject::Create("owner")->AddComponent<Actor>();
    // The actor runs a routine that belongs to the owner, so the running routine must keep the
    // destroyed owner usable through a sweep until Stop.
    const RoutineHandle handle = actor->BeginRoutine(owner->Count());
    DestroyNow(owner->GetSceneObject());
    GetRuntime().RequestSweep();
    RunFrames(2);
    EXPECT_EQ(owner->count, 2);

    handle.Stop();
    GetRuntime().RequestSweep();
    RunFrames();
    EXPECT_THROW(owner->Count().Step(), NullReferenceError);
}

TEST_F(RoutineTest, ANestedExceptionReachesTheOuterRoutineAndThenTheRuntime) {
    actor->BeginRoutine(actor->Recover());
    RunFrames(3);
    EXPECT_EQ(actor->count, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

TEST_F(RoutineTest, DoesNothingUntilSteppedAndThenGivesBackItsWait) {
    Routine routine = actor->Inner();
    EXPECT_THAT(Diary::Take(), IsEmpty());
    EXPECT_EQ(routine.Step().value().seconds, 0.04f);
    EXPECT_FALSE(routine.Step());
    EXPECT_TRUE(routine.Finished());
}

}  // namespace
}  // namespace Engine
