/*
 * Logs each insertion and removal as an operation and replays the log on the vector once no walk
 * holds the list. The occurrence counts and the total change when an operation is logged, so
 * Contains() and Count() need not wait for the replay. A walk begun with operations waiting
 * replays them on a copy; otherwise it reads the vector in place.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "core/collections/DeferredCollection.h"
#include "engine/object/Errors.h"

namespace Halvix {

/// A list that may be changed from inside a `for` over it.
template <class T>
class DeferredList final : public DeferredCollection {
public:
    using Enumerator = DeferredCollectionEnumerator<DeferredList, T>;
    /// Says where an item belongs. It is asked when the insertion is applied, with the list as it is then.
    using InsertionCalculationDelegate = std::function<int(const std::vector<T>& list, const T& item)>;

    int Count() const { return count; }
    bool Contains(const T& item) const { return referenceCountsByItem.contains(item); }

    void Add(const T& item) { Insert(item, InsertionCalculationDelegate()); }

    void Insert(const T& item, InsertionCalculationDelegate insertionDelegate) {
        operations.push_back({item, false, std::move(insertionDelegate)});
        CountOccurrence(item);
        ApplyUnlessAcquired();
    }

    void Insert(int index, const T& item) {
        // During a walk a fixed index would be used only later, after operations logged earlier
        // may have shifted the items.
        if (GetReferenceCount() > 0) {
            throw Engine::InvalidOperationError(
                "Cannot insert an item when the list has already been acquired elsewhere.");
        }
        if (index < 0 || index > count) Engine::ThrowBadIndex(index, applied.size());
        Insert(item, [index](const std::vector<T>&, const T&) { return index; });
    }

    /// Removes the first occurrence, throwing KeyNotFoundError when there is none.
    void Remove(const T& item) {
        // The lookup throws before anything has changed. The operation logged below holds its own
        // copy, so `item` may refer to the very element being removed.
        if (--Engine::Lookup(referenceCountsByItem, item) == 0) referenceCountsByItem.erase(item);
        --count;
        operations.push_back({item, true, {}});
        ApplyUnlessAcquired();
    }

    void Clear() {
        RequireFreeToClear();
        applied.clear();
        operations.clear();
        referenceCountsByItem.clear();
        count = 0;
    }

    Enumerator begin() { return Enumerator(*this, applied, SnapshotIfPending()); }
    std::default_sentinel_t end() const { return {}; }

private:
    struct Operation {
        T item;
        bool removes;
        InsertionCalculationDelegate insertionDelegate;  ///< Empty to append.

        void ApplyTo(std::vector<T>& list) const {
            if (removes) {
                // The item is there to be found, since Remove() logs only items with an occurrence
                // left and the log is replayed in order.
                list.erase(std::find(list.begin(), list.end(), item));
                return;
            }
            const int size = static_cast<int>(list.size());
            // Clamped to the list: with 3 items, 9 becomes 3 and -1 becomes 0.
            const int index = insertionDelegate ? std::clamp(insertionDelegate(list, item), 0, size) : size;
            list.insert(list.begin() + index, item);
        }
    };

    void CountOccurrence(const T& item) {
        ++referenceCountsByItem[item];
        ++count;
    }

    std::optional<std::vector<T>> SnapshotIfPending() const {
        if (operations.empty()) return std::nullopt;
        std::vector<T> snapshot = applied;
        // Insertion delegates run here and again when the log is applied, so they must not count
        // on being called once.
        for (const Operation& operation : operations) operation.ApplyTo(snapshot);
        return snapshot;
    }

    void ApplyPendingChanges() override {
        for (const Operation& operation : operations) operation.ApplyTo(applied);
        operations.clear();
    }

    std::vector<T> applied;
    std::vector<Operation> operations;
    // Occurrences, with the log counted in: a list of a, a still contains a after one removal.
    std::unordered_map<T, int> referenceCountsByItem;
    int count = 0;
};

}  // namespace Halvix
