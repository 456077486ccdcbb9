/*
 * Checks the texts made from numbers and durations with tables of input and expected output,
 * including the edges where a unit or suffix changes.
 */
#include "ui/binding/UiFormatting.h"

#include <gtest/gtest.h>

namespace Halvix {
namespace {

// Digits are cut and not rounded: 19999 gives 19.9K. Suffixes begin above 9999, and from 1e15 each
// factor of 1000 takes the next double letter, from AA to ZZ at 1e90.
TEST(UiFormattingTest, ShortValuesCutToThreeDigitsAndASuffix) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {9999, "9999"},
        {9999.6, "10.0K"},
        {19999, "19.9K"},
        {999999, "999K"},
        {1234567, "1.23M"},
        {1e12, "1.00T"},
        {1e15, "1.00AA"},
        {1e90, "1.00ZZ"},
        {1e92, "100ZZ"},
        {1e93,
         "1.00?"
         "?"},
        {-1234, "-1234"},
        {-12345, "-12.3K"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(UiFormatting::ShortValue(value), text);
}

TEST(UiFormattingTest, DurationsShowTheirTwoLargestUnits) {
    const std::tuple<float, int, const char*> cases[] = {
        {3725, 0, "1h 2m"}, {7259, 0, "2h"},   {125, 5, "2m 5s"},
        {125, 1, "2m"},     {59.9f, 0, "59s"}, {0, 0, "0s"},
    };
    // Old content must be replaced, not extended.
    std::string text = "stale";
    for (const auto& [time, threshold, expected] : cases) {
        UiFormatting::FormatTimeDynamic(text, time, threshold);
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
}  // namespace Halvix
