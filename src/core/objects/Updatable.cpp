#include "core/objects/Updatable.h"

#include "core/execution/AsyncExecutorCollection.h"
#include "core/objects/ObjectWrapper.h"

namespace Halvix {

namespace {

[[noreturn]] void ThrowNotOverridden() {
    throw InvalidOperationError("Don't call down to this base method - it's not necessary.");
}

}  // namespace

bool Updatable::IsRegisteredForUpdate(UpdateType updateType) const {
    return wrapper && wrapper->IsRegisteredForUpdate(updateType);
}

void Updatable::RegisterForUpdate(UpdateType updateType) {
    Wrapper().RegisterForUpdate(updateType, this);
}

void Updatable::UnregisterForUpdate(UpdateType updateType) {
    if (IgnoresUnregistering()) return;
    if (!IsRegisteredForUpdate(updateType)) Engine::ThrowMissingKey();
    wrapper->UnregisterForUpdate(updateType);
}

AsyncExecutorCollection& Updatable::GetAsynchronousExecutors() {
    return Wrapper().AsynchronousExecutors();
}

void Updatable::Reset() {
    if (wrapper) wrapper->AsynchronousExecutors().Reset();
}

UpdateState Updatable::OnUpdate() {
    ThrowNotOverridden();
}

UpdateState Updatable::OnLateFrame() {
    ThrowNotOverridden();
}

UpdateState Updatable::OnFixedStep() {
    ThrowNotOverridden();
}

void Updatable::EndUpdates() {
    if (wrapper) wrapper->AsynchronousExecutors().Dispose();
    wrapper = nullptr;
    ended = true;
}

ObjectWrapper& Updatable::Wrapper() {
    if (ended) throw InvalidOperationError("The object has ended, and can run no more updates or executors");
    if (!wrapper) wrapper = New<ObjectWrapper>();
    return *wrapper;
}

}  // namespace Halvix
