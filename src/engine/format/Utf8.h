#pragma once

#include <string>
#include <string_view>

/// Works on text by whole characters (code points). An offset counts bytes; an index counts characters.
namespace Engine::Utf8 {

/// The character at `offset`, which then moves past it. Malformed bytes read as U+FFFD.
char32_t Next(std::string_view text, std::size_t& offset);
/// The offset of the character before the one at `offset`; 0 at the start.
std::size_t PreviousOffset(std::string_view text, std::size_t offset);
/// Where the character with this index starts; the text's size when there are not that many.
std::size_t OffsetOf(std::string_view text, std::size_t index);
std::size_t Length(std::string_view text);
/// Characters beyond U+FFFF count twice.
int Utf16Length(std::string_view text);
/// Up to `count` characters from `index` on.
std::string_view Substring(std::string_view text, std::size_t index,
                           std::size_t count = std::string_view::npos);

void Append(std::string& text, char32_t character);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

bool IsWhiteSpace(char32_t character);
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);

}  // namespace Engine::Utf8
