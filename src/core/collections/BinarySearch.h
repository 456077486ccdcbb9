#pragma once

#include <iterator>
#include <string>

#include "engine/object/Errors.h"

/// Bisection of a sorted sequence. `comparer(key, element)` is negative when the key sorts before the
/// element. The answer is the index of a match, or else the complement (`~`) of the place where the key would
/// go.
namespace Halvix::IEnumerableBinarySearch {

template <class Elements, class Key, class Comparer>
int BinarySearch(const Elements& elements, const Key& key, int minIndex, int maxIndex, Comparer comparer) {
    if (maxIndex < minIndex) {
        throw Engine::OutOfRangeError("Cannot perform a binary-search when maxIndex < minIndex, minIndex=" +
                                      std::to_string(minIndex) + ", maxIndex=" + std::to_string(maxIndex));
    }
    const auto compareAt = [&](int index) {
        if (index < 0 || index >= std::ssize(elements)) Engine::ThrowBadIndex(index, std::size(elements));
        return comparer(key, *std::next(std::begin(elements), index));
    };
    if (compareAt(minIndex) < 0) return ~minIndex;
    if (compareAt(maxIndex) > 0) return ~(maxIndex + 1);
    while (minIndex <= maxIndex) {
        const int middle = minIndex + (maxIndex - minIndex) / 2;
        const auto order = compareAt(middle);
        if (order == 0) return middle;
        if (order < 0) {
            maxIndex = middle - 1;
        } else {
            minIndex = middle + 1;
        }
    }
    return ~minIndex;
}

template <class Elements, class Key, class Comparer>
int BinarySearch(const Elements& elements, const Key& key, Comparer comparer) {
    if (std::empty(elements)) return -1;
    return BinarySearch(elements, key, 0, static_cast<int>(std::size(elements)) - 1, comparer);
}

}  // namespace Halvix::IEnumerableBinarySearch
