#include "core/objects/ObjectWrapper.h"

#include "core/execution/AsyncExecutorCollection.h"
#include "core/execution/UpdateExecutor.h"

namespace Halvix {

namespace {

UpdateDelegate DelegateFor(UpdateType updateType, const Ref<Updatable>& instance) {
    static constexpr std::array operations{&Updatable::OnUpdate, &Updatable::OnLateFrame,
                                           &Updatable::OnFixedStep};
    // A component that was never active is destroyed without its hook, and so without unregistering.
    return [instance, operation = At(operations, updateType)] {
        Updatable* target = instance.Get();
        return target ? (target->*operation)() : UpdateState::Finished;
    };
}

}  // namespace

ObjectWrapper::ObjectWrapper() : asynchronousExecutors(New<AsyncExecutorCollection>()) {}

AsyncExecutorCollection& ObjectWrapper::AsynchronousExecutors() const {
    return *asynchronousExecutors;
}

bool ObjectWrapper::IsRegisteredForUpdate(UpdateType updateType) const {
    const auto index = static_cast<std::size_t>(updateType);
    return index < updateExecutorsByUpdateType.size() && updateExecutorsByUpdateType[index];
}

void ObjectWrapper::RegisterForUpdate(UpdateType updateType, const Ref<Updatable>& instance) {
    if (SlotOf(updateType))
        throw ArgumentError("Already registered for the update-type " + EnumName(updateType));

    const Ref<UpdateExecutor> executor =
        UpdateExecutor::Create(DelegateFor(updateType, instance), updateType);
    executor->GetCallbacks().OnAnyOutcome(this, [this, updateType] { SlotOf(updateType) = nullptr; });
    asynchronousExecutors->StartExecutor(executor);
    SlotOf(updateType) = executor;
}

void ObjectWrapper::UnregisterForUpdate(UpdateType updateType) {
    asynchronousExecutors->CancelExecutor(SlotOf(updateType));
}

Ref<UpdateExecutor>& ObjectWrapper::SlotOf(UpdateType updateType) {
    const auto index = static_cast<std::size_t>(updateType);
    if (index >= updateExecutorsByUpdateType.size()) {
        throw ArgumentError("Unexpected update-type " + EnumName(updateType));
    }
    return updateExecutorsByUpdateType[index];
}

}  // namespace Halvix
