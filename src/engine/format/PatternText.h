#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Takes a quoted or backslash-escaped literal off the front of a number or date pattern, if one is there.
inline std::optional<std::string_view> TakeLiteral(std::string_view& pattern) {
    const char first = pattern.front();
    if (first != '\\' && first != '\'' && first != '"') return std::nullopt;
    pattern.remove_prefix(1);
    const bool quoted = first != '\\';
    const std::string_view literal = pattern.substr(0, quoted ? pattern.find(first) : 1);
    pattern.remove_prefix(std::min(pattern.size(), literal.size() + quoted));
    return literal;
}

/// Copies the literals of a date or time pattern to `out`, and offers each run of one repeated character to
/// `appendField(letter, count)`. A run that it refuses is copied too.
template <class AppendField>
void ExpandPattern(std::string& out, std::string_view pattern, AppendField appendField) {
    while (!pattern.empty()) {
        if (const auto literal = TakeLiteral(pattern)) {
            out += *literal;
            continue;
        }
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        pattern.remove_prefix(run.size());
        if (!appendField(run.front(), static_cast<int>(run.size()))) out += run;
    }
}

}  // namespace Engine
