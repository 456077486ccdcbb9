/*
 * Lays out short texts with one generator and one set of settings per test, and checks the lines,
 * sizes, positions, counts and glyphs that come out. WidthOf measures a text, and tests use it to
 * set the wrapping width, so those breaks do not rest on fixed numbers. LinesOf generates first,
 * then rebuilds each line from its range of characters. The last test leaves the generator aside
 * and checks a distance field made from two overlapping outlines.
 */
#include "engine/text/TextGenerator.h"

#include "engine/format/Utf8.h"
#include "engine/text/DistanceField.h"
#include "engine/ui/Geometry.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TextGeneratorTest : public EngineTest {
protected:
    float WidthOf(std::string_view text) { return generator.PreferredWidth(text, settings); }

    std::vector<std::string> LinesOf(std::string_view text) {
        EXPECT_TRUE(generator.Generate(text, settings));
        std::vector<std::string> lines;
        for (const TextGenerator::Line& line : generator.Lines()) {
            lines.emplace_back();
            for (auto i = line.begin; i < line.end; ++i)
                Utf8::Append(lines.back(), generator.Characters()[i].code);
        }
        return lines;
    }

    TextGenerator generator;
    TextSettings settings{.tags = true, .fontSize = 20, .extents = {400, 100}};  // A line is 25 high.
};

TEST_F(TextGeneratorTest, WrapsAtWordsAndSplitsOnlyAWordThatIsTooLong) {
    // Exactly as wide as "ten pin", so the space after it must hang over the edge uncounted. A
    // hyphen allows a break after itself, a newline belongs to the line it ends, and a final one
    // opens an empty line.
    settings.extents.x = WidthOf("ten pin");
    EXPECT_THAT(LinesOf("ten pin ten-pin<br>x\n"), ElementsAre("ten pin ", "ten-", "pin\n", "x\n", ""));
    settings.extents.x = WidthOf("mmm");
    EXPECT_THAT(LinesOf("mmmmm"), ElementsAre("mmm", "mm"));
    // Even with no width at all, each line takes one character, so layout still moves forward.
    settings.extents.x = 0;
    EXPECT_THAT(LinesOf("ab"), ElementsAre("a", "b"));
    settings.wrap = false;
    EXPECT_THAT(LinesOf("ten pin"), ElementsAre("ten pin"));
}

TEST_F(TextGeneratorTest, MeasuresWithKerningWeightAndSize) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.1f);
    EXPECT_GT(WidthOf("<b>pin"), WidthOf("pin"));
    EXPECT_FLOAT_EQ(WidthOf("<size=50%>pin"), WidthOf("pin") / 2);
    // Each line is as high as its own size asks: 25 for size 20 and 50 for size 40.
    EXPECT_FLOAT_EQ(generator.PreferredHeight("a<br><size=40>b", settings), 75);
    EXPECT_EQ(generator.PreferredHeight("", settings), 0);
}

TEST_F(TextGeneratorTest, AlignsToEachSide) {
    const float slack = 400 - WidthOf("pin");
    // The pen sits 5 above the bottom of a 25 high line. In a height of 100 that gives 75 + 5,
    // 37.5 + 5 and 0 + 5. The space after "pin" must not count towards the slack.
    const std::pair<TextAnchor, Vector2> cases[] = {{TextAnchor::UpperLeft, {0, 80}},
                                                    {TextAnchor::MiddleCentre, {slack / 2, 42.5f}},
                                                    {TextAnchor::LowerRight, {slack, 5}}};
    for (const auto& [anchor, pen] : cases) {
        settings.alignment = anchor;
        generator.Generate("pin ", settings);
        EXPECT_LT(Vector2::Distance(generator.Places()[0].pen, pen), 0.01f) << EnumName(anchor);
    }
}

TEST_F(TextGeneratorTest, CountsWhatIsVisibleInSixteenBitUnits) {
    // Room for two lines of 25, so "c" is cut.
    settings.extents.y = 50;
    settings.truncate = true;
    EXPECT_THAT(LinesOf("é\U0001F3B3\nb\nc"), ElementsAre("é\U0001F3B3\n", "b\n"));
    // The emoji takes two units, and "é", "b" and both newlines one each.
    EXPECT_EQ(generator.VisibleCharacterCount(), 6);
    settings.fontSize = 0;
    EXPECT_FALSE(generator.Generate("a", settings));
    EXPECT_EQ(generator.VisibleCharacterCount(), 0);
}

TEST_F(TextGeneratorTest, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
    // "strike" just fits at size 20, so 20 wins when the range allows it. A maximum of 12 caps the
    // size, and a minimum of 30 holds even though the word is then too wide.
    settings.extents = {WidthOf("strike") + 0.5f, 500};
    settings.bestFit = true;
    for (const auto [minimum, maximum, chosen] : {std::array{5, 60, 20}, {5, 12, 12}, {30, 60, 30}}) {
        settings.minimumSize = minimum;
        settings.maximumSize = maximum;
        generator.Generate("a strike", settings);
        EXPECT_EQ(generator.FontSize(), chosen);
    }
}

TEST_F(TextGeneratorTest, RevealsByCharactersAndWordsWithoutCountingTags) {
    generator.Generate("<b>one</b> two three", settings);
    EXPECT_EQ(generator.DrawnCount({.characters = 5}), 5u);
    EXPECT_EQ(generator.DrawnCount({.characters = -2}), 0u);
    // The space after the second word is included: "one two " is 8 characters.
    EXPECT_EQ(generator.DrawnCount({.words = 2}), 8u);
    EXPECT_EQ(generator.DrawnCount({}), 13u);
}

TEST_F(TextGeneratorTest, MissingCharactersComeFromTheFallbackOrShowABox) {
    generator.Generate("aЖ球", settings);
    const auto glyphs = generator.Glyphs();
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_NE(glyphs[1].typeface, glyphs[0].typeface);
    EXPECT_NE(glyphs[1].shape.glyph, 0u);
    // Glyph 0 is the font's box for a missing character.
    EXPECT_EQ(glyphs[2].shape.glyph, 0u);
}

TEST(DistanceField, OverlappingStrokesLeaveNoSeam) {
    std::vector<OutlineEdge> outline;
    for (const Area& stroke : {Area{{0, 0}, {24, 16}}, Area{{12, 2}, {20, 14}}}) {
        const auto corners = stroke.Corners();
        // The modulo joins the last corner to the first, which closes the outline.
        for (int i = 0; i < 4; ++i) outline.push_back({corners[i], corners[(i + 1) % 4]});
    }
    const DistanceField field = DistanceField::Of(outline, 4, 0);
    const auto at = [&](int x) { return field.pixels.GetPixel(x - field.corner.x, 8 - field.corner.y).a; };
    // These two pixel centres lie half a pixel either side of the edge at x = 0, and the values
    // lie 16 either side of 128.
    EXPECT_NEAR(at(-1), 112, 1);
    EXPECT_NEAR(at(0), 144, 1);
    // The second stroke's left edge runs here, inside the first stroke, and must not lower the
    // value.
    EXPECT_EQ(at(12), 255);
}

}  // namespace
}  // namespace Engine
