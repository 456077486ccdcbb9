/*
 * Plays a small bowling scene to check that a trigger ball moving along a curve touches the same
 * pins however long the frames are, and that struck pins really fall. Pins stand as kinematic
 * bodies until their first contact, which frees them and pushes them away, so they can topple each
 * other. SetOut() has to come before Bowl(), as it builds the lane and fills the references that
 * the tests use. Switching a pin's loose flag off keeps it upright and leaves the ball's own
 * contacts to be counted.
 */
#include <fmt/format.h>

#include "engine/animation/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/window/Screen.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pictures.h"

namespace Engine {
namespace {

/// Stands until something touches it, and then falls away from that: pushed level at its shoulder, as the
/// game's pins are, so that it tips over whichever way the sums round.
struct Skittle : Component, ContactListener {
    void HandleTriggerBegan(const Ref<Collider>& other) override {
        // Counted before the shared handling, so a second touch by the ball still shows after the
        // pin has been struck.
        ++ballContacts;
        HandleCollisionBegan(other);
    }

    void HandleCollisionBegan(const Ref<Collider>& other) override {
        // Just the first contact counts; without this each later one would push the pin again and
        // overwrite what struck it.
        if (!struckBy.empty()) return;
        struckBy = other->Name();
        // Comes after the name is stored, so that a fixed pin still records what touched it.
        if (!loose) return;
        Vector3 away = GetTransform()->Position() - other->GetTransform()->Position();
        away.y = 0;
        // The body has to be freed first, as an impulse on a kinematic one is ignored.
        GetComponent<RigidBody>()->SetKinematic(false);
        // The point is in the pin's own space, so at a scale of 1.5 the push lands about 0.53
        // above its foot, high enough to tip it over.
        GetComponent<RigidBody>()->AddImpulse(away.Normalised() * 3,
                                              GetTransform()->TransformPoint({0, 0.35f, 0}));
    }

    std::string struckBy;
    int ballContacts = 0;
    bool loose = true;
};

/// A ball that hooks along a path into ten pins.
class SkittlesTest : public EngineTest {
protected:
    void SetOut() {
        Register<Skittle>();
        AddContent("skittle.yaml", R"(
            scale: 1.5
            components:
              - Skittle
              - MeshRenderer:
                  mesh:
                    parts:
                      - shape: lathe
                        rings: [[0, 0], [0.04, 0], [0.085, 0.17], [0.03, 0.35, "#e03040"], [0.03, 0.39, "#ffffff"],
                                [0.045, 0.45], [0, 0.5]]
              - RigidBody: {kinematic: true}
              - ConvexCollider: {profile: [[0.04, 0], [0.085, 0.17], [0.04, 0.5]]}
        )");
        std::string rows;
        for (int row = 0; row < 4; ++row) {
            for (int pin = 0; pin <= row; ++pin) {
                // Row 0 is the single front pin; row 3 has four, at x from -0.75 to 0.75 and z =
                // 13.35. The doubled braces come out as single ones.
                rows += fmt::format("{{template: skittle, position: [{}, 0, {}]}}, ", (pin - row / 2.0) * 0.5,
                                    12 + row * 0.45);
            }
        }
        // The path runs at the height of the ball's radius, so the ball skims the floor. With
        // fractions as units, position goes from 0 to 1, and a speed of 0.4 takes 2.5 seconds.
        alley = Spawn("children: [" + rows + R"(
            {name: Floor, position: [0, -0.5, 10], components: [BoxCollider: {size: [9, 1, 30]}]},
            {name: Path, position: [0, 0.25, 0], components: [
                SmoothPath: {waypoints: [[0, 0, 0], [0.8, 0, 8], [0.12, 0, 12], [-0.2, 0, 14]]}]},
            {name: Ball, components: [
                SphereCollider: {radius: 0.25, trigger: true}, PathFollower: {path: ../Path, units: fraction}]}])");
        pins = alley->GetComponentsInChildren<Skittle>();
        ball = alley->GetComponentInChildren<PathFollower>();
    }

    /// The ball jumps back to the start as soon as it arrives, before the next fixed step.
    void Bowl(float speed, double frameSeconds) {
        ball->SetSpeed(speed);
        ball->SetPosition(0);
        while (ball->Position() < 1) RunFrames(1, frameSeconds);
        // Stopped before it is put back, so that the ball does not set off again while the pins
        // settle.
        ball->SetSpeed(0);
        ball->SetPosition(0);
        RunSeconds(2);
    }

    /// A 1 for each pin that the ball has touched once.
    std::string BallContacts() const {
        std::string contacts;
        // Digits follow the order of the pins, row by row from the front, and a 2 would reveal a
        // pin reported twice.
        for (const auto& pin : pins) contacts += std::to_string(pin->ballContacts);
        return contacts;
    }

    Ref<SceneObject> alley;
    std::vector<Ref<Skittle>> pins;
    Ref<PathFollower> ball;
};

TEST_F(SkittlesTest, TheBallTouchesTheSamePinsAtAnySpeedAndFrameRate) {
    for (const float speed : {0.4f, 1.5f}) {
        for (const double frameSeconds : {1.0 / 144, 1.0 / 60, 1.0 / 20, 1.0 / 3}) {
            // Starts from a fresh engine, so SetOut() has to register the component again.
            Restart();
            SetOut();
            for (const auto& pin : pins) pin->loose = false;
            Bowl(speed, frameSeconds);
            // The ball meets the front pin, both in the second row, the middle one of the third
            // and the inner two of the last. At a speed of 1.5 and a third of a second a frame it
            // covers half the path at once.
            EXPECT_EQ(BallContacts(), "1110100110") << speed << " with frames of " << frameSeconds;
            for (const auto& pin : pins) EXPECT_EQ(pin->struckBy, pin->ballContacts ? "Ball" : "");
        }
    }
}

TEST_F(SkittlesTest, ABallFollowsTheCurveWithTheTriggerThatItHasNow) {
    SetOut();
    for (const auto& pin : pins) pin->loose = false;
    const Ref<SceneObject> object = ball->GetSceneObject();
    // The follower must not hold on to the old collider: without one the ball touches nothing, and
    // a new one works from the next run.
    Destroy(object->GetComponent<SphereCollider>());
    Bowl(1.5f, 1.0 / 3);
    EXPECT_EQ(BallContacts(), "0000000000");

    const Ref<SphereCollider> trigger = object->AddComponent<SphereCollider>();
    trigger->SetRadius(0.25f);
    trigger->SetTrigger(true);
    Bowl(1.5f, 1.0 / 3);
    EXPECT_EQ(BallContacts(), "1110100110");
}

// Which pins a falling pin reaches hangs on the last bits of the solver's sums, which differ from one
// processor to another; one machine, though, repeats a run exactly, and whatever is struck lies down.
TEST_F(SkittlesTest, PinsToppleEachOtherTheSameWayOnEveryRun) {
    for (const float speed : {0.4f, 1.5f}) {
        std::vector<Matrix4> runs[2];
        for (auto& poses : runs) {
            Restart();
            SetOut();
            Bowl(speed, FrameSeconds);
            for (const auto& pin : pins) poses.push_back(pin->GetTransform()->LocalToWorld());
        }
        // Whole matrices are compared exactly, so even a difference in the last bit between two
        // runs would fail.
        EXPECT_EQ(runs[0], runs[1]) << speed;

        int toppledByPins = 0;
        for (const auto& pin : pins) {
            toppledByPins += pin->struckBy == "skittle";
            // Standing pins are not told about the floor beneath them, so whatever strikes one
            // first has to be the ball or another pin.
            EXPECT_NE(pin->struckBy, "Floor") << speed;
            if (pin->struckBy.empty()) continue;
            // Below 0.5 the pin leans more than 60 degrees from upright; the absolute value also
            // accepts one whose head points slightly down.
            EXPECT_LT(std::abs(pin->GetTransform()->Up().y), 0.5f) << speed;
            EXPECT_NEAR(pin->GetTransform()->Position().y, 0.1f, 0.2f) << speed;
        }
        EXPECT_GE(toppledByPins, 1) << speed;
    }
}

TEST_F(SkittlesTest, EveryStruckPinEndsLyingOnTheFloor) {
    SetOut();
    Service<Screen>().SetSize(240, 320);
    Spawn(
        "{position: [0.6, 2.2, 8.5], rotation: [22, -7, 0], components: [Camera: {background: '#30364a'}]}");
    // This floor and the sphere below are there for the picture alone and have no colliders, so
    // they do not affect the contacts.
    Spawn(
        "{position: [0, -0.5, 10], components: [MeshRenderer: {colour: '#c8975a', mesh: {parts: [{shape: "
        "box, size: [9, 1, 30]}]}}]}");
    Spawn("components: [MeshRenderer: {colour: '#3070e0', mesh: {parts: [{shape: sphere, radius: 0.25}]}}]")
        ->GetTransform()
        ->SetParent(ball->GetTransform(), Keep::LocalPose);
    ball->SetSpeed(0.4f);
    // Starts three quarters of the way along, shortly before the pins, so that the pictures show
    // the strike.
    ball->SetPosition(0.75f);
    std::vector<Bitmap> frames;
    for (const double seconds : {0.1, 0.2, 0.12, 0.12, 0.2, 0.3, 2.0}) {
        RunSeconds(seconds);
        frames.push_back(TakePicture());
    }
    SavePicture("skittles", FilmStrip(frames));
    for (const auto& pin : pins) {
        // Pins knocked over by other pins are left out, and just those that the ball itself
        // touched are checked.
        if (pin->ballContacts == 0) continue;
        EXPECT_LT(std::abs(pin->GetTransform()->Up().y), 0.5f);
        EXPECT_NEAR(pin->GetTransform()->Position().y, 0.1f, 0.2f);
    }
}

}  // namespace
}  // namespace Engine
