/*
 * Checks saturating casts and rounding, colour text, curve evaluation and the random generator.
 * The random test uses a fixed seed, so its statistics come out the same on each run.
 */
#include "engine/maths/Maths.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/maths/Colour.h"
#include "engine/maths/Curve.h"
#include "engine/maths/Random.h"

namespace Engine {
namespace {

TEST(Maths, CastsSaturateAndHalvesGoToEven) {
    // This float is one above the largest int, where a plain cast would be undefined.
    EXPECT_EQ(Maths::Saturate<int>(2147483648.0f), INT32_MAX);
    EXPECT_EQ(Maths::Saturate<std::int64_t>(-1e300), INT64_MIN);
    EXPECT_EQ(Maths::Saturate<int>(NAN), 0);
    EXPECT_EQ(Maths::Saturate<int>(-2.9), -2);
    EXPECT_EQ(Maths::RoundToInt(2.5), 2);
    EXPECT_EQ(Maths::RoundToInt(3.5), 4);
}

TEST(Colour, ParsesHexadecimalText) {
    // Short digits are doubled, and a missing alpha means FF.
    EXPECT_EQ(Colour::Parse("#f80")->ToHex(), "FF8800FF");
    EXPECT_EQ(Colour::Parse("#12aB3480")->ToHex(), "12AB3480");
    for (const char* text : {"", "fff", "#ff", "#fffff", "#ggg", "#-1ffff"})
        EXPECT_FALSE(Colour::Parse(text)) << text;
}

TEST(Curve, FollowsItsTangentsAndIsLevelOutsideItsKeys) {
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 5, 18).Evaluate(2), 12);
    // The curve is 3t² - 2t³ with t = 1/4: 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 4, 1).Evaluate(1), 0.15625f);
    // An infinite tangent holds the first value until the next key is reached.
    const Curve step{{{0, 1, 0, Maths::Infinity}, {1, 5}}};
    EXPECT_EQ(step.Evaluate(-1), 1);
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);
}

TEST(Random, MatchesThePublishedSequenceAndItsDistributions) {
    Random random(1234567);
    EXPECT_EQ(random.Next(), 6457827717110365317u);

    constexpr int draws = 10000;
    std::set<int> seen;
    double sum = 0, squares = 0;
    for (int i = 0; i < draws; ++i) {
        // The upper bound is left out, so 2 is never drawn.
        seen.insert(random.Range(-1, 2));
        const double value = random.Normal(5, 3);
        sum += value;
        squares += (value - 5) * (value - 5);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // The mean of 10000 draws strays by about 3 / 100, so 0.1 leaves over three times that.
    EXPECT_NEAR(sum / draws, 5, 0.1);
    EXPECT_NEAR(std::sqrt(squares / draws), 3, 0.1);
}

}  // namespace
}  // namespace Engine
