/*
 * Walks, measures and builds UTF-8 text with ICU's macros and character properties. Next is the
 * one decoder: the functions that count, cut or decode characters loop over it, so they agree on
 * how malformed bytes divide. Finding a character by index therefore takes time proportional to
 * its position.
 */
#include "engine/format/Utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "engine/object/Errors.h"

namespace Engine::Utf8 {
namespace {

constexpr char32_t Replacement = 0xfffd;

// The ICU macros work on unsigned bytes, whereas plain char may be signed.
const std::uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    if (offset >= text.size()) ThrowBadIndex(static_cast<long long>(offset), text.size());
    const std::uint8_t* bytes = Bytes(text);
    const std::size_t size = text.size();
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes, offset, size, character);
    return character;
}

std::size_t PreviousOffset(std::string_view text, std::size_t offset) {
    const std::uint8_t* bytes = Bytes(text);
    auto position = static_cast<std::int32_t>(std::min(offset, text.size()));
    // U8_BACK_1 needs at least one byte before the position.
    if (position > 0) U8_BACK_1(bytes, 0, position);
    return position;
}

std::size_t OffsetOf(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    // Stops at the end of the text, which lets Substring pass npos as a count meaning the rest.
    for (; index > 0 && offset < text.size(); --index) Next(text, offset);
    return offset;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
    return length;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    // Counts lead bytes without decoding: a four-byte character gives 2, a continuation byte 0,
    // any other byte 1. "a" followed by U+1F600 gives 1 + 2 = 3.
    for (const unsigned char byte : text) units += byte >= 0xF0 ? 2 : (byte & 0xC0) != 0x80;
    return units;
}

std::string_view Substring(std::string_view text, std::size_t index, std::size_t count) {
    text.remove_prefix(OffsetOf(text, index));
    return text.substr(0, OffsetOf(text, count));
}

void Append(std::string& text, char32_t character) {
    // U8_APPEND_UNSAFE checks nothing, so surrogates and values above U+10FFFF have to be replaced
    // first.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = Replacement;
    char bytes[U8_MAX_LENGTH];
    std::size_t size = 0;
    U8_APPEND_UNSAFE(bytes, size, character);
    text.append(bytes, size);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(character);
}

bool IsLetter(char32_t character) {
    return u_isalpha(character);
}

bool IsDigit(char32_t character) {
    // True for decimal digits of every script, not only 0 to 9.
    return u_isdigit(character);
}

char32_t ToUpper(char32_t character) {
    // Maps one character to one character, so "ß", whose capital form is two letters, stays as it
    // is.
    return u_toupper(character);
}

char32_t ToLower(char32_t character) {
    return u_tolower(character);
}

}  // namespace Engine::Utf8
