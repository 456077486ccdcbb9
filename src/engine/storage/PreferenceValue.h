#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace Engine {

using PreferenceValue = std::variant<int, float, std::string>;

/// Lets a map with string keys be searched by a view, without building a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

using PreferenceTable = std::unordered_map<std::string, PreferenceValue, TextHash, std::equal_to<>>;

}  // namespace Engine
