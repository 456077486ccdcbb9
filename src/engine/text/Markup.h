#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/maths/Colour.h"

namespace Engine {

/// What the tags around a character ask for.
struct CharacterStyle {
    bool bold = false;
    bool italic = false;
    float sizeFactor = 1;  ///< The size is the text's font size times this, plus `sizeOffset`.
    float sizeOffset = 0;
    std::optional<Colour> colour;  ///< Replaces the text's own.
    float alpha = 1;

    float Size(float fontSize) const { return std::max(fontSize * sizeFactor + sizeOffset, 0.0f); }
};

struct StyledCharacter {
    /// Stands where a sprite is shown.
    static constexpr char32_t SpriteMark = 0xFFFC;

    char32_t code = 0;
    std::size_t sourceOffset = 0;  ///< In bytes.
    int sprite = -1;
    CharacterStyle style;
};

/// Replaces `characters` with those of a UTF-8 text. Bytes that are not UTF-8 become U+FFFD.
///
/// With `tags`, these are obeyed: <b>, <i>, <color=#rgb or a name>, <size=40>, <size=+4>, <size=75%>, each
/// until its closing tag; <alpha=#7f>, until the next; <br> and <sprite index=2>. Anything else between angle
/// brackets is shown as it stands, and a closing tag with nothing to close does nothing.
void ParseMarkup(std::string_view text, bool tags, std::vector<StyledCharacter>& characters);

}  // namespace Engine
