/*
 * Checks that UTF-8 helpers work in whole characters, that casing and order depend on the culture
 * where one is given, and how text is split, joined, replaced and trimmed.
 */
#include "engine/format/Strings.h"

#include <gtest/gtest.h>

#include "engine/format/Culture.h"
#include "engine/format/Utf8.h"

namespace Engine {
namespace {

TEST(Utf8, NeverCutsInsideACharacter) {
    const std::string text = "aé€🎳z";
    EXPECT_EQ(Utf8::Length(text), 5u);
    EXPECT_EQ(Utf8::Substring(text, 1, 3), "é€🎳");
    EXPECT_EQ(Utf8::Substring(text, 9), "");
    // The characters take 1, 2, 3, 4 and 1 bytes, so z starts at offset 10 and the one before it
    // at 6.
    EXPECT_EQ(Utf8::PreviousOffset(text, text.size() - 1), 6u);
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    EXPECT_EQ(Utf8::Decode("a\xe2\x82"), U"a\ufffd");
}

TEST(Strings, OnlyACultureChangesCasingAndOrder) {
    EXPECT_EQ(Strings::ToLower("TITLE É"), "title é");
    EXPECT_EQ(Culture("tr-TR").ToLower("TITLE"), "tıtle");
    EXPECT_TRUE(Strings::EndsWithIgnoringCase("CAFÉ", "fé"));
    EXPECT_FALSE(Strings::EqualsIgnoringCase("pin", "PINS"));
    EXPECT_EQ(Culture().Compare("ä", "Z"), -1);
    EXPECT_EQ(Culture("sv").Compare("ä", "Z"), 1);
}

TEST(Strings, SplitsJoinsReplacesAndTrims) {
    EXPECT_EQ(Strings::Join("|", Strings::Split(".a..b", '.')), "|a||b");
    EXPECT_EQ(Strings::Join("|", Strings::Split(", a, , b", ", ", Strings::EmptyParts::Remove)), "a|b");
    // Replaced text is not searched again, or this would never end.
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Strings::Trim("\u00a0 à b\r\n"), "à b");
}

}  // namespace
}  // namespace Engine
