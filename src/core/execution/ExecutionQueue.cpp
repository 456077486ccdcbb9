#include "core/execution/ExecutionQueue.h"

#include "engine/object/Errors.h"

namespace Halvix {

namespace {

class ExecutableAction final : public IExecutable {
public:
    explicit ExecutableAction(std::function<void()> action) : action(std::move(action)) {}

    void Execute() override { action(); }

private:
    std::function<void()> action;
};

}  // namespace

void ExecutionQueue::Enqueue(std::shared_ptr<IExecutable> execution) {
    if (!TryEnqueue(std::move(execution))) {
        throw Engine::InvalidOperationError(
            "Execution Queue has been shutdown and will no longer process the queue");
    }
}

void ExecutionQueue::Enqueue(std::function<void()> action) {
    Enqueue(std::make_shared<ExecutableAction>(std::move(action)));
}

bool ExecutionQueue::TryEnqueue(std::shared_ptr<IExecutable> execution) {
    const std::lock_guard lock(mutex);
    if (!shutDown) waiting.items.push_back(std::move(execution));
    return !shutDown;
}

bool ExecutionQueue::TryEnqueue(std::function<void()> action) {
    return TryEnqueue(std::make_shared<ExecutableAction>(std::move(action)));
}

void ExecutionQueue::Remove(std::shared_ptr<IExecutable> execution) {
    const std::lock_guard lock(mutex);
    if (!shutDown) waiting.removedSet.insert(std::move(execution));
}

void ExecutionQueue::Process() {
    Batch batch;
    {
        const std::lock_guard lock(mutex);
        if (waiting.items.empty()) return;
        std::swap(batch, waiting);
    }
    for (const std::shared_ptr<IExecutable>& item : batch.items) {
        if (!item || batch.removedSet.contains(item)) continue;
        try {
            item->Execute();
        } catch (...) {
            // One producer's failure must not cost the others their results.
        }
    }
}

void ExecutionQueue::Shutdown() {
    Batch discarded;  // It outlives the lock, so that no item's destructor runs under it.
    const std::lock_guard lock(mutex);
    shutDown = true;
    std::swap(discarded, waiting);
}

}  // namespace Halvix
