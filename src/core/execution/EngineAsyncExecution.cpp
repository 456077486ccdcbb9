#include "core/execution/EngineAsyncExecution.h"

namespace Halvix {

namespace {

[[noreturn]] void ThrowBlocked() {
    throw NotSupportedError("Method is not supported in the Halvix engine.");
}

}  // namespace

void UpdateCollection::AddDelegate(const Ref<UpdateExecutor>& executor) {
    delegates.Add(executor);
    ++totalDelegates;
}

void UpdateCollection::Update() {
    for (const Ref<UpdateExecutor>& executor : delegates) executor->HandleUpdate();
    maxDelegates = std::max(maxDelegates, delegates.Count());
}

void EngineAsyncExecution::AddUpdateDelegate(const Ref<UpdateExecutor>& executor, UpdateType updateType) {
    std::optional<UpdateCollection>& collection = At(collectionsByType, updateType);
    if (!collection) collection.emplace();
    collection->AddDelegate(executor);
}

void EngineAsyncExecution::RemoveUpdateDelegate(const Ref<UpdateExecutor>& executor, UpdateType updateType) {
    std::optional<UpdateCollection>& collection = At(collectionsByType, updateType);
    if (!collection) Engine::ThrowMissingKey();
    collection->RemoveDelegate(executor);
}

void EngineAsyncExecution::CreateCoroutineForExecutor(Routine routine,
                                                      const Ref<CoroutineExecutor>& executor) {
    // It is recorded first, because the first step runs at once and may end the executor.
    coroutinesByExecutor.Add(executor, {});
    maxConcurrentCoroutines = std::max(maxConcurrentCoroutines, coroutinesByExecutor.Count());
    ++totalSpawnedCoroutines;

    const RoutineHandle handle = Component::BeginRoutine(std::move(routine));
    if (coroutinesByExecutor.ContainsKey(executor)) {
        coroutinesByExecutor.Set(executor, handle);
    } else {
        handle.Stop();
    }
}

void EngineAsyncExecution::CancelCoroutineExecutor(const Ref<CoroutineExecutor>& executor) {
    const RoutineHandle handle = coroutinesByExecutor[executor];
    coroutinesByExecutor.Remove(executor);
    handle.Stop();
}

RoutineHandle EngineAsyncExecution::BeginRoutine(Routine) {
    ThrowBlocked();
}

void EngineAsyncExecution::StopRoutine(const RoutineHandle&) {
    ThrowBlocked();
}

void EngineAsyncExecution::StopAllRoutines() {
    ThrowBlocked();
}

void EngineAsyncExecution::Update(UpdateType updateType) {
    if (std::optional<UpdateCollection>& collection = At(collectionsByType, updateType)) collection->Update();
}

}  // namespace Halvix
