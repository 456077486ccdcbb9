/*
 * Checks how timed samples become values between and beyond them, and how a jump is hidden when
 * new samples change the course. Interpolators are first asked directly, then through an
 * Interpolation that adds a fading error correction and reports each result by OnUpdate. The
 * corrections are also tried alone, together with their optional debug lines.
 */
#include "core/maths/interpolation/Interpolation.h"

#include "core/maths/interpolation/VectorInterpolators.h"
#include "engine/render/DebugLines.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Near.h"

namespace Halvix {
namespace {

using namespace Engine;
using Moment = MonotonicInterpolationTime;
using InterpolationTest = EngineTest;

Moment Second(double seconds) {
    return Moment(MonotonicTime()).Add(TimeSpan::FromSeconds(seconds));
}

TEST_F(InterpolationTest, WorksFromTheNewestTwoSamplesWhateverTheirOrderOfArrival) {
    Vector3LinearInterpolator<Moment> linear(Second(3), {30, 0, 0});
    EXPECT_EQ(linear.Interpolate(Second(9)).x, 30);
    // The samples at 0 and 1 hold -99 so that using either would show. The line through 20 at
    // second 2 and 30 at second 3 gives 15 at second 1.5.
    for (const double second : {1, 2, 0})
        linear.AddDataPoint(Second(second), {second == 2 ? 20.0f : -99, 0, 0});
    EXPECT_EQ(linear.Interpolate(Second(1.5)).x, 15);

    // A second sample for the same moment leaves no time between the newest two, so no slope can
    // be taken; the expected answer is the 30 that came first.
    linear.AddDataPoint(Second(3), {77, 0, 0});
    EXPECT_EQ(linear.Interpolate(Second(0)).x, 30);

    for (int i = 0; i < 3; ++i) linear.RemoveFirst();
    EXPECT_THROW_SAYING(linear.Interpolate(Second(0)), OutOfRangeError, "Unexpected numer of data-points");
}

TEST_F(InterpolationTest, EachKindOfValueFollowsItsOwnCurve) {
    Vector3CubicHermiteInterpolator<Moment> cubic(Second(0), {{0, 0, 0}, {0, 8, 0}});
    // Velocities act as tangents over the whole interval and not per second: halfway, y is 0.125 *
    // 8 = 1, without a factor for the 4 seconds. The resulting velocity is in the same measure.
    cubic.AddDataPoint(Second(4), {{1, 0, 0}, {}});
    EXPECT_EQ(cubic.Interpolate(Second(2)), (ValueAndVelocity{{0.5f, 1, 0}, {1.5f, -2, 0}}));

    const Vector3VelocityLinearMonotonicTimeInterpolator reckoning(Second(1), {{1, 2, 3}, {1, 0, 0}});
    EXPECT_EQ(reckoning.Interpolate(Second(3)).item1, Vector3(3, 2, 3));

    QuaternionLinearInterpolator<Moment> turning(Second(0), {});
    turning.AddDataPoint(Second(1), Quaternion::Euler(0, 40, 0));
    EXPECT_TRUE(Near(turning.Interpolate(Second(1.5)), Quaternion::Euler(0, 60, 0)));
}

TEST_F(InterpolationTest, AChangeOfCourseIsBlendedInWithoutAJump) {
    auto path = Interpolation<Moment, Vector3>::Create<Vector3LinearInterpolator<Moment>>(
        Second(0), {}, std::make_unique<Vector3InterpolatorErrorCorrection>(TimeSpan::FromSeconds(1)));
    std::vector<float> shown;
    path.OnUpdate.Add([&](const Moment&, const Vector3& position) { shown.push_back(position.x); });

    path.CalculateInterpolatedData(Second(1));
    path.AddDataPoint(Second(1), {4, 0, 0});
    // The reset has to follow both the last calculation and the new sample, as the error is what
    // was shown less what the new line gives: 0 - 4 = -4.
    path.ResetErrorCorrection(Second(1));
    for (const double second : {1.0, 1.25, 2.0, 1.25}) path.CalculateInterpolatedData(Second(second));
    // The error fades over one second, so 1.25 gives 5 - 3 = 2 and 2.0 gives 8. Going back to 1.25
    // then gives a plain 5, because a finished correction does not come back.
    EXPECT_THAT(shown, testing::ElementsAre(0, 0, 2, 8, 5));
}

TEST_F(InterpolationTest, ACorrectionFadesVelocityTooAndNeedsASensibleDuration) {
    const ValueAndVelocity error{{1, 0, 0}, {0, 2, 0}};
    const auto halfASecondInto = [&](double seconds) {
        Vector3VelocityInterpolatorErrorCorrection correction(TimeSpan::FromSeconds(seconds));
        correction.Reset(Second(5), error, {});
        return correction.Apply(Second(5.5), {});
    };
    EXPECT_EQ(halfASecondInto(0), ValueAndVelocity());
    EXPECT_THROW(halfASecondInto(-1), ArgumentError);
    EXPECT_TRUE(Service<DebugLines>().Lines().empty());

    Service<InterpolationDebugLines>().renderErrors = true;
    // After 0.5 of 2 seconds, three quarters of the error is left in both position and velocity.
    EXPECT_EQ(halfASecondInto(2), (ValueAndVelocity{{0.75f, 0, 0}, {0, 1.5f, 0}}));
    EXPECT_EQ(Service<DebugLines>().Lines().size(), 10u);
}

}  // namespace
}  // namespace Halvix
