/*
 * Exercises rigid bodies, triggers and ray casts in small scenes over a common floor whose top
 * lies at height 0. Bodies are spawned from YAML and left to run, and then their pose is compared
 * with one worked out from their shape. A listener component writes down each contact as it
 * begins, so a test can check who met whom, in which order and how often. The ray tests need no
 * stepping, as they query the colliders directly.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

// Keeps a log of contacts as text: "~" for a trigger and "*" for a collision, followed by the
// other object's name, so a repeated contact shows up as a repeated entry.
struct Feeler : Component, ContactListener {
    void HandleTriggerBegan(const Ref<Collider>& other) override { felt += "~" + other->Name(); }
    void HandleCollisionBegan(const Ref<Collider>& other) override { felt += "*" + other->Name(); }

    std::string felt;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        // The type has to be registered before any scene text names it.
        Register<Feeler>();
        Spawn("{name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {size: [40, 1, 40]}]}");
    }

    static const std::string& Felt(const Ref<SceneObject>& object) {
        return object->GetComponent<Feeler>()->felt;
    }
    static Vector3 PositionOf(const Ref<SceneObject>& object) { return object->GetTransform()->Position(); }
};

TEST_F(PhysicsTest, EveryShapeFallsAndRestsAtItsScale) {
    // Each height is the distance from the origin to the lowest point, doubled by the scale. The
    // sphere reaches 0.1 + 0.3 below its origin, so it rests at 0.8; the convex shape reaches 0.2
    // below, so it rests at 0.4.
    const std::pair<std::string, float> cases[] = {
        {"BoxCollider: {size: [1, 0.5, 1]}", 0.5f},
        {"SphereCollider: {radius: 0.3, centre: [0, -0.1, 0]}", 0.8f},
        {"CapsuleCollider: {radius: 0.4, height: 0.8}", 0.8f},
        {"ConvexCollider: {profile: [[0.5, -0.2], [0, 0.5]]}", 0.4f},
        {"BoxCollider: {size: 0.5, centre: [1, 0, 0]}, BoxCollider: {size: 0.5, centre: [-1, 0, 0]}", 0.5f}};
    for (const auto& [colliders, height] : cases) {
        const auto object =
            Spawn("{position: [0, 2, 0], scale: 2, components: [Feeler, RigidBody, " + colliders + "]}");
        RunSeconds(4);
        EXPECT_NEAR(PositionOf(object).y, height, 0.03f) << colliders;
        // Just the start is compared, since a body may touch the floor again as it settles.
        EXPECT_THAT(Felt(object), testing::StartsWith("*Floor")) << colliders;
        // The version changes whenever the pose is written, so an unchanged one shows that the
        // body has come to rest and is no longer being moved.
        const auto version = object->GetTransform()->PoseVersion();
        RunSeconds(0.1);
        EXPECT_EQ(object->GetTransform()->PoseVersion(), version) << "It should sleep: " << colliders;
        // Clears the spot so that the next shape lands on the floor and not on this one.
        DestroyNow(object);
    }
}

TEST_F(PhysicsTest, ALyingCapsuleRestsOnAStepThatCameAfterIt) {
    const auto capsule = Spawn(
        "{position: [0, 2.2, 0], rotation: [90, 0, 0], components: [CapsuleCollider: {radius: 0.1, height: "
        "0.6}, "
        "RigidBody]}");
    // Spawned after the capsule on purpose. Its top is at 2, so the capsule of radius 0.1, turned
    // onto its side, has to come to rest at 2.1 without rolling away.
    Spawn("{position: [0, 1.5, 0], components: [BoxCollider: {size: [3, 1, 3]}]}");
    RunSeconds(4);
    EXPECT_LT(Vector3::Distance(PositionOf(capsule), {0, 2.1f, 0}), 0.05f);
    const auto version = capsule->GetTransform()->PoseVersion();
    RunSeconds(0.1);
    EXPECT_EQ(capsule->GetTransform()->PoseVersion(), version) << "It should sleep";
}

TEST_F(PhysicsTest, AKinematicBodyStaysAndFeelsOnlyWhatFallsOnIt) {
    const auto standing =
        Spawn("{name: Standing, components: [Feeler, BoxCollider, RigidBody: {kinematic: true}]}");
    // An impulse on a kinematic body has no effect, which is why its position can be compared
    // exactly with zero below.
    standing->GetComponent<RigidBody>()->AddImpulse({9, 9, 9}, {});
    const auto falling =
        Spawn("{name: Falling, position: [0, 2, 0], components: [Feeler, BoxCollider, RigidBody]}");
    RunSeconds(3);
    EXPECT_EQ(PositionOf(standing), Vector3::Zero());
    // The standing box also overlaps the floor from the start, yet reports nothing about it, as
    // neither of the two is moved by the simulation.
    EXPECT_EQ(Felt(standing), "*Falling");
    EXPECT_EQ(Felt(falling), "*Standing");

    // Taking away the support must wake the box resting on it, which then drops to the floor.
    standing->SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(Felt(falling), "*Standing*Floor");
}

TEST_F(PhysicsTest, AnImpulseMovesAndTurnsABodyEvenlyUntilItIsKinematic) {
    const auto object =
        Spawn("{position: [0, 5, 0], components: [BoxCollider, RigidBody: {mass: 2, useGravity: false}]}");
    const auto body = object->GetComponent<RigidBody>();
    // An impulse of 6 on a mass of 2 gives a speed of 3. It acts 0.1 above the middle, so the body
    // turns as well.
    body->AddImpulse({0, 0, 6}, {0, 5.1f, 0});
    RunSeconds(0.1);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = PositionOf(object).z;
        RunFrames();
        // Checked frame by frame, because uneven movement would be lost in a total over all
        // frames.
        ASSERT_NEAR(PositionOf(object).z - before, 3 * FrameSeconds, 0.001f) << frame;
    }
    EXPECT_GT(object->GetTransform()->Up().z, 0.5f);

    // Turning kinematic has to drop the old speed: there is no gravity here, so once released the
    // body should stay where it was put.
    body->SetKinematic(true);
    object->GetTransform()->SetPosition({1, 5, 1});
    RunFrames(3);
    body->SetKinematic(false);
    RunSeconds(0.5);
    EXPECT_LT(Vector3::Distance(PositionOf(object), {1, 5, 1}), 0.001f);
}

TEST_F(PhysicsTest, AFastBodyStaysOutOfAThinWall) {
    Spawn("{position: [2, 0, 0], components: [BoxCollider: {size: [0.05, 20, 20]}]}");
    const auto object =
        Spawn("{position: [0, 1, 0], components: [CapsuleCollider: {radius: 0.1, height: 0.6}, RigidBody]}");
    // The wall is just 0.05 thick, so a body tested merely at the end of each step could be past
    // it without ever overlapping it.
    object->GetComponent<RigidBody>()->AddImpulse({30, 0, 0}, {0, 1, 0});
    RunSeconds(1);
    EXPECT_LT(PositionOf(object).x, 2);
}

TEST_F(PhysicsTest, ATriggerReportsEachMeetingOnceAndFollowsItsScale) {
    const auto post = Spawn("{name: Post, position: [2, 9, 0], components: [Feeler, BoxCollider]}");
    const auto bubble =
        Spawn("{name: Bubble, position: [0, 9, 0], components: [Feeler, SphereCollider: {trigger: true}]}");
    // At scale 4 the bubble's radius is 2, enough to reach the post; at 5 it still touches and
    // reports nothing new. Shrinking to 1 parts them, so the next 4 counts as a second meeting.
    for (const float scale : {1.0f, 4.0f, 5.0f, 1.0f, 4.0f}) {
        bubble->GetTransform()->SetLocalScale(Vector3::One() * scale);
        RunFrames(5);
    }
    EXPECT_EQ(Felt(post), "~Bubble~Bubble");
    EXPECT_EQ(Felt(bubble), "~Post~Post");
}

TEST_F(PhysicsTest, ATriggerFeelsAThinWallThatItPassesInOneStep) {
    const auto wall =
        Spawn("{name: Wall, position: [2, 1, 0], components: [Feeler, BoxCollider: {size: [0.05, 1, 1]}]}");
    const auto dart = Spawn(
        "{name: Dart, position: [0, 1, 0], components: [Feeler, SphereCollider: {radius: 0.1, trigger: "
        "true}]}");
    RunFrames(3);
    // The dart overlaps the wall neither before nor after the jump from 0 to 4, so the contact can
    // be found only along the way between.
    dart->GetTransform()->SetPosition({4, 1, 0});
    RunFrames(3);
    EXPECT_EQ(Felt(dart), "~Wall");
    EXPECT_EQ(Felt(wall), "~Dart");
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderOnTheirLayers) {
    const auto ball = Spawn("{name: Ball, position: [0, 3, 0], scale: 2, components: [SphereCollider]}");
    ball->SetLayer(4);
    const Physics& physics = Service<Physics>();
    const Ray down({0, 10, 0}, Vector3::Down());

    const auto hit = physics.Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Ball");
    // The ball's radius of 0.5 is doubled by its scale, so its top is at 4, six below the ray's
    // start. A reach of 5.9 therefore falls just short.
    EXPECT_NEAR(hit->distance, 6, 0.001f);
    EXPECT_NEAR(hit->normal.y, 1, 0.001f);
    EXPECT_NEAR(physics.Raycast(down, 99, LayerMask::Only(0)).value().point.y, 0, 0.001f);
    EXPECT_FALSE(physics.Raycast(down, 5.9f));
    // A ray that starts inside a collider does not hit it.
    EXPECT_FALSE(physics.Raycast({{0, 3, 0}, Vector3::Up()}));
    // One that a ray passes through on its way counts only if asked for.
    const auto past =
        physics.Raycast(down, 99, {}, [](const Collider& collider) { return collider.Name() != "Ball"; });
    ASSERT_TRUE(past);
    EXPECT_EQ(past->collider->Name(), "Floor");
    EXPECT_NEAR(past->distance, 10, 0.001f);

    // The ball now begins at x = 0.1, so the ray at 0 passes beside it and reaches the floor.
    ball->GetTransform()->SetPosition({1.1f, 3, 0});
    EXPECT_EQ(physics.Raycast(down).value().collider->Name(), "Floor");
    EXPECT_NEAR(ball->GetComponent<Collider>()->WorldBounds().Min().x, 0.1f, 0.001f);
}

// A ray is first tried against the box around each shape, so the cases at that box's edges and along its
// axes.
TEST_F(PhysicsTest, RaysMeetATurnedCrateJustWhereItIs) {
    // Turned half a right angle about y, it is a diamond from above: |x| + |z| <= its corner's distance,
    // inside a box that reaches out to that distance along x and z.
    Spawn(
        "{name: Crate, position: [0, 5, 0], rotation: [0, 45, 0], components: [BoxCollider: {size: [2, 2, "
        "2]}]}");
    const Physics& physics = Service<Physics>();
    // The half-width is 1, so the turned corners lie at the square root of 2, about 1.414.
    const float corner = std::sqrt(2.0f);
    struct Case {
        const char* what;
        Ray ray;
        float reach;
        std::optional<float> distance;
    };
    // Near the far corner, at z = 1.3, the surface is 1.414 - 1.3 from the middle, so the distance
    // is about 4.89. The point (1, 1) lies inside the outer box, but 1 + 1 exceeds 1.414. The
    // slanting direction is not of length one, yet the distance is in units: the ray enters the
    // underside at (-1, 4), four diagonals away.
    const Case cases[] = {
        {"along x at its middle", {{-5, 5, 0}, Vector3::Right()}, 99, 5 - corner},
        {"along x near its far corner", {{-5, 5, 1.3f}, Vector3::Right()}, 99, 5 - (corner - 1.3f)},
        {"along x past its box", {{-5, 5, 1.5f}, Vector3::Right()}, 99, std::nullopt},
        {"down through its box beside it", {{1, 10, 1}, Vector3::Down()}, 99, std::nullopt},
        {"down through it", {{0, 10, 0}, Vector3::Down()}, 99, 4},
        {"slanting through it", {{-5, 0, 0}, {1, 1, 0}}, 99, 4 * corner},
        {"slanting under it", {{-5, 0, 0}, {1, 0.5f, 0}}, 99, std::nullopt},
        {"ending short of it", {{-5, 5, 0}, Vector3::Right()}, 3, std::nullopt},
        {"away from it", {{-5, 5, 0}, Vector3::Left()}, 99, std::nullopt},
        {"from inside it", {{0, 5, 0}, Vector3::Right()}, 99, std::nullopt},
    };
    for (const Case& test : cases) {
        const auto hit = physics.Raycast(test.ray, test.reach, LayerMask::Only(0));
        // The floor shares layer 0 and lies behind some of these rays, so a hit on anything but
        // the crate counts as a miss.
        const auto crate =
            hit && hit->collider->Name() == "Crate" ? std::optional(hit->distance) : std::nullopt;
        ASSERT_EQ(crate.has_value(), test.distance.has_value()) << test.what;
        if (crate) {
            EXPECT_NEAR(*crate, *test.distance, 0.01f) << test.what;
        }
    }
}

}  // namespace
}  // namespace Engine
