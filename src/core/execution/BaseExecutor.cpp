#include "core/execution/BaseExecutor.h"

namespace Halvix {

void BaseExecutor::OnComplete() {
    Deliver([&] { callbacks.onComplete(*this); });
}

void BaseExecutor::OnFailed(const IError& error) {
    Deliver([&] { callbacks.onFailed(*this, error); });
}

void BaseExecutor::OnException(std::exception_ptr exception) {
    Deliver([&] { callbacks.onException(*this, exception); });
}

void BaseExecutor::OnCancel() {
    Deliver([&] { callbacks.onCancel(*this); });
}

void BaseExecutor::Dispose() {
    if (IsExecuting()) Cancel();
    EngineAsset::Dispose();
}

void BaseExecutor::Deliver(Engine::FunctionRef<void()> outcome) {
    const auto detach = [&] {
        EndExecution();
        callbacks = {};
    };
    try {
        outcome();
    } catch (...) {
        detach();
        throw;
    }
    detach();
}

}  // namespace Halvix
