/*
 * Holds a reference to each executor it starts until that executor ends, and cancels those still
 * running on Reset() or Dispose().
 */
#include "core/execution/AsyncExecutorCollection.h"

#include "core/execution/EngineAsyncExecution.h"
#include "core/scenes/HierarchyHelper.h"

namespace Halvix {

AsyncExecutorCollection::AsyncExecutorCollection()
    : executionHandler(HierarchyHelper::GetChildOfHalvixRoot<EngineAsyncExecution>()) {}

void AsyncExecutorCollection::StartExecutor(const Ref<BaseExecutor>& executor) {
    if (executionHandler.Empty()) throw InvalidOperationError("The executor collection has been disposed");
    // Subscribed and inserted before it begins, so one that ends at once still leaves the set. The
    // pointer is raw because a Ref in the executor's own callbacks would keep it alive.
    executor->GetCallbacks().OnAnyOutcome(this, [this, ended = &*executor] { executors.erase(ended); });
    executors.insert(executor);
    executor->BeginExecution(executionHandler);
}

Ref<IAsyncExecutor> AsyncExecutorCollection::DeferExecution(std::function<void()> action,
                                                            UpdateType updateType) {
    const Ref<UpdateExecutor> executor = UpdateExecutor::Create(
        [action = std::move(action)] {
            action();
            return UpdateState::Finished;
        },
        updateType);
    StartExecutor(executor);
    return executor;
}

void AsyncExecutorCollection::Reset() {
    // Walks a copy, because a cancellation erases from executors through the callback. It may also
    // have ended a later executor, hence the check.
    for (const Ref<BaseExecutor>& executor : std::vector(executors.Items())) {
        if (executor->IsExecuting()) executor->Cancel();
        executors.erase(executor);
    }
}

void AsyncExecutorCollection::Dispose() {
    Reset();
    // Cleared between the two passes, so that whatever the second one's cancellations try to start
    // is refused.
    executionHandler = nullptr;
    Reset();  // Whatever the first cancellations started.
}

}  // namespace Halvix
