#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "core/objects/EngineAsset.h"

namespace Halvix {

class EngineAsyncExecution;

/// A running piece of work, which can be passed wherever an outcome receiver or a handle is expected.
class IAsyncExecutor : public IAsynchronousOperation<>, public IHandle {
public:
    virtual bool IsExecuting() const = 0;
};

/// Runs one piece of work on the dispatcher, once an AsyncExecutorCollection has started it. Its subscribers
/// hear the outcome before it leaves the dispatcher.
class BaseExecutor : public EngineAsset, public IAsyncExecutor {
public:
    struct Callbacks {
        Event<BaseExecutor&> onCancel;
        Event<BaseExecutor&> onComplete;
        Event<BaseExecutor&, const IError&> onFailed;
        Event<BaseExecutor&, std::exception_ptr> onException;

        /// Subscribes to all four outcomes. `action` takes no arguments.
        template <class Receiver, class Action>
        void OnAnyOutcome(Receiver* receiver, const Action& action) {
            onCancel.Add(receiver, action);
            onComplete.Add(receiver, action);
            onFailed.Add(receiver, action);
            onException.Add(receiver, action);
        }
    };

    Callbacks& GetCallbacks() { return callbacks; }

    void OnComplete() final;
    void OnFailed(const IError& error) final;
    void OnException(std::exception_ptr exception) final;
    void OnCancel() final;

    /// Cancels it if it is running.
    void Dispose() override;

protected:
    explicit BaseExecutor(Callbacks callbacks) : callbacks(std::move(callbacks)) {}

    const Ref<EngineAsyncExecution>& ExecutionHandler() const { return executionHandler; }
    virtual void BeginExecution(const Ref<EngineAsyncExecution>& handler) { executionHandler = handler; }
    virtual void EndExecution() { executionHandler = nullptr; }

private:
    friend class AsyncExecutorCollection;

    void Deliver(Engine::FunctionRef<void()> outcome);

    Callbacks callbacks;
    Ref<EngineAsyncExecution> executionHandler;
};

}  // namespace Halvix
