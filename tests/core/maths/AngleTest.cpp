/*
 * Checks angles, Euler angles and unit vectors: conversion, printing, authoring in content and
 * behaviour at degenerate input. Most comparisons are exact; Near is used where interpolation may
 * round.
 */
#include "core/maths/EulerAngles.h"
#include "core/maths/Normal.h"
#include "engine/format/CurrentCulture.h"
#include "engine/maths/Random.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Near.h"

namespace Halvix {
namespace {

using namespace Engine;
using AngleTest = EngineTest;

TEST_F(AngleTest, ConvertsExactlyAndPrintsInTheCurrentCulture) {
    EXPECT_EQ(Angle::FromDegrees(90), Angle::degrees90);
    EXPECT_EQ(Angle::FromDegrees(180).ToDegrees(), 180);
    EXPECT_EQ((-Angle::degrees270).Normalise(Angle::radiansPi, true), -1);
    EXPECT_EQ(EulerAngles::FromDegrees(90, 0, 3600).ToString(), "{90.0°, 0.0°, 3,600.0°}");
    SetCurrentCulture(Culture("de-DE"));
    EXPECT_EQ(Angle::degrees90.ToString(), "90,0°");
    // German formatting is still active, yet a Normal prints with decimal points where an Angle
    // uses a comma.
    EXPECT_EQ(Normal::left.ToString(), "(-1.0, 0.0, 0.0)");
}

struct Hinge : Component {
    static void Describe(Type<Hinge>& type) { type.Base<Component>().Field("limit", &Hinge::limit); }

    Angle limit;
};

TEST_F(AngleTest, IsAuthoredInDegrees) {
    Register<Hinge>();
    // The 90 in the content is read as degrees, not radians.
    EXPECT_EQ(Spawn("components: [Hinge: {limit: 90}]")->GetComponent<Hinge>()->limit, Angle::degrees90);
}

TEST(Normal, IsUnitLengthOrZero) {
    // The squared length is about 0.999, close enough to 1 to be accepted, while 0.25 below is
    // refused.
    EXPECT_EQ(Normal::FromNormalisedVector(0.9995f, 0, 0), Normal::right);
    EXPECT_THROW_SAYING(Normal::FromNormalisedVector(0, 0.5f, 0), OutOfRangeError,
                        "vector is non-normalised. magnitudeSquared=0.25");
    // Parallel inputs have no perpendicular direction, so the result is zero instead of a failed
    // normalisation.
    EXPECT_EQ(Normal::Cross(Normal::up, Normal::up).ToVector3(), Vector3::Zero());
    EXPECT_EQ(Normal::ProjectOnPlane(Normal::FromNonNormalisedVector(0, 3, 1), Normal::up), Normal::forward);
    // Right to up is 90 degrees, so a factor of 2 goes on to 180 degrees, which is left.
    EXPECT_TRUE(Near(Normal::SlerpUnclamped(Normal::right, Normal::up, 2), Vector3::Left()));
}

TEST(Normal, TheAngleBetweenEqualDirectionsIsANumber) {
    Random random(3);
    for (int i = 0; i < 200; ++i) {
        const Normal direction = Normal::FromNonNormalisedVector(random.OnUnitSphere());
        // Rounding can push a unit vector's dot product with itself just above 1, where acos gives
        // NaN; NaN fails this comparison too.
        ASSERT_LT(Angle::CalculateAngleBetween(direction, direction).ToDegrees(), 0.1f);
    }
}

}  // namespace
}  // namespace Halvix
