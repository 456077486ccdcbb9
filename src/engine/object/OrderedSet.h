#pragma once

#include <algorithm>
#include <initializer_list>
#include <unordered_set>
#include <vector>

namespace Engine {

/// A hash set that is walked in insertion order. As with OrderedMap, any change invalidates its iterators.
template <class T>
class OrderedSet {
public:
    using key_type = T;
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> initial) {
        for (const T& item : initial) insert(item);
    }

    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }
    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    bool contains(const T& item) const { return members.contains(item); }

    /// False when the item was there already.
    bool insert(const T& item) {
        if (!members.insert(item).second) return false;
        items.push_back(item);
        return true;
    }

    bool erase(const T& item) {
        if (!members.erase(item)) return false;
        items.erase(std::find(items.begin(), items.end(), item));
        return true;
    }

    void clear() {
        members.clear();
        items.clear();
    }

    /// The items in order. Copy this to walk the set while it changes.
    const std::vector<T>& Items() const { return items; }

    bool operator==(const OrderedSet& other) const { return items == other.items; }

private:
    std::vector<T> items;
    std::unordered_set<T> members;
};

}  // namespace Engine
