/*
 * Checks rotations, matrices and ray hits against results that can be worked out by hand, and
 * rotations also by random round trips. Near allows for rounding, while exact comparisons are kept
 * for degenerate input with a defined answer and for the ray's distance. Forward is +z, right is
 * +x and up is +y.
 */
#include <gtest/gtest.h>

#include "engine/maths/Bounds.h"
#include "engine/maths/Matrix4.h"
#include "engine/maths/Random.h"
#include "support/engine/Near.h"

namespace Engine {
namespace {

TEST(Quaternion, TurnsAboutZThenXThenYInALeftHandedWorld) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down()));
    // About z, right turns to up; about x, up turns to forward; about y, forward turns to right.
    // Another order would end elsewhere.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::Right(), Vector3::Right()));
    EXPECT_TRUE(Near(Quaternion::Euler(-10, 20, -30).EulerAngles(), {350, 20, 330}, 1e-3f));
}

TEST(Quaternion, SurvivesEulerAnglesAndLookRotation) {
    Random random(7);
    for (int i = 0; i < 300; ++i) {
        // Every third pitch is 90 degrees up or down, where yaw and roll turn about the same axis.
        // Angles are not unique there, so rotations are compared instead.
        const float pitch = i % 3 == 0 ? 90.0f * (i % 2 ? 1 : -1) : random.Range(0.0f, 360.0f);
        const auto rotation =
            Quaternion::Euler({pitch, random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
        ASSERT_TRUE(Near(Quaternion::Euler(rotation.EulerAngles()), rotation));
        ASSERT_TRUE(Near(Quaternion::LookRotation(rotation * Vector3::Forward(), rotation * Vector3::Up()),
                         rotation));
    }
}

TEST(Quaternion, CopesWithDegenerateDirections) {
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalised(), Vector3::Zero());
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::Identity());
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
    // Opposite directions have no single axis between them, so one has to be chosen.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::Left(), Vector3::Right()) * Vector3::Left(),
                     Vector3::Right()));
    // The short way from 350 to 70 degrees is 80, and a quarter of it leads to 370, which is 10.
    EXPECT_TRUE(Near(Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 70, 0), 0.25f),
                     Quaternion::Euler(0, 10, 0)));
}

TEST(Matrix4, ComposesProjectsAndInverts) {
    const auto pose = Matrix4::Compose({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 3, 4});
    // Scaling gives (2, 3, 4), the turn (4, 3, -2) and the move (5, 5, 1).
    EXPECT_TRUE(Near(pose.MultiplyPoint({1, 1, 1}), {5, 5, 1}));

    const auto projection = Matrix4::Perspective(90, 2, 1, 10);
    // At depth 1 the view reaches 1 up and, with an aspect of 2, 2 to the side. The near plane
    // maps to -1 and the far one to 1.
    EXPECT_TRUE(Near(projection.ProjectPoint({2, 1, 1}), {1, 1, -1}));
    EXPECT_TRUE(Near(projection.ProjectPoint({0, -10, 10}), {0, -1, 1}));
    EXPECT_TRUE(Near(Matrix4::Orthographic(0, 4, 0, 2, 1, 3).MultiplyPoint({4, 0, 3}), {1, -1, 1}));

    const Matrix4 both = projection * pose;
    EXPECT_TRUE(Near(both.Inverse().ProjectPoint(both.ProjectPoint({-1, 0.5f, 2})), {-1, 0.5f, 2}));
    // A scale of zero cannot be undone, and the inverse then sends the point to zero.
    EXPECT_EQ(Matrix4::Compose({}, {}, {1, 0, 1}).Inverse().MultiplyPoint({1, 1, 1}), Vector3::Zero());
}

TEST(Ray, HitsOnlyWhatLiesAhead) {
    const Bounds box({0, 0, 5}, {2, 2, 2});
    EXPECT_EQ(box.Raycast({{}, Vector3::Forward()}), 4);
    EXPECT_FALSE(box.Raycast({{}, Vector3::Back()}));
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, Vector3::Forward()}));
}

}  // namespace
}  // namespace Engine
