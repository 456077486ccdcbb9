/*
 * Checks how marked-up text becomes a flat list of characters, each carrying the style in force
 * where it stands. Parse gives that list for checks on style, while Shown joins its codes into
 * UTF-8 again to tell which input stayed as text. Breaks and sprites take a place in the list as
 * characters do; style tags take none.
 */
#include "engine/text/Markup.h"

#include <gtest/gtest.h>

#include "engine/format/Utf8.h"

namespace Engine {
namespace {

std::vector<StyledCharacter> Parse(std::string_view text, bool tags = true) {
    std::vector<StyledCharacter> characters;
    ParseMarkup(text, tags, characters);
    return characters;
}

std::string Shown(std::string_view text, bool tags = true) {
    std::string shown;
    for (const StyledCharacter& character : Parse(text, tags)) Utf8::Append(shown, character.code);
    return shown;
}

TEST(Markup, TagsNestAndEndWithTheirClosingTag) {
    const auto text = Parse("a<B>b<color=#f00><i>c<color=\"blue\">d</color></i>e</b></color>f");
    ASSERT_EQ(text.size(), 6u);
    std::string styles;
    // Italic is tested first, so "c" and "d" give 'i' although they are bold too.
    for (const StyledCharacter& each : text) styles += each.style.italic ? 'i' : each.style.bold ? 'b' : '-';
    EXPECT_EQ(styles, "-biib-");
    EXPECT_EQ(text[3].style.colour, Colour::Blue());
    EXPECT_EQ(text[4].style.colour, Colour::Red());
    EXPECT_FALSE(text[5].style.colour);
}

TEST(Markup, SizesAreAbsoluteRelativeOrPercentages) {
    const std::pair<const char*, float> cases[] = {{"<size=40>x", 40},
                                                   {"<size=75%>x", 15},
                                                   {"<size=+4>x", 24},
                                                   {"<size=-50>x", 0},
                                                   {"<size=40><size=50%></size>x", 40}};
    // Sizes work from a base of 20: 75% gives 15, +4 gives 24, and -50 stops at 0. Closing the
    // inner 50% brings back 40.
    for (const auto& [text, size] : cases) EXPECT_FLOAT_EQ(Parse(text).at(0).style.Size(20), size) << text;
}

TEST(Markup, AlphaBreaksAndSprites) {
    const auto text = Parse("<alpha=#7f>v<alpha=#ff><br><sprite index=3>");
    ASSERT_EQ(text.size(), 3u);
    // 0x7f is 127 of 255, about 0.498.
    EXPECT_NEAR(text[0].style.alpha, 0.5f, 0.01f);
    EXPECT_EQ(text[1].style.alpha, 1);
    EXPECT_EQ(text[1].code, U'\n');
    EXPECT_EQ(text[2].sprite, 3);
}

TEST(Markup, WhatIsNotATagIsShownAsItStands) {
    for (const char* text :
         {"1 < 2 > 0", "<", "<>", "<b", "<size=>", "<size=nan>", "<size=1e30>", "<color=#12>", "<alpha=#-1>",
          "<sprite index=-1>", "<sprite index=99999999999>", "<color=\">"}) {
        EXPECT_EQ(Shown(text), text);
    }
    EXPECT_EQ(Shown("<<b>x"), "<x");
    EXPECT_EQ(Shown("<b>x</b>", false), "<b>x</b>");
    // The byte 0xFF never occurs in UTF-8, so one replacement character stands for it.
    EXPECT_EQ(Shown("a\xFFz"), "a\uFFFDz");
}

TEST(Markup, UnbalancedNestingIsHarmless) {
    std::string text = "</b></size></color>a";
    for (int i = 0; i < 100; ++i) text += "<b>";
    text += "b";
    // As many closings as openings: if deep nesting lost count of any, "b" or "c" would come out
    // wrong.
    for (int i = 0; i < 100; ++i) text += "</b>";
    const auto parsed = Parse(text + "c");
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_TRUE(!parsed[0].style.bold && parsed[1].style.bold && !parsed[2].style.bold);
}

}  // namespace
}  // namespace Engine
