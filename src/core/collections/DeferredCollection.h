#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/collections/IReferenceCount.h"

namespace Halvix {

/// The base of the collections that may be changed while they are walked. A walk acquires the collection;
/// changes made meanwhile show in every query at once, but are only applied when the last walk ends.
class DeferredCollection : public IReferenceCount {
public:
    DeferredCollection() = default;
    /// A copy has the members of the original but none of its walkers.
    DeferredCollection(const DeferredCollection&) {}
    DeferredCollection& operator=(const DeferredCollection&) = delete;

    int GetReferenceCount() const final { return referenceCount; }
    void Acquire() final;
    void Release() final;

protected:
    virtual void ApplyPendingChanges() = 0;
    void ApplyUnlessAcquired();
    void RequireFreeToClear() const;

private:
    int referenceCount = 0;
};

/// The iterator of a deferred collection, which it keeps acquired for as long as it lives. It visits what was
/// there when the walk began, less whatever has been removed since.
template <class Collection, class T>
class DeferredCollectionEnumerator {
public:
    /// `applied` is walked in place unless there is a `snapshot`, so that most walks allocate nothing.
    DeferredCollectionEnumerator(Collection& collection, const std::vector<T>& applied,
                                 std::optional<std::vector<T>> snapshot)
        : collection(collection),
          snapshot(std::move(snapshot)),
          items(this->snapshot ? *this->snapshot : applied) {
        collection.Acquire();
        SkipRemoved();
    }
    DeferredCollectionEnumerator(const DeferredCollectionEnumerator&) = delete;
    ~DeferredCollectionEnumerator() { collection.Release(); }

    const T& operator*() const { return items[position]; }
    bool operator==(std::default_sentinel_t) const { return position >= items.size(); }
    void operator++() {
        ++position;
        SkipRemoved();
    }

private:
    void SkipRemoved() {
        while (position < items.size() && !collection.Contains(items[position])) ++position;
    }

    Collection& collection;
    std::optional<std::vector<T>> snapshot;
    const std::vector<T>& items;
    std::size_t position = 0;
};

/// How a key or a member reads in a message.
template <class T>
std::string MemberText(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value->ToString(); }) {
        return value ? value->ToString() : std::string();
    } else if constexpr (requires { value.has_value(); }) {
        return value ? MemberText(*value) : std::string();
    } else {
        return "?";
    }
}

}  // namespace Halvix
