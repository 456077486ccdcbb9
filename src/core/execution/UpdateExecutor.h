#pragma once

#include "core/execution/BaseExecutor.h"

namespace Halvix {

/// Calls one callback in every pass of one phase, until that returns Finished or the executor is cancelled.
class UpdateExecutor final : public BaseExecutor {
public:
    static Ref<UpdateExecutor> Create(UpdateDelegate onUpdate, UpdateType updateType,
                                      Callbacks callbacks = {});
    UpdateExecutor(UpdateDelegate onUpdate, UpdateType updateType, Callbacks callbacks);

    bool IsExecuting() const override { return currentUpdateState == UpdateState::Updating; }
    /// Throws InvalidOperationError once it has ended.
    bool Cancel() override;

private:
    friend class UpdateCollection;

    void HandleUpdate();
    void BeginExecution(const Ref<EngineAsyncExecution>& handler) override;
    void EndExecution() override;

    /// Let go at the end, since it holds the owner; a call shares it, since it may cancel itself.
    std::shared_ptr<const UpdateDelegate> onUpdate;
    UpdateType updateType;
    UpdateState currentUpdateState = UpdateState::Updating;
};

}  // namespace Halvix
