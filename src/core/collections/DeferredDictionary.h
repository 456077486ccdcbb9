/*
 * Lets a map change while its keys or values are walked by splitting it into applied entries,
 * entries to add and keys to remove. Lookups and counts combine all three, so a change shows at
 * once, while the merge into the applied entries waits until no walk holds the dictionary. A View
 * copies the keys or values it will show, and its walk acquires the dictionary behind it.
 */
#pragma once

#include "core/collections/DeferredCollection.h"
#include "engine/object/OrderedMap.h"
#include "engine/object/OrderedSet.h"

namespace Halvix {

/// A map, in insertion order, that may be changed from inside a `for` over its Keys() or Values(). There is
/// no walk over pairs: walk the keys and look the values up.
template <class Key, class Value>
class DeferredDictionary final : public DeferredCollection {
    template <class T, bool OfKeys>
    class View;

public:
    using KeyCollection = View<Key, true>;
    using ValueCollection = View<Value, false>;

    // Exact because no key is in both maps and keysToRemove marks applied keys only: 3 applied, 1
    // to add and 2 to remove give 2.
    int Count() const {
        return static_cast<int>(applied.size() + valuesToAddByKey.size() - keysToRemove.size());
    }
    bool ContainsKey(const Key& key) const { return TryGetValue(key) != nullptr; }

    /// Null when there is no such key. The pointer is good until the next change.
    const Value* TryGetValue(const Key& key) const {
        if (const auto found = applied.find(key); found != applied.end()) {
            return keysToRemove.contains(key) ? nullptr : &found->second;
        }
        const auto pending = valuesToAddByKey.find(key);
        return pending == valuesToAddByKey.end() ? nullptr : &pending->second;
    }

    const Value& operator[](const Key& key) const {
        if (const Value* value = TryGetValue(key)) return *value;
        throw Engine::KeyNotFoundError("Cannot find key " + MemberText(key));
    }

    void Add(const Key& key, Value value) {
        if (ContainsKey(key)) {
            throw Engine::ArgumentError("The key '" + MemberText(key) +
                                        "' already exists in this dictionary.");
        }
        // A key marked for removal is still in applied, so it is unmarked and its value
        // overwritten there; queueing it would put one key in both maps. With a and b applied,
        // Remove(a) in a walk makes Count() 1, and adding a again makes it 2.
        auto& entries = keysToRemove.erase(key) ? applied : valuesToAddByKey;
        entries.insert_or_assign(key, std::move(value));
        ApplyUnlessAcquired();
    }

    /// Adds the entry or replaces it.
    void Set(Key key, Value value) {
        // The parameters are copies, so they stay valid even if the caller passed references into
        // the entry that this erases.
        Remove(key);
        Add(key, std::move(value));
    }

    bool Remove(const Key& key) {
        // False for a key that is already marked or was never present. A key still waiting to be
        // added is just dropped from the queue.
        const bool removed = applied.contains(key) ? keysToRemove.insert(key) : valuesToAddByKey.erase(key);
        ApplyUnlessAcquired();
        return removed;
    }

    void Clear() {
        RequireFreeToClear();
        applied.clear();
        valuesToAddByKey.clear();
        keysToRemove.clear();
    }

    /// The keys or values of this moment. A walk over them skips the entries removed since.
    KeyCollection Keys() { return KeyCollection(*this); }
    ValueCollection Values() { return ValueCollection(*this); }

private:
    template <class T, bool OfKeys>
    class View {
    public:
        explicit View(DeferredDictionary& dictionary) : dictionary(dictionary) {
            // Entries waiting to be added come first. Marked keys are copied as well, and the
            // walk's Contains() check skips them.
            for (const auto* entries : {&dictionary.valuesToAddByKey, &dictionary.applied}) {
                for (const auto& entry : *entries) snapshot.push_back(std::get < OfKeys ? 0 : 1 > (entry));
            }
        }

        int Count() const { return dictionary.Count(); }
        bool Contains(const T& member) const {
            if constexpr (OfKeys) {
                return dictionary.ContainsKey(member);
            } else {
                return dictionary.ContainsValue(member);
            }
        }
        void Acquire() { dictionary.Acquire(); }
        void Release() { dictionary.Release(); }

        // The enumerator reads the snapshot in place, so the view must outlive it; a `for` over
        // Keys() keeps the temporary view alive.
        DeferredCollectionEnumerator<View, T> begin() { return {*this, snapshot, std::nullopt}; }
        std::default_sentinel_t end() const { return {}; }

    private:
        DeferredDictionary& dictionary;
        std::vector<T> snapshot;
    };

    bool ContainsValue(const Value& wanted) const {
        for (const auto* entries : {&valuesToAddByKey, &applied}) {
            for (const auto& [key, value] : *entries) {
                if (value == wanted && !keysToRemove.contains(key)) return true;
            }
        }
        return false;
    }

    void ApplyPendingChanges() override {
        for (const Key& key : keysToRemove) applied.erase(key);
        // No key here is in applied, as Add() queues only keys that are absent from it.
        for (auto& [key, value] : valuesToAddByKey) applied.Add(key, std::move(value));
        keysToRemove.clear();
        valuesToAddByKey.clear();
    }

    Engine::OrderedMap<Key, Value> applied;
    Engine::OrderedMap<Key, Value> valuesToAddByKey;
    Engine::OrderedSet<Key> keysToRemove;
};

}  // namespace Halvix
