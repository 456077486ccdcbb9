#pragma once

#include <vector>
#include "core/Vocabulary.h"
#include "engine/maths/Random.h"

namespace Halvix::Template {

/// Goes once round the rows from a random one, and gives the first that qualifies, or an empty handle.
template <class Row, class Test>
Ref<Row> FindFromRandomStart(const std::vector<Ref<Row>>& rows, Test qualifies) {
    if (rows.empty()) return nullptr;
    const int count = static_cast<int>(rows.size());
    const int start = Service<Engine::Random>().Range(0, count);
    for (int offset = 0; offset < count; ++offset) {
        const Ref<Row>& row = At(rows, (start + offset) % count);
        if (qualifies(row)) return row;
    }
    return nullptr;
}

}  // namespace Halvix::Template
