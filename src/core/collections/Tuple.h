/*
 * Groups two value-initialised members that compare by value.
 */
#pragma once

#include "core/collections/DeferredCollection.h"

namespace Halvix {

/// Two values that travel together.
template <class T1, class T2>
struct Tuple {
    T1 item1{};
    T2 item2{};

    // A pair of 3 and "x" reads (item1=3, item2=x).
    std::string ToString() const {
        return "(item1=" + MemberText(item1) + ", item2=" + MemberText(item2) + ")";
    }
    bool operator==(const Tuple&) const = default;
};

}  // namespace Halvix
