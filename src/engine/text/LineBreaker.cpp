/*
 * Asks ICU for line breaks, which it counts in UTF-16 units, and maps them back to whole
 * characters.
 */
#include "engine/text/LineBreaker.h"

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include "engine/object/Errors.h"

namespace Engine {

LineBreaker::~LineBreaker() {
    ubrk_close(iterator);
}

void LineBreaker::FindBreaks(std::u32string_view characters, std::vector<bool>& mayStartLine) {
    units.clear();
    for (const char32_t character : characters) {
        if (U16_LENGTH(character) == 1) {
            units += static_cast<char16_t>(character);
        } else {
            units += {U16_LEAD(character), U16_TRAIL(character)};
        }
    }

    UErrorCode status = U_ZERO_ERROR;
    if (!iterator) iterator = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
    // ICU reads `units` in place, so it must stay unchanged until the last break is fetched.
    if (iterator) ubrk_setText(iterator, units.data(), static_cast<int>(units.size()), &status);
    if (U_FAILURE(status))
        throw InvalidOperationError(std::string("Lines cannot be broken: ") + u_errorName(status));

    mayStartLine.assign(characters.size(), false);
    int unit = 0;
    int nextBreak = ubrk_next(iterator);
    // For an emoji, a space and "a", the break at unit 3 falls on character 2. The first character
    // is never marked, as ubrk_next starts past 0.
    for (std::size_t i = 0; i < characters.size(); unit += U16_LENGTH(characters[i]), ++i) {
        if (unit != nextBreak) continue;
        mayStartLine[i] = true;
        nextBreak = ubrk_next(iterator);
    }
}

}  // namespace Engine
