/*
 * Runs the real frame loop on a window shared by the tests, and steers it from within. Play adds a
 * step that calls the test after each drawn frame, and there the test posts SDL events, moves the
 * clock or asks to quit. RunFrameLoop returns only after a request to quit, so each test has to
 * make one.
 */
#include "engine/window/FrameLoop.h"

#include <SDL.h>

#include <chrono>
#include <map>

#include "engine/object/Clock.h"
#include "engine/object/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pictures.h"

namespace Engine {
namespace {

// Only queues the event; the loop meets it when it next reads the queue.
void PostWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
}

class FrameLoopTest : public EngineTest {
protected:
    /// Calls `act` with the number of each frame, once that is drawn.
    void Play(std::function<void(int frame)> act) {
        GetRuntime().AddStep(FrameStage::Present, [act] { act(Service<Time>().FrameCount()); });
        RunFrameLoop(GetRuntime(), SharedWindow());
    }
};

TEST_F(FrameLoopTest, MinimisingPausesAndLosingFocusDoesNot) {
    std::vector<std::pair<bool, int>> pauses;
    GetRuntime().PauseHasChanged.Add([&](bool paused) {
        pauses.emplace_back(paused, Service<Time>().FrameCount());
        // No frame is drawn during a pause, so the step in Play cannot end it. Without this event
        // the loop would stay paused.
        if (paused) PostWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    Play([&](int frame) {
        if (frame == 1) PostWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        if (frame == 2) PostWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        if (frame == 4) GetRuntime().RequestQuit();
    });
    // Both changes carry frame 2, as none was drawn between them, and the lost focus in frame 1
    // has left no entry.
    EXPECT_EQ(pauses, (decltype(pauses){{true, 2}, {false, 2}}));
    EXPECT_TRUE(GetRuntime().Quitting());
}

TEST_F(FrameLoopTest, NoWaitOutlastsAFrameWhenTheClockStepsBackOrJumpsAhead) {
    using namespace std::chrono_literals;
    using Steady = std::chrono::steady_clock;
    // The small step first: a loop that waits a clock out then fails in seconds, and does not hang.
    const std::map<int, double> steps{
        {3, -5}, {6, -3600}, {9, -86400}, {12, 365 * 86400.0}, {15, -365 * 86400.0}};
    // A frame is a sixtieth of a second; the margin is for a busy machine.
    constexpr auto longestAllowed = 1s;
    // Read from the system's steady clock, which the steps of the engine's Clock do not touch.
    Steady::time_point last = Steady::now();
    Steady::duration longest{};
    Steady::time_point quitAsked;
    Play([&](int frame) {
        longest = std::max(longest, Steady::now() - std::exchange(last, Steady::now()));
        if (const auto step = steps.find(frame); step != steps.end()) Service<Clock>().Advance(step->second);
        // Frame 18 leaves three frames after the last step, at 15, for a long wait to show. A wait
        // that is too long ends the run early.
        if (frame == 18 || longest >= longestAllowed) {
            GetRuntime().RequestQuit();
            quitAsked = Steady::now();
        }
    });
    EXPECT_LT(longest, longestAllowed);
    // The loop must also return soon after the request, with no last long wait.
    EXPECT_LT(Steady::now() - quitAsked, longestAllowed);
    EXPECT_TRUE(GetRuntime().Quitting());
}

TEST_F(FrameLoopTest, TheWindowShowsTheCameraAndItsMouseIsTheFirstFinger) {
    Spawn("components: [Camera: {background: '#ff0000'}]");
    SharedWindow();  // There is no event queue without it.
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 3, .y = 0}};
    SDL_PushEvent(&press);
    Play([&](int) {
        GetRuntime().RequestQuit();
        // SDL counts y from the top and the engine from the bottom, and a touch is at the middle
        // of its pixel, hence the halves.
        EXPECT_EQ(Service<Input>().GetTouch(0).position, Vector2(3.5f, Service<Screen>().Height() - 0.5f));
        EXPECT_THAT(Service<RenderSystem>().ReadScreen().GetPixel(8, 8), IsColour(Colour::Red()));
    });
}

TEST(WindowTest, ThePortraitFitsWideAndNarrowDisplays) {
    EXPECT_EQ(Window::FitPortrait({1920, 1080}), (WindowSize{540, 960}));
    // The width is the limit here: 450 * 16 / 9 = 800.
    EXPECT_EQ(Window::FitPortrait({450, 2000}), (WindowSize{450, 800}));
}

}  // namespace
}  // namespace Engine
