/*
 * Culture-independent operations on UTF-8 text. Whatever depends on case or white space goes
 * through Utf8 one code point at a time, while Split and Replace search for plain byte sequences.
 * The prefix and suffix tests cut out a piece with as many characters as the affix and leave the
 * comparison to CompareIgnoringCase.
 */
#include "engine/format/Strings.h"

#include "engine/format/Utf8.h"

namespace Engine::Strings {
namespace {

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    // Next moves `offset`, so the loop has no step of its own. The result can differ in length
    // from `text`, whose size is only a first guess for the buffer.
    for (std::size_t offset = 0; offset < text.size();) Utf8::Append(result, map(Utf8::Next(text, offset)));
    return result;
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, Utf8::ToUpper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, Utf8::ToLower);
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t inA = 0;
    std::size_t inB = 0;
    while (inA < a.size() && inB < b.size()) {
        const char32_t left = Utf8::ToLower(Utf8::Next(a, inA));
        const char32_t right = Utf8::ToLower(Utf8::Next(b, inB));
        if (left != right) return left < right ? -1 : 1;
    }
    // At least one text has run out here, so the shorter comes first: "ab" against "abc" gives 0 -
    // 1 = -1.
    return (inA < a.size()) - (inB < b.size());
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return CompareIgnoringCase(a, b) == 0;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // Counts characters, not bytes, because two cases of a letter can differ in encoded size. A
    // text shorter than the prefix is compared whole and comes out unequal.
    return EqualsIgnoringCase(Utf8::Substring(text, 0, Utf8::Length(prefix)), prefix);
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    const std::size_t length = Utf8::Length(text);
    const std::size_t tail = Utf8::Length(suffix);
    // The length test comes first because `length - tail` is unsigned and would wrap.
    return tail <= length && EqualsIgnoringCase(Utf8::Substring(text, length - tail), suffix);
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text) {
    while (!text.empty()) {
        std::size_t size = 0;
        if (!Utf8::IsWhiteSpace(Utf8::Next(text, size))) break;
        text.remove_prefix(size);
    }
    return text;
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty()) {
        const std::size_t last = Utf8::PreviousOffset(text, text.size());
        if (!IsBlank(text.substr(last))) break;
        text = text.substr(0, last);
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator matches nothing, so the whole text becomes one part.
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
        if (end == text.npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Inserted text is not searched again: replacing "a" by "aa" in "aa" gives "aaaa" and ends.
    for (std::size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

}  // namespace Engine::Strings
