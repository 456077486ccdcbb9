/*
 * Covers per-frame update registrations and the executors built on them. A behaviour registers for
 * an update type and is called until it reports Finished, unregisters or is reset. Executors run a
 * deferred function or a coroutine, and end in completion, cancellation or an exception, which the
 * fixture's callbacks append to a shared notes string. The expected strings therefore check the
 * order of events as well as their number. Frames advance only when a test asks for them.
 */
#include "core/execution/AsyncExecutorCollection.h"
#include "core/execution/EngineAsyncExecution.h"
#include "core/scenes/HierarchyHelper.h"
#include "support/engine/EngineTest.h"

namespace Halvix {
namespace {

// The count goes up before the replaceable function runs, so that function sees the number of the
// current call, starting at 1.
struct Updater : EngineBehaviour {
    UpdateState OnUpdate() override {
        ++calls;
        return each();
    }
    UpdateState OnLateFrame() override { return UpdateState::Updating; }

    std::function<UpdateState()> each = [] { return UpdateState::Updating; };
    int calls = 0;
};

// With zero frames the body ends or throws without waiting at all. The notes are reached through a
// pointer, so the string has to outlive the coroutine.
Routine WaitThenNote(std::string* notes, int frames, bool thenThrow = false) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    if (thenThrow) throw ArgumentError("tripped");
    *notes += "end ";
}

class ExecutorTest : public Engine::EngineTest {
protected:
    static Ref<Updater> NewUpdater() {
        const auto updater = SceneObject::Create("Updater")->AddComponent<Updater>();
        updater->RegisterForUpdate(UpdateType::Frame);
        return updater;
    }

    Ref<CoroutineExecutor> Start(Routine routine) {
        const auto executor = CoroutineExecutor::Create(std::move(routine));
        executor->GetCallbacks().onComplete.Add([this] { notes += "complete "; });
        executor->GetCallbacks().onCancel.Add([this] { notes += "cancel "; });
        executor->GetCallbacks().onException.Add([this] { notes += "exception "; });
        // The callbacks must be in place first, because a routine without waits has already ended
        // when this call returns.
        executors->StartExecutor(executor);
        return executor;
    }

    Ref<AsyncExecutorCollection> executors = New<AsyncExecutorCollection>();
    Ref<EngineAsyncExecution> dispatcher = HierarchyHelper::GetChildOfHalvixRoot<EngineAsyncExecution>();
    std::string notes;
};

TEST_F(ExecutorTest, ARegistrationLastsUntilItFinishesEvenOnADisabledComponent) {
    const auto updater = NewUpdater();
    // The third call ends the Frame registration, so five frames give three calls. LateFrame has
    // its own registration and carries on.
    updater->each = [&] { return updater->calls == 3 ? UpdateState::Finished : UpdateState::Updating; };
    updater->SetEnabled(false);
    updater->RegisterForUpdate(UpdateType::LateFrame);
    EXPECT_THROW(updater->RegisterForUpdate(UpdateType::Frame), ArgumentError);
    RunFrames(5);
    EXPECT_EQ(updater->calls, 3);
    EXPECT_TRUE(updater->IsRegisteredForUpdate(UpdateType::LateFrame));
    EXPECT_THROW(updater->UnregisterForUpdate(UpdateType::Frame), KeyNotFoundError);
    EXPECT_THROW_SAYING(updater->RegisterForUpdate(UpdateType(7)), ArgumentError, "Unexpected update-type 7");

    // Reset drops the remaining registration but leaves the component usable: it registers again
    // and gets its fourth call.
    updater->Reset();
    EXPECT_FALSE(updater->IsRegisteredForUpdate(UpdateType::LateFrame));
    updater->RegisterForUpdate(UpdateType::Frame);
    RunFrames();
    EXPECT_EQ(updater->calls, 4);
    GetRuntime().Quit();
    // After quitting, unregistering something that was not registered is silent, where earlier it
    // threw.
    EXPECT_NO_THROW(updater->UnregisterForUpdate(UpdateType::FixedStep));
}

TEST_F(ExecutorTest, ChangesDuringAPassTakeEffectWithoutDisturbingIt) {
    const auto first = NewUpdater();
    const auto doomed = NewUpdater();
    Ref<Updater> newcomer;
    first->each = [&] {
        first->UnregisterForUpdate(UpdateType::Frame);
        first->RegisterForUpdate(UpdateType::Frame);
        // Destroyed before its turn in this pass, this component must not be called.
        Engine::DestroyNow(doomed);
        // The function runs again in the second frame, so the guard keeps it from adding another
        // newcomer.
        if (!newcomer) newcomer = NewUpdater();
        executors->DeferExecution([&] { notes += "late "; }, UpdateType::LateFrame);
        return UpdateState::Finished;  // Of the registration that it has just ended, not of the new one.
    };
    RunFrames();
    EXPECT_EQ(notes, "late ");
    EXPECT_EQ(doomed->calls + newcomer->calls, 0);
    RunFrames();
    // Two calls, not three: the registration renewed during the first pass waits for the second.
    EXPECT_EQ(first->calls, 2);
    EXPECT_EQ(newcomer->calls, 1);
}

TEST_F(ExecutorTest, AnExceptionEndsThePassAndKeepsTheRegistration) {
    const auto thrower = NewUpdater();
    const auto after = NewUpdater();
    // The throw in frame 1 ends the pass before the second updater's turn. In frame 2 both run,
    // which gives two calls and one.
    thrower->each = [&] { return thrower->calls == 1 ? throw ArgumentError("no") : UpdateState::Updating; };
    RunFrames(2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(thrower->calls, 2);
    EXPECT_EQ(after->calls, 1);
}

TEST_F(ExecutorTest, AnExecutorStartedDuringAResetIsStillTracked) {
    Ref<IAsyncExecutor> replacement;
    const auto original = executors->DeferExecution([] { FAIL(); }, UpdateType::Frame).As<BaseExecutor>();
    // Cancelling the original starts a replacement while Reset is still working through its
    // executors. Reset must leave it executing, and Dispose must still know of it and cancel it,
    // or its FAIL would run in the next frame.
    original->GetCallbacks().onCancel.Add(
        [&] { replacement = executors->DeferExecution([] { FAIL(); }, UpdateType::Frame); });
    executors->Reset();
    EXPECT_TRUE(replacement->IsExecuting());
    executors->Dispose();
    RunFrames();
    EXPECT_THROW_SAYING(replacement->Cancel(), InvalidOperationError, "isn't currently executing");
}

TEST_F(ExecutorTest, ARoutineExecutorGivesOneOutcomeAndLeavesNoRecord) {
    Start(WaitThenNote(&notes, 0));
    Start(WaitThenNote(&notes, 0, true));
    Start(WaitThenNote(&notes, 2));
    Start(WaitThenNote(&notes, 1))->Cancel();
    // The first two routines end inside Start, the third is still waiting and the fourth was
    // cancelled while waiting. Only the third adds notes later.
    EXPECT_EQ(std::exchange(notes, {}), "end complete exception cancel ");
    RunFrames(4);
    EXPECT_EQ(notes, "end complete ");
    EXPECT_EQ(dispatcher->RunningCoroutines(), 0);
    // The third and fourth routines overlapped, while the first two had ended before another
    // began.
    EXPECT_EQ(dispatcher->MaxConcurrentCoroutines(), 2);
    EXPECT_THROW(dispatcher->BeginRoutine(WaitThenNote(&notes, 0)), NotSupportedError);
}

// Unlike a throw before the first wait, a later one does not raise the exception callback. It is
// logged as an error and the executor counts as executing until cancelled.
TEST_F(ExecutorTest, ARoutineThatThrowsLaterExecutesUntilItIsCancelled) {
    const auto executor = Start(WaitThenNote(&notes, 1, true));
    RunFrames(3);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(executor->Cancel());
    EXPECT_EQ(notes, "cancel ");
}

TEST_F(ExecutorTest, AWrapperHandsOutOnlyRealWaits) {
    const auto body = []() -> Routine {
        co_await NextFrame();
        co_await Seconds(2);
    };
    CoroutineWrapper wrapper(body());
    // A wait for the next frame comes back as an empty result; a timed wait is handed to the
    // caller, as the 2 seconds below show.
    EXPECT_FALSE(wrapper.Update());
    EXPECT_EQ(wrapper.Update().value().seconds, 2);
    EXPECT_TRUE(wrapper.IsUpdating());
    EXPECT_FALSE(wrapper.Update());
    EXPECT_TRUE(wrapper.IsFinished());
}

TEST_F(ExecutorTest, AnOperationLogsOnlyUnhandledFailuresAndCanForwardToAnExecutor) {
    struct CountingError : IError {
        void Log() const override { ++logs; }
        mutable int logs = 0;
    } error;
    DefaultAsynchronousOperation<int> operation([&](int value) { notes += std::to_string(value); });
    // The copy is made before the failure handler is added and does not gain it. Its failure is
    // therefore logged, while the original's goes to the handler, so the log count is 1.
    auto earlierCopy = operation;
    operation.failedAction.Add([&] { notes += "failed "; });
    operation.OnFailed(error);
    earlierCopy.OnFailed(error);
    earlierCopy.OnComplete(4);
    EXPECT_EQ(error.logs, 1);

    // Completing the operation ends the executor early. Twelve frames exceed the routine's nine,
    // so a routine still running would have added "end ".
    DefaultAsynchronousOperation<>(Start(WaitThenNote(&notes, 9))).OnComplete();
    RunFrames(12);
    EXPECT_EQ(notes, "failed 4complete ");
}

}  // namespace
}  // namespace Halvix
