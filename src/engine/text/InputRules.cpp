/*
 * Judges one typed character by the text around it, without changing that text. AcceptTyped picks
 * the rule by content type, and the helpers either pass the character or refuse it.
 */
#include "engine/text/InputRules.h"

#include <unicode/uchar.h>

namespace Engine {
namespace {

bool IsDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

bool IsAsciiAlphanumeric(char32_t code) {
    return code < 128 && u_isalnum(code);
}

bool IsAmong(char32_t code, std::u32string_view codes) {
    return codes.find(code) != codes.npos;
}

// A minus goes only at the start, and nothing may be put before one already there. A point and a
// comma count as the same separator, so "1,5" takes no further one.
bool FitsNumber(std::u32string_view text, std::size_t position, char32_t typed, bool decimal) {
    if (position == 0 && text.starts_with('-')) return false;
    if (typed == '-') return position == 0;
    return IsDigit(typed) || (decimal && IsAmong(typed, U".,") && text.find_first_of(U".,") == text.npos);
}

// A letter at the start or after a space becomes a capital; others keep their case. A space,
// apostrophe or hyphen needs a letter before it and must not double the character after it.
char32_t AcceptInName(char32_t before, char32_t after, char32_t typed) {
    if (u_isalpha(typed)) return before == 0 || before == ' ' ? u_toupper(typed) : typed;
    return IsAmong(typed, U" '-") && u_isalpha(before) && after != typed ? typed : 0;
}

}  // namespace

char32_t AcceptTyped(InputContentType type, std::u32string_view text, std::size_t position, char32_t typed) {
    const char32_t before = position > 0 ? text[position - 1] : 0;
    const char32_t after = position < text.size() ? text[position] : 0;
    const auto onlyIf = [typed](bool allowed) { return allowed ? typed : char32_t(0); };
    switch (type) {
        case InputContentType::IntegerNumber: return onlyIf(FitsNumber(text, position, typed, false));
        case InputContentType::DecimalNumber: return onlyIf(FitsNumber(text, position, typed, true));
        case InputContentType::Alphanumeric: return onlyIf(IsAsciiAlphanumeric(typed));
        case InputContentType::Pin: return onlyIf(IsDigit(typed));
        case InputContentType::Name: return AcceptInName(before, after, typed);
        case InputContentType::EmailAddress:
            if (typed == '@') return onlyIf(!IsAmong('@', text));
            if (typed == '.') return onlyIf(before != '.' && after != '.');
            return onlyIf(IsAsciiAlphanumeric(typed) || IsAmong(typed, U"!#$%&'*+-/=?^_`{|}~"));
        // Control characters are refused, line breaks and tabs among them.
        default: return onlyIf(!u_iscntrl(typed));
    }
}

}  // namespace Engine
