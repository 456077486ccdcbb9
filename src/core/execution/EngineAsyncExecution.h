#pragma once

#include <array>
#include <optional>

#include "core/Vocabulary.h"
#include "core/collections/DeferredDictionary.h"
#include "core/collections/DeferredHashSet.h"
#include "core/execution/CoroutineExecutor.h"
#include "core/execution/UpdateExecutor.h"

namespace Halvix {

/// The update executors of one phase, in the order in which they began.
class UpdateCollection {
public:
    void AddDelegate(const Ref<UpdateExecutor>& executor);
    void RemoveDelegate(const Ref<UpdateExecutor>& executor) { delegates.Remove(executor); }
    /// One pass. An exception ends it, and leaves the executor that threw in place.
    void Update();

    int Count() const { return delegates.Count(); }
    int MaxDelegates() const { return maxDelegates; }
    int TotalDelegates() const { return totalDelegates; }

private:
    DeferredHashSet<Ref<UpdateExecutor>> delegates;
    int maxDelegates = 0;
    int totalDelegates = 0;
};

/// The one dispatcher, under the framework's root, on which every executor runs.
class EngineAsyncExecution final : public Engine::Component {
public:
    void AddUpdateDelegate(const Ref<UpdateExecutor>& executor, UpdateType updateType);
    void RemoveUpdateDelegate(const Ref<UpdateExecutor>& executor, UpdateType updateType);

    void CreateCoroutineForExecutor(Routine routine, const Ref<CoroutineExecutor>& executor);
    void CancelCoroutineExecutor(const Ref<CoroutineExecutor>& executor);

    /// For diagnosis. Null for a phase that nothing has registered for yet.
    int RunningCoroutines() const { return coroutinesByExecutor.Count(); }
    int MaxConcurrentCoroutines() const { return maxConcurrentCoroutines; }
    int TotalSpawnedCoroutines() const { return totalSpawnedCoroutines; }

    void HandleFrame() override { Update(UpdateType::Frame); }
    void HandleLateFrame() override { Update(UpdateType::LateFrame); }
    void HandleFixedStep() override { Update(UpdateType::FixedStep); }

    /// Routines reach the dispatcher only through executors: these three throw NotSupportedError.
    RoutineHandle BeginRoutine(Routine routine) override;
    void StopRoutine(const RoutineHandle& handle) override;
    void StopAllRoutines() override;

private:
    void Update(UpdateType updateType);

    std::array<std::optional<UpdateCollection>, 3> collectionsByType;
    DeferredDictionary<Ref<CoroutineExecutor>, RoutineHandle> coroutinesByExecutor;
    int maxConcurrentCoroutines = 0;
    int totalSpawnedCoroutines = 0;
};

}  // namespace Halvix
