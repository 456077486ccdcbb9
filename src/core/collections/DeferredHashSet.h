/*
 * Keeps a set as applied items plus two queues, additions and removals, so that a walk can read
 * the applied items in place while Add() and Remove() touch only the queues. Contains() and
 * Count() combine the three, and the last Release() merges them. A walk begun while changes are
 * queued reads a snapshot instead.
 */
#pragma once

#include "core/collections/DeferredCollection.h"
#include "engine/object/OrderedSet.h"

namespace Halvix {

/// A set, in insertion order, that may be changed from inside a `for` over it.
template <class T>
class DeferredHashSet final : public DeferredCollection {
public:
    using Enumerator = DeferredCollectionEnumerator<DeferredHashSet, T>;

    int Count() const { return static_cast<int>(applied.size() + itemsToAdd.size() - itemsToRemove.size()); }
    bool Contains(const T& item) const {
        return applied.contains(item) ? !itemsToRemove.contains(item) : itemsToAdd.contains(item);
    }

    /// False when the item was a member already.
    bool Add(const T& item) {
        // Adding back an applied item only clears its removal mark, so itemsToAdd never holds an
        // item that applied has, which Count() relies on.
        const bool added = applied.contains(item) ? itemsToRemove.erase(item) : itemsToAdd.insert(item);
        ApplyUnlessAcquired();
        return added;
    }

    bool Remove(const T& item) {
        const bool removed = applied.contains(item) ? itemsToRemove.insert(item) : itemsToAdd.erase(item);
        ApplyUnlessAcquired();
        return removed;
    }

    void Clear() {
        RequireFreeToClear();
        applied.clear();
        itemsToAdd.clear();
        itemsToRemove.clear();
    }

    Enumerator begin() { return Enumerator(*this, applied.Items(), SnapshotIfPending()); }
    std::default_sentinel_t end() const { return {}; }

private:
    bool HasPendingChanges() const { return !itemsToAdd.empty() || !itemsToRemove.empty(); }

    std::optional<std::vector<T>> SnapshotIfPending() const {
        if (!HasPendingChanges()) return std::nullopt;
        // With 1, 2, 3 applied, 4 to add and 2 to remove, the walk goes 4, 1, 3; once merged, the
        // order is 1, 3, 4.
        std::vector<T> snapshot = itemsToAdd.Items();
        for (const T& item : applied) {
            if (!itemsToRemove.contains(item)) snapshot.push_back(item);
        }
        return snapshot;
    }

    void ApplyPendingChanges() override {
        if (!HasPendingChanges()) return;
        for (const T& item : itemsToRemove) applied.erase(item);
        for (const T& item : itemsToAdd) applied.insert(item);
        itemsToRemove.clear();
        itemsToAdd.clear();
    }

    Engine::OrderedSet<T> applied;
    Engine::OrderedSet<T> itemsToAdd;
    Engine::OrderedSet<T> itemsToRemove;
};

}  // namespace Halvix
