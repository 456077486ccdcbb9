/*
 * Keeps the entries in a vector, in the order they were added, beside a hash map from each key to
 * its index there. Lookups go through the hash map; walking, size and comparison use only the
 * vector. Each change has to update both, or a key would lead to the wrong entry.
 */
#pragma once

#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object/Errors.h"

namespace Engine {

/// A hash map that is walked in insertion order. It reads like the standard maps, but its iterators are a
/// vector's: adding or removing an entry invalidates them, and removing takes linear time.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        // For a repeated key the last value wins, in the place of the first.
        for (const auto& [key, value] : initial) insert_or_assign(key, value);
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool contains(const Key& key) const { return positions.contains(key); }
    iterator find(const Key& key) { return begin() + PositionOf(key); }
    const_iterator find(const Key& key) const { return begin() + PositionOf(key); }
    Value& at(const Key& key) { return Lookup(*this, key); }
    const Value& at(const Key& key) const { return Lookup(*this, key); }
    // Adds a value-initialised Value when the key is missing, so even a read through this can grow
    // the map and invalidate iterators.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // When the key is taken, its value stays as it is and the arguments go unused.
        if (const auto found = find(key); found != end()) return {found, false};
        entries.emplace_back(key, Value(std::forward<Args>(args)...));
        // Reads the stored key, because `key` may refer to a value inside `entries`, whose buffer
        // emplace_back may just have replaced.
        positions.emplace(entries.back().first, entries.size() - 1);
        return {end() - 1, true};
    }

    void insert_or_assign(const Key& key, Value value) {
        if (const auto found = find(key); found != end()) {
            // The entry keeps its place in the order.
            found->second = std::move(value);
        } else {
            try_emplace(key, std::move(value));
        }
    }

    /// Adds a new entry, throwing ArgumentError when the key is taken.
    void Add(const Key& key, Value value) {
        if (!try_emplace(key, std::move(value)).second) {
            throw ArgumentError("An item with the same key has already been added");
        }
    }

    bool erase(const Key& key) {
        const auto found = positions.find(key);
        if (found == positions.end()) return false;
        // Copied out first, since erasing `found` invalidates it.
        const std::size_t removed = found->second;
        positions.erase(found);
        entries.erase(begin() + removed);
        // Later entries have moved up by one: after removing position 1 of 0 to 3, positions 2 and
        // 3 become 1 and 2.
        for (auto& [other, position] : positions) {
            if (position > removed) --position;
        }
        return true;
    }

    void clear() {
        positions.clear();
        entries.clear();
    }

    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    // A missing key gives size(), which makes find return end().
    std::size_t PositionOf(const Key& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? entries.size() : found->second;
    }

    std::vector<value_type> entries;
    std::unordered_map<Key, std::size_t> positions;
};

}  // namespace Engine
