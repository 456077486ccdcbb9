#include "engine/window/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/object/Clock.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"

namespace Engine {
namespace {

/// Keeps the pace where the display's own refresh does not, or is faster.
class FramePacer {
public:
    explicit FramePacer(const Clock& clock) : clock(clock), due(clock.SinceBoot()) {}

    void WaitForNextFrame() {
        // Time lost to a slow frame is not made up for with a burst of quick ones, and a clock that has
        // stepped back is not waited out: no wait is longer than a frame, so the window stays drawn and
        // answers a signal whatever the clock does.
        const double now = clock.SinceBoot();
        due = std::clamp(due + Period, now, now + Period);
        std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    }

private:
    static constexpr double Period = 1.0 / 60;

    const Clock& clock;
    double due;
};

}  // namespace

void RunFrameLoop(Runtime& runtime, Window& window) {
    runtime.Get<RenderSystem>().SetOutput(RenderSystem::Output::Window);
    Input& input = runtime.Get<Input>();
    FramePacer pacer(runtime.Get<Clock>());
    while (!runtime.QuitRequested()) {
        runtime.Paused() ? window.WaitForEvents(input) : window.PollEvents(input);
        if (window.Closed()) break;
        runtime.SetPaused(window.Minimised());
        if (runtime.Paused()) continue;

        const auto [width, height] = window.Size();
        runtime.Get<Screen>().SetSize(width, height);
        runtime.Frame();
        window.Present();
        pacer.WaitForNextFrame();
    }
    runtime.Quit();
}

}  // namespace Engine
