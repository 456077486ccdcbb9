/*
 * Checks number formatting, number parsing and the Format function that fills numbered items.
 * Tables pair an input with its exact text or value, and a loop over random doubles ties the two
 * directions together by parsing what was formatted. Cultures change the separators and the
 * grouping.
 */
#include "engine/format/NumberFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "engine/format/Format.h"
#include "engine/format/NumberParse.h"
#include "engine/maths/Random.h"
#include "engine/object/Errors.h"

namespace Engine {
namespace {

TEST(NumberFormat, LaysOutRealNumbers) {
    // Rounding works on the shortest decimal text of a value, with halves going away from zero:
    // 1.005 gives 1.01 although the stored double lies slightly below it. A carry may add a digit
    // and a separator, as when 999.96 becomes 1,000.0.
    const struct {
        double value;
        // Commas at the end of the whole part each divide by a thousand, so 1234567 under 0,,.0'M'
        // shows 1.2M. Sections split by semicolons serve positive, negative and zero.
        const char* pattern;
        // A value that rounds to zero counts as zero: -0.4 loses its sign, and 0.2 takes the third
        // section.
        std::string text;
    } cases[] = {
        {2, "", "2"},
        {2.5, "", "2.5"},
        {-0.0, "", "0"},
        {0.0001, "", "0.0001"},
        {1e-5, "", "1E-05"},
        {1e15, "", "1E+15"},
        {0.1, "G17", "0.10000000000000001"},
        {100, "G17", "100"},
        {1e20, "G17", "1E+20"},
        {1e16, "G17", "10000000000000000"},
        {1e-5, "G17", "1.0000000000000001E-05"},
        {NAN, "G17", "NaN"},
        {-INFINITY, "0", "-Infinity"},
        {2.5, "0", "3"},
        {0.5, "0", "1"},
        {0.04, "0", "0"},
        {-0.4, "0", "0"},
        {9999.6, "0", "10000"},
        {1e90, "0", "1" + std::string(90, '0')},
        {1e23, "0", "1" + std::string(23, '0')},
        {1.005, "F2", "1.01"},
        {-0.05, "F1", "-0.1"},
        {3600, "N1", "3,600.0"},
        {999.96, "N1", "1,000.0"},
        {0, "N0", "0"},
        {0.256, "P1", "25.6%"},
        {12345.678, "E2", "1.23E+004"},
        {5, "00", "05"},
        {2, "0.0", "2.0"},
        {2, "0.##", "2"},
        {0.126, "#.##", ".13"},
        {12.5, ".0", "12.5"},
        {1234567, "#,##0", "1,234,567"},
        {1234567, "0.0,,", "1234567.0"},
        {1234567, "0,,.0'M'", "1.2M"},
        {0.5, "0%", "50%"},
        {1.5, "x0.0", "x1.5"},
        {-3, "$0", "-$3"},
        {-3, "0;(0);none", "(3)"},
        {0.2, "0;(0);none", "none"},
        {123456, "00-00", "1234-56"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    // The float overload rounds the float's own short text, 0.35. Widened to a double, the value
    // would be just under that and give 0.3.
    EXPECT_EQ(FormatNumber(0.35f, "F1"), "0.4");
    EXPECT_THROW(FormatNumber(1.5, "D2"), FormatError);
}

TEST(NumberFormat, KeepsEveryDigitOfAnInteger) {
    // The smallest integer has no positive counterpart in 64 bits, so its sign cannot simply be
    // flipped first.
    EXPECT_EQ(FormatNumber(INT64_MIN), "-9223372036854775808");
    // These 20 digits are more than a double can hold, so the value must stay an integer
    // throughout.
    EXPECT_EQ(FormatNumber(UINT64_MAX, "N0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(FormatNumber(-7, "D4"), "-0007");
    EXPECT_EQ(FormatNumber(0, "D"), "0");
    EXPECT_EQ(FormatNumber(171, "x4"), "00ab");
}

TEST(NumberFormat, FollowsTheCulture) {
    EXPECT_EQ(FormatNumber(1234567.5, "N1", Culture("de-DE")), "1.234.567,5");
    EXPECT_EQ(FormatNumber(1234567, "#,0", Culture("en-IN")), "12,34,567");
    EXPECT_EQ(FormatNumber(1234.5, "N1", Culture("fr-FR")), "1\u00a0234,5");
    // Output groups with a no-break space, but an ordinary space is accepted when reading.
    EXPECT_EQ(ParseDouble("1 234,5", Culture("fr-FR")), 1234.5);
    EXPECT_EQ(ParseDouble("1.234,5", Culture("de-DE")), 1234.5);
    for (const char* name : {"en-", "zz-ZZ", "not a culture"})
        EXPECT_THROW(Culture{name}, ArgumentError) << name;
}

TEST(NumberParse, ReadsBackEveryFiniteDouble) {
    Random random(1);
    for (int i = 0; i < 5000; ++i) {
        // The shift of 0 to 15 moves zeros into the sign and exponent bits. From 12 on the
        // exponent is empty, which brings in subnormal numbers as well.
        const auto value = std::bit_cast<double>(random.Next() >> (i % 16));
        if (!std::isfinite(value)) continue;
        for (const char* pattern : {"G17", ""}) ASSERT_EQ(ParseDouble(FormatNumber(value, pattern)), value);
    }
}

TEST(NumberParse, AcceptsOnlyWhatTheStyleAllows) {
    // An exponent too small for a double reads as 0, while one too large, 1e999 below, is refused.
    const std::pair<const char*, double> any[] = {{" 1,234.5 ", 1234.5}, {"(3)", -3},  {"3-", -3},
                                                  {"-¤2", -2},           {"+.5e1", 5}, {"1e-999", 0}};
    for (const auto& [text, value] : any) EXPECT_EQ(ParseDouble(text, {}, NumberStyle::Any), value) << text;
    for (const char* text :
         {"", ".", "-", "--1", "(3", "1e", "e5", "1.2.3", ",1", "0x10", "inf", "1e999", "1 2"})
        EXPECT_FALSE(ParseDouble(text, {}, NumberStyle::Any)) << text;
    EXPECT_FALSE(ParseDouble("(3)"));
    EXPECT_FALSE(ParseDouble("1,5", {}, NumberStyle::Plain));

    EXPECT_EQ(ParseInt(" +12\t"), 12);
    EXPECT_EQ(ParseLong("-9223372036854775808"), INT64_MIN);
    // The last text is one more than the largest int.
    for (const char* text : {"", "+", "+-1", "12.0", "1,000", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Format, FillsItemsByPosition) {
    // Doubled braces stand for one literal brace, so {{{2}}} is the third argument between braces.
    EXPECT_EQ(Format("{1} {0:00}:{0} {{{2}}} {3}", 5, std::string("é"), true, TimeSpan::FromSeconds(61)),
              "é 05:5 {True} 00:01:01");
    // Width counts characters and not bytes: é takes two bytes but gets two spaces. A negative
    // width aligns left.
    EXPECT_EQ(Format("[{0,3}|{1,-5:0.0}]", "é", 2.0), "[  é|2.0  ]");
    EXPECT_EQ(Format(Culture("de"), "{0}", 2.5), "2,5");
    for (const char* format : {"{1}", "{0", "}", "{}", "{-1}", "{0,x}"})
        EXPECT_THROW(Format(format, 1), FormatError) << format;
}

}  // namespace
}  // namespace Engine
