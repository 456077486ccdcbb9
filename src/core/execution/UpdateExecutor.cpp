#include "core/execution/UpdateExecutor.h"

#include "core/execution/EngineAsyncExecution.h"

namespace Halvix {

Ref<UpdateExecutor> UpdateExecutor::Create(UpdateDelegate onUpdate, UpdateType updateType,
                                           Callbacks callbacks) {
    return CreateAsset<UpdateExecutor>(std::move(onUpdate), updateType, std::move(callbacks));
}

UpdateExecutor::UpdateExecutor(UpdateDelegate onUpdate, UpdateType updateType, Callbacks callbacks)
    : BaseExecutor(std::move(callbacks)),
      onUpdate(std::make_shared<const UpdateDelegate>(std::move(onUpdate))),
      updateType(updateType) {}

bool UpdateExecutor::Cancel() {
    if (!IsExecuting()) {
        throw InvalidOperationError("Cannot cancel an update-executor that isn't currently executing.");
    }
    currentUpdateState = UpdateState::Finished;
    OnCancel();
    return true;
}

void UpdateExecutor::HandleUpdate() {
    const std::shared_ptr<const UpdateDelegate> update = onUpdate;
    if ((*update)() == UpdateState::Updating || !IsExecuting()) return;
    currentUpdateState = UpdateState::Finished;
    OnComplete();
}

void UpdateExecutor::BeginExecution(const Ref<EngineAsyncExecution>& handler) {
    if (!IsExecuting()) throw InvalidOperationError("An update-executor that has ended cannot start again.");
    handler->AddUpdateDelegate(this, updateType);
    BaseExecutor::BeginExecution(handler);
}

void UpdateExecutor::EndExecution() {
    currentUpdateState = UpdateState::Finished;
    onUpdate = nullptr;
    if (ExecutionHandler()) ExecutionHandler()->RemoveUpdateDelegate(this, updateType);
    BaseExecutor::EndExecution();
}

}  // namespace Halvix
