/*
 * Builds error messages and throws the errors that the list and map helpers need.
 */
#include "engine/object/Errors.h"

#include <fmt/format.h>

namespace Engine {

ContentError::ContentError(const std::string& file, int line, const std::string& complaint)
    : Error(fmt::format("{}:{}: {}", file, line, complaint)) {}

std::string MessageOf(const std::exception_ptr& exception) {
    if (!exception) return {};
    try {
        // Rethrowing is how the exception's type can be told apart.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown error";
    }
}

// The index is signed, so -1 is reported as -1.
void ThrowBadIndex(long long index, std::size_t size) {
    throw OutOfRangeError(fmt::format("Index {} is outside a list of {}", index, size));
}

void ThrowMissingKey() {
    throw KeyNotFoundError("The given key was not present in the map");
}

}  // namespace Engine
