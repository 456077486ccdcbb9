#pragma once

#include "core/execution/ExecutionQueue.h"
#include "core/managers/Manager.h"

namespace Halvix {

/// Runs work from other threads on the main one, once a frame.
class ExecutionManager : public Manager {
public:
    /// What another thread holds, since it can hold no Ref to the manager.
    const std::shared_ptr<ExecutionQueue>& Queue() const { return executionQueue; }

    void EnqueueExecution(std::shared_ptr<IExecutable> execution) {
        executionQueue->Enqueue(std::move(execution));
    }
    void EnqueueExecution(std::function<void()> action) { executionQueue->Enqueue(std::move(action)); }
    template <class T, class Action>
    void EnqueueExecution(T value, Action action) {
        EnqueueExecution([value = std::move(value), action = std::move(action)] { action(value); });
    }
    template <class T1, class T2, class Action>
    void EnqueueExecution(T1 first, T2 second, Action action) {
        EnqueueExecution([first = std::move(first), second = std::move(second), action = std::move(action)] {
            action(first, second);
        });
    }
    void RemoveExecution(std::shared_ptr<IExecutable> execution) {
        executionQueue->Remove(std::move(execution));
    }

    void HandleFrame() override { executionQueue->Process(); }
    void HandleDestroyed() override;

protected:
    void OnShutdown() override;

private:
    const std::shared_ptr<ExecutionQueue> executionQueue = std::make_shared<ExecutionQueue>();
};

}  // namespace Halvix
