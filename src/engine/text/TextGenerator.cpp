/*
 * Breaks shaped text into lines, sets them in the box and answers questions about the result.
 * Generate and the two Preferred functions shape first, then fill `lines` through BreakLines at
 * one size; only Generate goes on to PlaceLines, which fills `places`. They share `fontSize`,
 * `lines` and `wordWasSplit`, so a call to BreakLines discards the layout before it, and the caret
 * and count queries read what the last call left.
 */
#include "engine/text/TextGenerator.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "engine/format/Utf8.h"
#include "engine/object/Runtime.h"
#include "engine/text/FontLibrary.h"

namespace Engine {
namespace {

/// Lets a text fit a box that was made from its own preferred size, in spite of rounding.
constexpr float Tolerance = 0.01f;

bool IsSpace(char32_t code) {
    return u_isWhitespace(code);
}

float LargestSize(const TextSettings& settings) {
    return settings.bestFit ? settings.maximumSize : settings.fontSize;
}

float WrapWidth(const TextSettings& settings) {
    return settings.wrap ? settings.extents.x : Maths::Infinity;
}

}  // namespace

bool TextGenerator::Generate(std::string_view text, const TextSettings& settings) {
    Shape(text, settings);
    const float size = settings.bestFit ? ChooseSize(settings) : settings.fontSize;
    const bool usable = size > 0 && std::isfinite(size);
    // An unusable size still goes through BreakLines, as 0, so that the old places and both counts
    // are cleared and DrawnCount gives 0.
    BreakLines(usable ? size : 0, WrapWidth(settings));
    if (usable) PlaceLines(settings);
    return usable;
}

float TextGenerator::PreferredWidth(std::string_view text, const TextSettings& settings) {
    Shape(text, settings);
    BreakLines(LargestSize(settings), Maths::Infinity);
    return Width();
}

float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& settings) {
    Shape(text, settings);
    // A box without a width has not been laid out yet; one letter on each line would be no useful answer.
    BreakLines(LargestSize(settings), settings.extents.x > 0 ? WrapWidth(settings) : Maths::Infinity);
    // BreakLines makes one line even of an empty text, and its height must not count here.
    return characters.empty() ? 0 : StackLines(settings.lineSpacing);
}

float TextGenerator::ChooseSize(const TextSettings& settings) {
    // Steps run down from the maximum and the last is held at the minimum: from 20 to 12.5, steps
    // 0 to 8 give 20, 19 and so on to 13, then 12.5.
    const auto sizeAt = [&](int steps) {
        return std::max(settings.maximumSize - steps, settings.minimumSize);
    };
    // Each try replaces `lines` and `fontSize`, so Generate has to break the lines again at the
    // size chosen.
    const auto fits = [&](int steps) {
        BreakLines(sizeAt(steps), WrapWidth(settings));
        return !wordWasSplit && Width() <= settings.extents.x + Tolerance &&
               StackLines(settings.lineSpacing) <= settings.extents.y + Tolerance;
    };
    if (fits(0)) return sizeAt(0);

    // Halves the gap between a step that does not fit and one assumed to. The last step is never
    // tried itself, so the minimum is the answer when nothing fits.
    int tooFew = 0;
    int enough = std::max(Maths::CeilToInt(settings.maximumSize - settings.minimumSize), 0);
    while (enough - tooFew > 1) {
        const int middle = tooFew + (enough - tooFew) / 2;
        (fits(middle) ? enough : tooFew) = middle;
    }
    return sizeAt(enough);
}

void TextGenerator::BreakLines(float size, float width) {
    fontSize = size;
    wordWasSplit = false;
    insideCount = keptCount = 0;
    lines.clear();
    places.clear();
    // EndOfLine gives more than `begin` on every path, which is what ends this loop.
    for (std::size_t begin = 0; begin < codes.size(); begin = lines.back().end)
        AddLine(begin, EndOfLine(begin, width));
    // "a\n" gets a second, empty line. `lines` is therefore never empty after BreakLines, as Width
    // needs.
    if (codes.empty() || codes.back() == '\n') AddLine(codes.size(), codes.size());
}

std::size_t TextGenerator::EndOfLine(std::size_t begin, float width) {
    float used = 0;
    std::size_t end = begin;
    for (; end < codes.size(); ++end) {
        if (codes[end] == '\n') return end + 1;
        used += Advance(end);
        // Spaces may hang over the edge, and a character without an advance stays with the one
        // before it. The first character is taken however narrow the box is.
        if (used > width + Tolerance && end > begin && ems[end] > 0 && !IsSpace(codes[end])) break;
    }
    if (end == codes.size()) return end;

    // Shape clears this table, so the breaks are found once for a text and serve every size that
    // best fit tries.
    if (mayStartLine.empty()) Service<FontLibrary>().Breaker().FindBreaks(codes, mayStartLine);
    // Walks back from the character that overflowed: if that is the "w" of "one two", index 5, the
    // line ends at 4, before the "t".
    for (std::size_t next = end; next > begin; --next) {
        if (mayStartLine[next]) return next;
    }
    wordWasSplit = true;
    return end;
}

void TextGenerator::AddLine(std::size_t begin, std::size_t end) {
    Line line{.begin = begin, .end = end, .size = begin == end ? fontSize : 0};
    float used = 0;
    for (std::size_t i = begin; i < end; ++i) {
        used += Advance(i);
        // `used` goes on over spaces but the width follows only at the next visible character, so
        // inner spaces count and trailing ones do not.
        if (!IsSpace(codes[i])) line.width = used;
        // The break that ends a line sets its height only when the line is otherwise empty.
        if (codes[i] != '\n' || i == begin)
            line.size = std::max(line.size, characters[i].style.Size(fontSize));
    }
    lines.push_back(line);
}

/// Hangs the lines from a top edge at 0, and gives their height.
float TextGenerator::StackLines(float spacing) {
    float bottom = 0;
    for (Line& line : lines) {
        const float height = line.size * (typeface->Ascent() + typeface->Descent());
        bottom -= &line == &lines.front() ? height : height * spacing;
        line.baseline = bottom + line.size * typeface->Descent();
    }
    return -bottom;
}

float TextGenerator::Width() const {
    return std::ranges::max(lines, {}, &Line::width).width;
}

void TextGenerator::PlaceLines(const TextSettings& settings) {
    // How far a line's bottom lies below the top edge. It holds only while baselines hang from 0,
    // so it must not be used once `top` is added below.
    const auto depthOf = [&](const Line& line) { return line.size * typeface->Descent() - line.baseline; };
    const auto tooLow = [&](const Line& line) { return depthOf(line) > settings.extents.y + Tolerance; };
    StackLines(settings.lineSpacing);
    for (const Line& line : lines) {
        if (tooLow(line) || line.width > settings.extents.x + Tolerance) break;
        insideCount = line.end;
    }
    // Even the first line can be too low. Then nothing is left and `keptCount` stays 0.
    if (settings.truncate) lines.erase(std::ranges::find_if(lines, tooLow), lines.end());
    if (lines.empty()) return;
    keptCount = lines.back().end;

    const Vector2 share = AlignmentOf(settings.alignment);
    // In a box 100 high, a text 40 deep with a share of 0.5 gets its top at 100 - 60 * 0.5 = 70.
    const float top = settings.extents.y - (settings.extents.y - depthOf(lines.back())) * share.y;
    for (Line& line : lines) {
        line.left = (settings.extents.x - line.width) * share.x;
        line.baseline += top;
        Vector2 pen(line.left, line.baseline);
        // Spaces and line breaks get a place too, so that `places` has the same indices as
        // `characters`.
        for (std::size_t i = line.begin; i < line.end; pen.x += Advance(i++)) {
            places.push_back({pen, Advance(i), characters[i].style.Size(fontSize)});
        }
    }
}

int TextGenerator::VisibleCharacterCount() const {
    const std::size_t bytes =
        insideCount < characters.size() ? characters[insideCount].sourceOffset : source.size();
    return Utf8::Utf16Length(std::string_view(source).substr(0, bytes));
}

std::size_t TextGenerator::DrawnCount(const TextReveal& reveal) const {
    int units = 0;
    int words = 0;
    for (std::size_t i = 0; i < keptCount; ++i) {
        units += U16_LENGTH(codes[i]);
        // A word begins at a visible character after a space or at the start. With a limit of 2,
        // "one two three" stops at 8, the space after "two" included.
        words += !IsSpace(codes[i]) && (i == 0 || IsSpace(codes[i - 1]));
        if (units > reveal.characters || words > reveal.words) return i;
    }
    return keptCount;
}

Rect TextGenerator::CaretAt(std::size_t character) const {
    // Without places for the lines there is no layout to read, as after a Preferred call.
    if (lines.empty() || places.size() < lines.back().end) return {};
    // A caret at the end of a line belongs to the start of the next; one past the text falls to
    // the last line.
    const auto holder = std::ranges::find_if(lines, [&](const Line& line) { return character < line.end; });
    const Line& line = holder == lines.end() ? lines.back() : *holder;
    float x = line.left;
    for (std::size_t i = line.begin; i < std::min(character, line.end); ++i) x += places[i].advance;
    const float descent = line.size * typeface->Descent();
    return {x, line.baseline - descent, 0, descent + line.size * typeface->Ascent()};
}

std::size_t TextGenerator::CaretNearest(Vector2 point) const {
    if (places.empty()) return 0;
    const Line* line = &lines.front();
    while (line != &lines.back() && point.y < line->baseline - line->size * typeface->Descent()) ++line;
    // The index after a line's last character already means the next line, so only the last line
    // can have the caret at its very end.
    const std::size_t last = line == &lines.back() ? line->end : line->end - 1;
    std::size_t caret = line->begin;
    while (caret < last && point.x > places[caret].pen.x + places[caret].advance / 2) ++caret;
    return caret;
}

}  // namespace Engine
