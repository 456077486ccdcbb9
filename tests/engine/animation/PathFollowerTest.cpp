/*
 * Moves a walker along a SmoothPath and checks its pace, heading, units and behaviour at the ends.
 * The path's object stands at x = 3, so the waypoints are shifted in world space and a walker
 * still at the origin has plainly not been placed.
 */
#include "engine/animation/PathFollower.h"

#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class PathFollowerTest : public EngineTest {
protected:
    PathFollowerTest() { follower->SetPath(path); }

    // Members are set up in the order declared: follower is added to walker's object, and the
    // constructor body needs both path and follower.
    Ref<SmoothPath> path = Spawn(
                               "{position: [3, 0, 0], components: [SmoothPath: {waypoints: [[0, 0, 0], [0, "
                               "0, 8], [1, 0, 9], [4, 0, 9]]}]}")
                               ->GetComponent<SmoothPath>();
    Ref<Transform> walker = SceneObject::Create("Walker")->GetTransform();
    Ref<PathFollower> follower = walker->GetSceneObject()->AddComponent<PathFollower>();
};

TEST_F(PathFollowerTest, WalksAtAnEvenSpeedFacingAheadAndStopsExactlyAtTheEnd) {
    EXPECT_NEAR(path->Length(), 12.5f, 0.2f);
    follower->SetSpeed(3);
    // Puts the walker on the start; otherwise the first measured step would include the jump from
    // the origin.
    follower->SetPosition(0);
    // 240 frames at 3 units a second cover 12 of about 12.5 units, so the walker does not reach
    // the end inside the loop.
    for (int frame = 0; frame < 240; ++frame) {
        const Vector3 before = walker->Position();
        RunFrames();
        ASSERT_NEAR(Vector3::Distance(before, walker->Position()), 0.05f, 0.004f) << frame;
        ASSERT_LT(Vector3::Angle(walker->Position() - before, walker->Forward()), 5) << frame;
    }
    RunSeconds(1);
    EXPECT_EQ(follower->Position(), path->Length());
    EXPECT_EQ(walker->Position(), Vector3(7, 0, 9));
}

TEST_F(PathFollowerTest, MeasuresInFractions) {
    follower->SetUnits(PathFollower::Units::Fraction);
    follower->SetSpeed(0.4f);
    RunSeconds(2.4);
    EXPECT_NEAR(follower->Position(), 0.96f, 0.01f);
    RunSeconds(0.2);
    EXPECT_EQ(follower->Position(), 1);
    // Clamps to the start and moves the walker at once, without a frame.
    follower->SetPosition(-1);
    EXPECT_EQ(walker->Position(), Vector3(3, 0, 0));
}

TEST_F(PathFollowerTest, LeavesItsObjectAloneWhenDisabledOrWithoutAPath) {
    follower->SetSpeed(1);
    follower->SetEnabled(false);
    follower->SetPosition(2);
    RunFrames(3);
    follower->SetPath(nullptr);
    follower->SetEnabled(true);
    follower->SetPosition(1);
    RunFrames(3);
    EXPECT_EQ(walker->Position(), Vector3::Zero());
}

TEST_F(PathFollowerTest, SurvivesPathsWithoutLength) {
    follower->SetSpeed(1);
    // Two equal waypoints give a path of length 0, which still has a point to stand on.
    path->SetWaypoints({{0, 1, 0}, {0, 1, 0}});
    RunFrames();
    EXPECT_EQ(walker->Position(), Vector3(3, 1, 0));
    path->SetWaypoints({});
    RunFrames();
    EXPECT_EQ(follower->Position(), 0);
}

}  // namespace
}  // namespace Engine
