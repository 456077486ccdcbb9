#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/maths/Rect.h"
#include "engine/text/Markup.h"
#include "engine/text/TextSettings.h"
#include "engine/text/Typeface.h"

namespace Engine {

/// Lays a text out in a box: shapes it, wraps it, finds the best size and aligns the lines. Positions are
/// measured from the box's bottom left corner. It keeps its buffers, and shapes again only when the text,
/// font or style changes.
class TextGenerator {
public:
    /// How far bold grows a glyph on each side, in ems.
    static constexpr float BoldSpread = 0.022f;

    struct Glyph {
        const Typeface* typeface = nullptr;
        ShapedGlyph
            shape;  ///< `character` indexes Characters(), and the offset is from that character's pen.
    };

    /// Where a character ended up.
    struct Place {
        Vector2 pen;  ///< On the baseline.
        float advance = 0;
        float size = 0;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;  ///< Without the spaces at its end.
        float size = 0;   ///< Of its largest character.
        float left = 0;
        float baseline = 0;
    };

    /// False, with nothing laid out, when the size is not a positive number.
    bool Generate(std::string_view text, const TextSettings& settings);

    /// The width of the longest line when nothing wraps, and the height when wrapped to `settings.extents.x`.
    /// A text that fits itself asks for its largest size. Neither leaves a layout behind.
    float PreferredWidth(std::string_view text, const TextSettings& settings);
    float PreferredHeight(std::string_view text, const TextSettings& settings);

    /// How much of the source text, in UTF-16 units, lies inside the box. It is the whole length when all of
    /// it does.
    int VisibleCharacterCount() const;

    /// The size that was used, which best fit may have chosen.
    float FontSize() const { return fontSize; }

    std::span<const StyledCharacter> Characters() const { return characters; }
    std::span<const Place> Places() const { return places; }
    std::span<const Glyph> Glyphs() const { return glyphs; }
    std::span<const Line> Lines() const { return lines; }

    /// How many characters are to be drawn, after truncation and the reveal's limits.
    std::size_t DrawnCount(const TextReveal& reveal) const;

    /// The line, without width, at which a caret before the given character stands. The end of the text
    /// counts.
    Rect CaretAt(std::size_t character) const;
    std::size_t CaretNearest(Vector2 point) const;

private:
    void Shape(std::string_view text, const TextSettings& settings);
    void ApplyStyle(RichTextStyle style);
    void ShapeRun(const Typeface& typeface, std::size_t begin, std::size_t end);
    float ChooseSize(const TextSettings& settings);
    void BreakLines(float size, float width);
    std::size_t EndOfLine(std::size_t begin, float width);
    void AddLine(std::size_t begin, std::size_t end);
    void PlaceLines(const TextSettings& settings);
    float StackLines(float spacing);
    float Width() const;
    float Advance(std::size_t character) const {
        return ems[character] * characters[character].style.Size(fontSize);
    }

    std::string source;
    const Typeface* typeface = nullptr;
    RichTextStyle shapedStyle = RichTextStyle::Normal;
    bool shapedTags = false;

    std::vector<StyledCharacter> characters;
    std::u32string codes;
    std::vector<float> ems;
    std::vector<Glyph> glyphs;
    std::vector<ShapedGlyph> run;
    std::vector<bool> mayStartLine;  ///< Empty until a line overflows.

    float fontSize = 0;
    bool wordWasSplit = false;
    std::vector<Line> lines;
    std::vector<Place> places;
    std::size_t insideCount = 0;
    std::size_t keptCount = 0;
};

}  // namespace Engine
