#pragma once

#include "core/Vocabulary.h"

namespace Halvix {

/// Of the records that views have registered with a node, the earliest. None is an InvalidOperationError.
template <class Record>
const Record& FirstRecord(const OrderedMap<std::string, Record>& records) {
    if (records.empty()) throw InvalidOperationError("Sequence contains no elements");
    return records.begin()->second;
}

}  // namespace Halvix
