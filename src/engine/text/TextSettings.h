#pragma once

#include "engine/maths/Colour.h"
#include "engine/maths/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/reflection/Enumeration.h"
#include "engine/text/TextAnchor.h"

namespace Engine {

class Font;
template <class T>
class Type;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

enum class RichTextStyle { Normal = 0, Bold = 1, Italic = 2, LowerCase = 4, UpperCase = 8 };
constexpr bool IsFlagSet(RichTextStyle) {
    return true;
}

constexpr RichTextStyle FlagsOf(FontStyle style) {
    return static_cast<RichTextStyle>(style);
}

/// Everything that decides where the glyphs of a text go.
struct TextSettings {
    Ref<Font> font;  ///< Empty for the default font.
    RichTextStyle style = RichTextStyle::Normal;
    bool tags = false;
    float fontSize = 14;
    float lineSpacing = 1;

    Vector2 extents;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = false;  ///< Leaves out the lines that do not fit the height.

    /// Instead of `fontSize`, uses the largest size at which everything fits and no word is split, going down
    /// from the maximum in steps of 1.
    bool bestFit = false;
    float minimumSize = 0;
    float maximumSize = 0;
};

/// An outline around a text and a shadow behind it. Lengths are fractions of the font size, so 0.08 is a firm
/// outline at any size. The outline and half the softness can reach 0.2 together.
struct TextEffects {
    float outlineWidth = 0;
    Colour outlineColour = Colour::Black();
    Vector2 shadowOffset;  ///< There is no shadow while this and the softness are zero.
    float shadowSoftness = 0;
    Colour shadowColour = {0, 0, 0, 0.4f};

    bool operator==(const TextEffects&) const = default;
};

void DescribeValue(Type<TextEffects>& type);

/// How much of a laid-out text is drawn. What is hidden keeps its place.
struct TextReveal {
    int characters = 99999;  ///< In UTF-16 units, not counting tags.
    int words = 99999;
};

}  // namespace Engine
