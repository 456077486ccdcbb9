#pragma once

#include <concepts>
#include <variant>

/// What kind of number a variant holds. Booleans, characters and enumerations are not numbers.
namespace Halvix::ObjectExtensions {

template <class T>
concept IntegerNumber =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char32_t>;

template <class... Kinds>
constexpr bool IsIntegerNumber(const std::variant<Kinds...>& value) {
    return ((IntegerNumber<Kinds> && std::holds_alternative<Kinds>(value)) || ...);
}

template <class... Kinds>
constexpr bool IsRealNumber(const std::variant<Kinds...>& value) {
    return ((std::floating_point<Kinds> && std::holds_alternative<Kinds>(value)) || ...);
}

template <class... Kinds>
constexpr bool IsNumber(const std::variant<Kinds...>& value) {
    return IsIntegerNumber(value) || IsRealNumber(value);
}

}  // namespace Halvix::ObjectExtensions
