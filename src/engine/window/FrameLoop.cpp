#include "engine/window/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/render/RenderSystem.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"

namespace Engine {
namespace {

/// Keeps the pace where the display's own refresh does not, or is faster.
class FramePacer {
public:
    void WaitForNextFrame() {
        // Time lost to a slow frame is not made up for with a burst of quick ones.
        due = std::max(due + period, Steady::now());
        std::this_thread::sleep_until(due);
    }

private:
    using Steady = std::chrono::steady_clock;

    static constexpr std::chrono::nanoseconds period{1'000'000'000 / 60};

    Steady::time_point due = Steady::now();
};

}  // namespace

void RunFrameLoop(Runtime& runtime, Window& window) {
    runtime.Get<RenderSystem>().SetOutput(RenderSystem::Output::Window);
    Input& input = runtime.Get<Input>();
    FramePacer pacer;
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
