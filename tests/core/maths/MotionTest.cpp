/*
 * Checks splines, clip sampling, stepwise motion forecasts and fixed-point numbers, mostly against
 * results that can be worked out by hand. The clip test joins two of these, as it samples an
 * animation at even steps and reads the outcome back as a spline.
 */
#include "core/maths/AnimationHelper.h"
#include "core/maths/FixedPoint.h"
#include "core/maths/HermiteSpline3.h"
#include "core/maths/NewtonianMotion.h"
#include "engine/animation/ClipPlayer.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Near.h"

namespace Halvix {
namespace {

using namespace Engine;

TEST(HermiteSpline3, MeasuresInTheGivenOrderAndEvaluatesInTimeOrder) {
    const HermiteSpline3 spline({{{3, 0, 0}, {0, 8, 0}, 1}, {{0, 0, 0}, {}, 0}, {{1, 0, 0}, {}, 0.5f}});
    // Length adds the straight distances in the order given, 3 + 1 = 4; in time order it would be
    // 1 + 2 = 3.
    EXPECT_EQ(spline.Length(), 4);
    EXPECT_TRUE(Near(spline.CalculateValue(0.25f), {0.5f, 0, 0}));
    EXPECT_TRUE(Near(spline.CalculateValue(0.75f), {2, -1, 0}));
    // Times before the first point extend the first segment: -0.5 is -1 of its length, where the
    // curve gives 2 + 3 = 5.
    EXPECT_TRUE(Near(spline.CalculateValue(-0.5f), {5, 0, 0}));
    // The gradient blends the stored tangents, halfway from 0 to 8, and is not the slope of the
    // curve. Past the end it stays at the last tangent.
    EXPECT_TRUE(Near(spline.CalculateGradient(0.75f), {0, 4, 0}));
    EXPECT_TRUE(Near(spline.CalculateGradient(2), {0, 8, 0}));

    EXPECT_THROW(HermiteSpline3({}).CalculateValue(0.5f), OutOfRangeError);
    EXPECT_THROW(HermiteSpline3({{{}, {}, 0.5f}, {{}, {}, 1}}).CalculateValue(0.25f), OutOfRangeError);
}

using AnimationHelperTest = EngineTest;

TEST_F(AnimationHelperTest, SamplesAClipAndTurnsItIntoASpline) {
    AddContent("slide.yaml",
               "AnimationClip: {ease: linear, tracks: [{property: position.x, keys: [[0, 0], [2, 8]]}]}");
    const auto player =
        Spawn("components: [ClipPlayer: {clip: slide, autoPlay: false}]")->GetComponent<ClipPlayer>();

    AnimationHelper::SampleAnimationNormalizedTime(*player, *player->Playback(), 0.25f, true);
    EXPECT_TRUE(Near(player->GetTransform()->Position(), {2, 0, 0}));
    EXPECT_FALSE(player->IsPlaying());

    const auto spline = AnimationHelper::ConvertAnimationToHermiteSpline(*player, "slide", 4);
    EXPECT_EQ(spline.end() - spline.begin(), 5);
    EXPECT_FLOAT_EQ(spline.Length(), 8);
    EXPECT_TRUE(Near(spline.CalculateValue(0.75f), {6, 0, 0}));
    // The tangents come from the object's forward direction, although the clip moves it along x.
    EXPECT_TRUE(Near(spline.CalculateGradient(0.3f), Vector3::Forward()));
}

TEST(NewtonianMotion, ForecastsInWholeStepsAndAlwaysTakesTheFirst) {
    using namespace NewtonianMotion;
    EXPECT_FLOAT_EQ(CalculateInitialVelocity(10, -9.81f, 2), 14.81f);
    EXPECT_TRUE(Near(CalculateFinalPosition({}, {1, 0, 0}, {0, 10, 0}, 0), {0.1f, 0, 0}));
    // Steps last 0.1, so 0.35 takes four. Each moves before it speeds up: y = 0.1 * (0 + 1 + 2 +
    // 3) = 0.6.
    EXPECT_TRUE(Near(CalculateFinalPosition({}, {1, 0, 0}, {0, 10, 0}, 0.35f), {0.4f, 0.6f, 0}));
    EXPECT_THROW(CalculateFinalPosition({}, {}, {}, Maths::Infinity), OutOfRangeError);
    EXPECT_THROW(CalculateTime(1, 1, 1), NotImplementedError);
}

TEST(FixedPoint, TruncatesTowardsZeroAndSaturates) {
    EXPECT_EQ(FixedPoint16<8>(1.5f).ToString(), "1.500");
    // Eight fraction bits count in steps of 1/256: 1.999 * 256 = 511.7 is cut to 511, which is
    // 1.99609375.
    EXPECT_EQ(FixedPoint16<8>(-1.999).ToDouble(), -1.99609375);
    EXPECT_EQ(FixedPoint16<8>(1000.0).Value(), INT16_MAX);
    EXPECT_EQ(FixedPoint32<8>(1000.0).Value(), 256000);
}

}  // namespace
}  // namespace Halvix
