#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace Halvix {

/// Work that is handed to the main thread.
class IExecutable {
public:
    virtual ~IExecutable() = default;

    virtual void Execute() = 0;
};

/// Carries work from any thread to the main one. A producer holds it by shared_ptr, so it outlives them all.
/// Work queued from another thread must hold no Ref.
class ExecutionQueue {
public:
    /// These throw InvalidOperationError after Shutdown.
    void Enqueue(std::shared_ptr<IExecutable> execution);
    void Enqueue(std::function<void()> action);
    /// For a thread that no exception may leave: false after Shutdown.
    bool TryEnqueue(std::shared_ptr<IExecutable> execution);
    bool TryEnqueue(std::function<void()> action);

    /// Has the next batch skip the item.
    void Remove(std::shared_ptr<IExecutable> execution);

    /// Runs what has been queued so far, in order, dropping exceptions. Main thread only.
    void Process();
    /// Discards what is queued.
    void Shutdown();

private:
    struct Batch {
        std::vector<std::shared_ptr<IExecutable>> items;
        /// It owns its members, or a new item at an old one's address would be skipped.
        std::unordered_set<std::shared_ptr<IExecutable>> removedSet;
    };

    std::mutex mutex;
    Batch waiting;
    bool shutDown = false;
};

}  // namespace Halvix
