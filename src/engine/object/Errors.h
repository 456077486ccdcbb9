#pragma once

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>

namespace Engine {

/// The base of every error that the game throws. There is one subclass for each kind of mistake.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// clang-format off
struct InvalidOperationError : Error { using Error::Error; };
struct ArgumentError : Error { using Error::Error; };
struct OutOfRangeError : ArgumentError { using ArgumentError::ArgumentError; };
struct KeyNotFoundError : Error { using Error::Error; };
struct InvalidCastError : Error { using Error::Error; };
struct NullReferenceError : Error { using Error::Error; };
struct MissingComponentError : Error { using Error::Error; };
struct NotSupportedError : Error { using Error::Error; };
struct NotImplementedError : Error { using Error::Error; };
struct FormatError : Error { using Error::Error; };
struct IoError : Error { using Error::Error; };
// clang-format on

/// A mistake in an authored file. The message starts with "file:line: ".
struct ContentError : Error {
    ContentError(const std::string& file, int line, const std::string& complaint);
};

/// The message of a caught exception of any type.
std::string MessageOf(const std::exception_ptr& exception);

[[noreturn]] void ThrowBadIndex(long long index, std::size_t size);
[[noreturn]] void ThrowMissingKey();

/// `list[index]`, throwing OutOfRangeError for a bad index.
template <class List, class Index>
decltype(auto) At(List& list, Index index) {
    const auto position = static_cast<long long>(index);
    if (position < 0 || position >= static_cast<long long>(list.size())) ThrowBadIndex(position, list.size());
    return list[static_cast<std::size_t>(position)];
}

/// The value under `key`, throwing KeyNotFoundError when there is none.
template <class Map, class Key>
auto& Lookup(Map& map, const Key& key) {
    const auto found = map.find(key);
    if (found == map.end()) ThrowMissingKey();
    return found->second;
}

}  // namespace Engine
