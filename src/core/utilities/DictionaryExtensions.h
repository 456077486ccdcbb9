#pragma once

#include <string>

#include "engine/format/Format.h"
#include "engine/format/Strings.h"

namespace Halvix::DictionaryExtensions {

/// How a key or value reads in a log: an absent optional or pointer as nothing, a variant as what it holds.
template <class T>
std::string LogText(const T& value) {
    if constexpr (std::is_constructible_v<Engine::FormatArgument, const T&>) {
        return Engine::ToText(value);
    } else if constexpr (requires { value.valueless_by_exception(); }) {
        return std::visit([](const auto& held) { return LogText(held); }, value);
    } else if constexpr (requires { *value; }) {
        return value ? LogText(*value) : "";
    } else {
        static_assert(std::is_same_v<T, std::monostate>, "The value needs a ToString()");
        return "";
    }
}

/// "{{a, 1}, {b, 2}}"
template <class Dictionary>
std::string ToLogString(const Dictionary& dictionary) {
    const auto entryText = [](const auto& entry) {
        return "{" + LogText(entry.first) + ", " + LogText(entry.second) + "}";
    };
    return "{" + Engine::Strings::Join(", ", dictionary, entryText) + "}";
}

}  // namespace Halvix::DictionaryExtensions
