/*
 * Words the error for a file that cannot be read for now, and sorts errno values by plain
 * comparison, keeping no state.
 */
#include "engine/storage/ReadTrouble.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

ReadMustWait::ReadMustWait(const std::string& file, const std::string& reason)
    : IoError(fmt::format("Cannot read {} now ({}). The game stops so as to change nothing, and tries again "
                          "when it next starts.",
                          file, reason)) {}

bool ReadTrouble::Passes(int error) {
    // 0 is not listed, so a retried look that succeeded ends at once.
    return std::ranges::find(Passing, error) != std::end(Passing);
}

bool ReadTrouble::OwnWant(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM || error == ENOBUFS;
}

}  // namespace Engine
