/*
 * Feeds raw finger, mouse and key events to the input service and checks what a frame then
 * reports. Events wait until frames run, and each touch shows one phase per frame, so a test sends
 * events, runs frames and reads the state. The Gestures helpers wrap the same events for tests
 * that need no finer control.
 */
#include "engine/input/Input.h"

#include "support/engine/EngineTest.h"
#include "support/engine/Gestures.h"

namespace Engine {
namespace {

using enum TouchPhase;

class InputTest : public EngineTest {
protected:
    /// Of the first touch, frame by frame, until there is none.
    std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> phases;
        // The limit of ten frames ends the loop when a touch never goes away, so that the test
        // fails instead of hanging.
        for (RunFrames(); input.TouchCount() > 0 && phases.size() < 10; RunFrames()) {
            phases.push_back(input.GetTouch(0).phase);
        }
        return phases;
    }

    Input& input = Service<Input>();
};

TEST_F(InputTest, NoPhaseIsLostWhenTwoGesturesFitInOneFrame) {
    input.PressFinger(0, {10, 10});
    input.MoveFinger(0, {50, 10});
    input.LiftFinger(0);
    input.PressFinger(0, {200, 200});
    input.LiftFinger(0);
    // Five events came in one frame, and they are spread over five frames in their order.
    EXPECT_THAT(Phases(), testing::ElementsAre(Began, Moved, Ended, Began, Ended));
}

TEST_F(InputTest, MovesOfOneFrameAddUp) {
    Gestures::Press({10, 10});
    EXPECT_TRUE(input.PointerDown());
    input.MoveFinger(0, {15, 10});
    input.MoveFinger(0, {30, 5});
    RunFrames();
    // The steps (5, 0) and (15, -5) add up, while rawPosition stays where the finger first came
    // down.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(20, -5));
    EXPECT_EQ(input.GetTouch(0).rawPosition, Vector2(10, 10));

    RunFrames();
    EXPECT_EQ(input.GetTouch(0).phase, Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2());
    EXPECT_TRUE(input.PointerHeld() && !input.PointerDown());
}

TEST_F(InputTest, FingersKeepTheirIdsWhenAnEarlierOneLifts) {
    Gestures::Press({10, 10}, 0);
    Gestures::Press({90, 90}, 1);
    Gestures::Lift(0);
    // A lifted finger still counts in the frame that reports its end. One frame later the other
    // finger moves to index 0 but keeps its id.
    EXPECT_EQ(input.TouchCount(), 2);
    RunFrames();
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_THROW(input.GetTouch(1), OutOfRangeError);
}

TEST_F(InputTest, AHoveringMouseIsNoTouch) {
    Gestures::MoveTo({40, 60});
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.PointerPosition(), Vector2(40, 60));
}

TEST_F(InputTest, OnlyQuickTapsOnOneSpotCountUp) {
    const auto tap = [&](Vector2 point) {
        Gestures::Tap(point);
        return input.GetTouch(0).tapCount;
    };
    EXPECT_EQ(tap({5, 5}), 1);
    // Three units away still counts as the same spot; 295 units, or a pause of a second, start
    // again at 1.
    EXPECT_EQ(tap({8, 5}), 2);
    EXPECT_EQ(tap({300, 5}), 1);
    RunSeconds(1);
    EXPECT_EQ(tap({300, 5}), 1);
}

TEST_F(InputTest, AnInterruptionCancelsTouchesAndReleasesKeys) {
    input.PressKey(Key::G);
    input.PressFinger(0, {10, 10});
    input.Interrupt();
    // The touch is already cancelled, so this lift adds no Ended phase.
    input.LiftFinger(0);
    EXPECT_THAT(Phases(), testing::ElementsAre(Began, Canceled));
    EXPECT_FALSE(input.KeyHeld(Key::G));
}

TEST_F(InputTest, ARepeatIsAKeystrokeButNoSecondKeyDown) {
    input.PressKey(Key::Backspace);
    RunFrames();
    EXPECT_TRUE(input.KeyDown(Key::Backspace));

    input.TypeText("é");
    // A second press without a release is a repeat: it yields a keystroke but leaves KeyDown
    // false.
    input.PressKey(Key::Backspace);
    RunFrames();
    EXPECT_TRUE(input.KeyHeld(Key::Backspace) && !input.KeyDown(Key::Backspace));
    ASSERT_EQ(input.Keystrokes().size(), 2u);
    EXPECT_EQ(input.Keystrokes()[0].text, "é");
    EXPECT_EQ(input.Keystrokes()[1].key, Key::Backspace);

    input.ReleaseKey(Key::Backspace);
    RunFrames();
    EXPECT_TRUE(input.KeyUp(Key::Backspace) && !input.KeyHeld(Key::Backspace));
    EXPECT_TRUE(input.Keystrokes().empty());
}

}  // namespace
}  // namespace Engine
