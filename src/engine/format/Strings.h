#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text operations that are the same in every culture. Culture has the ones that are not.
namespace Engine::Strings {

enum class EmptyParts { Keep, Remove };

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Orders by lower-cased code points: -1, 0 or 1.
int CompareIgnoringCase(std::string_view a, std::string_view b);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// These remove white space, and give a view into `text`.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

/// Empty, or only white space.
inline bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

/// With empty parts kept, there is always one more part than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);

/// Replaces every `from`, left to right. An empty `from` matches nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The text of each item, as `toText` gives it, with `separator` between them.
template <class Items, class ToText>
std::string Join(std::string_view separator, const Items& items, ToText toText) {
    std::string result;
    std::string_view gap;
    for (const auto& item : items) {
        result += gap;
        result += toText(item);
        gap = separator;
    }
    return result;
}

template <class Items>
std::string Join(std::string_view separator, const Items& texts) {
    return Join(separator, texts, [](std::string_view text) { return text; });
}

}  // namespace Engine::Strings
