#pragma once

#include <cstdlib>

namespace Testing {

/// Whether the tests whose suites have "Endurance" in their names run at full length, as scripts/soak asks.
inline bool LongForm() {
    return std::getenv("LANES_SOAK") != nullptr;
}

}  // namespace Testing
