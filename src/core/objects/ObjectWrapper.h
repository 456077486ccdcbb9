#pragma once

#include <array>

#include "core/Vocabulary.h"
#include "core/execution/UpdateType.h"

namespace Halvix {

class AsyncExecutorCollection;
class Updatable;
class UpdateExecutor;

/// The bookkeeping behind an Updatable: its executors, and which of them serves each phase.
class ObjectWrapper final : public Engine::Object {
public:
    ObjectWrapper();

    AsyncExecutorCollection& AsynchronousExecutors() const;

    bool IsRegisteredForUpdate(UpdateType updateType) const;
    void RegisterForUpdate(UpdateType updateType, const Ref<Updatable>& instance);
    void UnregisterForUpdate(UpdateType updateType);

private:
    Ref<UpdateExecutor>& SlotOf(UpdateType updateType);

    Ref<AsyncExecutorCollection> asynchronousExecutors;
    std::array<Ref<UpdateExecutor>, 3> updateExecutorsByUpdateType;
};

}  // namespace Halvix
