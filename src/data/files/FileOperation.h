#pragma once

#include <mutex>

#include "core/execution/MainThreadAction.h"
#include "core/managers/ManagedObject.h"
#include "data/files/FileManager.h"

namespace Halvix {

/// All that a file request's worker and the main thread share.
class FileWork {
public:
    enum class State { Active, Complete, Failed, Exception, Done, Cancelled };

    struct Outcome {
        State state = State::Active;
        Engine::Bytes data;
        std::exception_ptr exception;
    };

    /// For the worker. Both are ignored, and Complete is false, once the request has been cancelled.
    bool Complete(Engine::Bytes data = {});
    void Fail(State kind, std::exception_ptr exception);

    /// For the main thread. False when the request is already done or cancelled.
    bool Cancel();
    /// Takes the worker's outcome, and leaves the state Done.
    Outcome Take();

private:
    bool Record(Outcome result);

    std::mutex mutex;
    Outcome outcome;
};

/// The main thread's side of one request to the file manager.
class FileOperation : public ManagedObject<FileManager>, public IHandle {
public:
    explicit FileOperation(DefaultAsynchronousOperation<Engine::Bytes> operation)
        : asynchronousOperation(std::move(operation)) {}

    /// Wraps the task for a worker, so that its outcome comes back through the queue.
    std::function<void()> MakeJob(std::function<void(FileWork&)> task, std::shared_ptr<ExecutionQueue> queue);

    /// A write that has already been marked complete still reaches its target.
    bool Cancel() override;

protected:
    void OnShutdown() override;

private:
    void Execute();

    DefaultAsynchronousOperation<Engine::Bytes> asynchronousOperation;
    const std::shared_ptr<FileWork> work = std::make_shared<FileWork>();
    MainThreadAction delivery;
};

}  // namespace Halvix
