#pragma once

#include "core/execution/BaseExecutor.h"

namespace Halvix {

/// The running executors of one object, which end together when the object is reset or ends.
class AsyncExecutorCollection final : public Engine::Object {
public:
    /// Brings the dispatcher into being if this is the first collection.
    AsyncExecutorCollection();

    void StartExecutor(const Ref<BaseExecutor>& executor);
    void CancelExecutor(const Ref<IAsyncExecutor>& executor) { executor->Cancel(); }

    /// Runs `action` once, in the next pass of that phase, unless it is cancelled first.
    Ref<IAsyncExecutor> DeferExecution(std::function<void()> action, UpdateType updateType);

    /// Cancels the executors that are running now. One that a cancellation starts stays in the collection.
    void Reset();
    /// Cancels them all, and refuses new ones.
    void Dispose();

private:
    Ref<EngineAsyncExecution> executionHandler;
    OrderedSet<Ref<BaseExecutor>> executors;
};

}  // namespace Halvix
