// The half of TextGenerator that turns a text into glyphs. Nothing here depends on the size or the box.
#include <unicode/uchar.h>

#include "engine/object/Runtime.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextGenerator.h"

namespace Engine {
namespace {

constexpr float SpriteEms = 1.1f;
constexpr float TabEms = 1.2f;

}  // namespace

void TextGenerator::Shape(std::string_view text, const TextSettings& settings) {
    FontLibrary& fonts = Service<FontLibrary>();
    const Typeface* wanted = &fonts.TypefaceOf(settings.font);
    // Nothing stored here depends on size or box, so a change in those alone keeps the glyphs.
    if (wanted == typeface && text == source && settings.style == shapedStyle && settings.tags == shapedTags)
        return;
    typeface = wanted;
    source = text;
    shapedStyle = settings.style;
    shapedTags = settings.tags;

    ParseMarkup(source, settings.tags, characters);
    ApplyStyle(settings.style);
    ems.assign(characters.size(), 0);
    glyphs.clear();
    mayStartLine.clear();

    // Null means no glyph at all, as for sprites and control characters. The fallback serves only
    // characters that it has and the chosen typeface lacks; when both lack one, the chosen
    // typeface shapes it.
    const auto typefaceFor = [&](std::size_t i) -> const Typeface* {
        if (characters[i].sprite >= 0 || u_iscntrl(codes[i])) return nullptr;
        return typeface->Has(codes[i]) || !fonts.Fallback().Has(codes[i]) ? typeface : &fonts.Fallback();
    };
    // Neighbours with the same typeface are shaped together, so that kerning between them works.
    // `end++` takes at least one character each time.
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const Typeface* face = typefaceFor(end++);
        if (!face) {
            ems[begin] = characters[begin].sprite >= 0 ? SpriteEms : codes[begin] == '\t' ? TabEms : 0;
            continue;
        }
        while (end < characters.size() && typefaceFor(end) == face) ++end;
        ShapeRun(*face, begin, end);
    }
}

void TextGenerator::ApplyStyle(RichTextStyle style) {
    codes.clear();
    for (StyledCharacter& character : characters) {
        // The text's style adds to the tags and cannot switch off what they set.
        character.style.bold |= HasFlag(style, RichTextStyle::Bold);
        character.style.italic |= HasFlag(style, RichTextStyle::Italic);
        // These map one character to exactly one, so "ß" stays as it is in upper case and the
        // indices into `characters` and `codes` keep matching.
        if (HasFlag(style, RichTextStyle::LowerCase)) character.code = u_tolower(character.code);
        if (HasFlag(style, RichTextStyle::UpperCase)) character.code = u_toupper(character.code);
        codes += character.code;
    }
}

void TextGenerator::ShapeRun(const Typeface& face, std::size_t begin, std::size_t end) {
    face.Shape(std::span(codes).subspan(begin, end - begin), run);
    for (ShapedGlyph shape : run) {
        // The typeface counts from the start of the run.
        shape.character += begin;
        // A mark without an advance is not widened, so it adds no room to its letter.
        const float spread = characters[shape.character].style.bold && shape.advance > 0 ? BoldSpread : 0;
        // A character can own several glyphs, so each is moved by the advance gathered before it.
        // A bold glyph with an advance of 0.5 sits 0.022 to the right and takes 0.544.
        shape.offset.x += ems[shape.character] + spread;
        ems[shape.character] += shape.advance + 2 * spread;
        glyphs.push_back({&face, shape});
    }
}

}  // namespace Engine
