#include "core/patterns/Controller.h"

namespace Halvix {

void ControllerInitialisationWrapper::SetInitialised(bool value) {
    if (!value) return Reset();
    if (state != State::Uninitialised) return;
    state = State::Initialising;
    completionHandle = asyncExecutors->DeferExecution(Bind(this, &ControllerInitialisationWrapper::Announce),
                                                      UpdateType::Frame);
}

void ControllerInitialisationWrapper::Reset() {
    state = State::Uninitialised;
    // Resetting the controller may have cancelled it already.
    if (completionHandle && completionHandle->IsExecuting()) completionHandle->Cancel();
    completionHandle = nullptr;
}

void ControllerInitialisationWrapper::Dispose() {
    Reset();
    onInitialised = nullptr;
    asyncExecutors = nullptr;
}

void ControllerInitialisationWrapper::Announce() {
    state = State::Initialised;
    completionHandle = nullptr;
    // A copy, as the handler may dispose of this.
    if (const auto handler = onInitialised) handler();
}

}  // namespace Halvix
