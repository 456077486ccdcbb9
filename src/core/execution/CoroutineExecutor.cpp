#include "core/execution/CoroutineExecutor.h"

#include "core/execution/EngineAsyncExecution.h"

namespace Halvix {

Ref<CoroutineExecutor> CoroutineExecutor::Create(Routine routine, Callbacks callbacks) {
    return CreateAsset<CoroutineExecutor>(std::move(routine), std::move(callbacks));
}

CoroutineExecutor::CoroutineExecutor(Routine routine, Callbacks callbacks)
    : BaseExecutor(std::move(callbacks)), initialRoutine(std::move(routine)) {}

bool CoroutineExecutor::Cancel() {
    if (!std::exchange(executing, false)) {
        throw InvalidOperationError("Cannot cancel a coroutine that isn't currently executing.");
    }
    OnCancel();
    return true;
}

Routine CoroutineExecutor::Run() {
    std::exception_ptr failure;
    try {
        co_await std::move(initialRoutine);
    } catch (...) {
        if (!starting) throw;
        failure = std::current_exception();
    }
    if (!std::exchange(executing, false)) co_return;
    if (failure) {
        OnException(failure);
    } else {
        OnComplete();
    }
}

void CoroutineExecutor::BeginExecution(const Ref<EngineAsyncExecution>& handler) {
    BaseExecutor::BeginExecution(handler);
    executing = starting = true;
    handler->CreateCoroutineForExecutor(Run(), this);
    starting = false;
}

void CoroutineExecutor::EndExecution() {
    executing = false;
    if (ExecutionHandler()) ExecutionHandler()->CancelCoroutineExecutor(this);
    BaseExecutor::EndExecution();
}

std::optional<Engine::Wait> CoroutineWrapper::Update() {
    std::optional<Engine::Wait> wait = routine.Step();
    if (wait && wait->kind == Engine::Wait::Kind::NextFrame) return std::nullopt;
    return wait;
}

}  // namespace Halvix
