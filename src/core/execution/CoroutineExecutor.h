#pragma once

#include <optional>

#include "core/execution/BaseExecutor.h"

namespace Halvix {

/// Runs a routine on the dispatcher. An exception in the first step is its outcome; a later one goes to the
/// runtime, and the executor then counts as executing until it is cancelled.
class CoroutineExecutor final : public BaseExecutor {
public:
    static Ref<CoroutineExecutor> Create(Routine routine, Callbacks callbacks = {});
    CoroutineExecutor(Routine routine, Callbacks callbacks);

    bool IsExecuting() const override { return executing; }
    /// Throws InvalidOperationError unless it is executing.
    bool Cancel() override;

private:
    Routine Run();
    void BeginExecution(const Ref<EngineAsyncExecution>& handler) override;
    void EndExecution() override;

    Routine initialRoutine;
    bool executing = false;
    bool starting = false;
};

/// Steps a routine, and those nested in it, by hand.
class CoroutineWrapper {
public:
    explicit CoroutineWrapper(Routine routine) : routine(std::move(routine)) {}

    bool IsFinished() const { return routine.Finished(); }
    bool IsUpdating() const { return !IsFinished(); }

    /// One step. Gives the wait that ended it, or nothing for a plain frame and when the routine has ended.
    std::optional<Engine::Wait> Update();
    void Dispose() { routine = {}; }

private:
    Routine routine;
};

}  // namespace Halvix
