// usage: lanes_bench simulate | draw DATA_FOLDER | start DATA_FOLDER LAUNCH_TIME
// Measures the shipped game. "Busy" is ten lanes at their highest levels. scripts/bench runs it.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>

#include "Allocations.h"
#include "Measures.h"
#include "Session.h"
#include "app/Boot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/FrameLoop.h"
#include "engine/window/Window.h"
#include "game/lanes/Alley.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int busyLanes = 10;
constexpr double warmUpSeconds = 20;

/// Seconds of processor time for each simulated second.
double Simulate(int lanes) {
    constexpr int seconds = 120;
    Session session;
    session.SaveHighestLevels(lanes);
    session.Start();
    session.RunSeconds(warmUpSeconds);

    // Two minutes at 60 frames a second make 7200 counts. They are allocated before the clock is
    // read, so that storing them costs no heap request during the measurement.
    std::vector<double> counts(seconds * 60);
    const double start = ProcessorSeconds();
    for (double& count : counts) {
        allocations = {};
        session.RunFrame();
        count = allocations.all;
    }
    // Six seconds of processor time over the 120 simulated ones would give 0.05.
    const double cost = (ProcessorSeconds() - start) / seconds;
    if (lanes == busyLanes) Print("allocations_per_frame", Median(counts));
    return cost;
}

// A busy cost of 0.05 prints a speed of 20, which is twenty simulated seconds for each second of
// processor time. If one lane costs 0.01, the scaling is 5, where 10 would mean that the cost
// grows in step with the lanes.
void MeasureSimulation() {
    const double busy = Simulate(busyLanes);
    Print("simulation_speed", 1 / busy);
    Print("lane_scaling", busy / Simulate(1));
}

// Lanes stand side by side along x, with lane 0 at x = 0. The camera keeps its height and
// distance.
void LookAtLane(int lane) {
    Transform& camera = *Camera::Main()->GetTransform();
    Vector3 position = camera.Position();
    position.x = Halvix::Bowling::Alley::Spacing * static_cast<float>(lane);
    camera.SetPosition(position);
}

void MeasureDrawing(const std::string& dataFolder) {
    // Declared before the session, so that it is destroyed after the runtime that draws into it.
    Window window("Bench", WindowSize{windowWidth, windowHeight});
    // Presenting must not wait for the display's refresh, or the frame times would show that wait
    // instead of the work.
    SDL_GL_SetSwapInterval(0);
    Session session(1, dataFolder);
    session.SaveHighestLevels(busyLanes);
    Service<AudioSystem>().SetDevice(AudioDevice::OpenSpeakers());
    RenderSystem& renderer = Service<RenderSystem>();
    renderer.SetOutput(RenderSystem::Output::Window);  // From the start, so that the splash's memory counts.
    session.Start();
    // Drawing every frame is off for the warm-up alone, and on again before the first timed frame.
    renderer.SetDrawsEveryFrame(false);
    session.RunSeconds(warmUpSeconds);
    renderer.SetDrawsEveryFrame(true);

    constexpr int framesAtEachLane = 180;
    std::vector<double> frames;
    std::vector<double> counts;
    DrawStatistics most;
    // The camera spends 180 frames at each of the ten lanes, 1800 in all: frame 360 moves it to
    // lane 2. The medians are taken over all of them.
    for (int frame = 0; frame < busyLanes * framesAtEachLane; ++frame) {
        if (frame % framesAtEachLane == 0) LookAtLane(frame / framesAtEachLane);
        allocations = {};
        const double start = WallSeconds();
        session.RunFrame();
        window.Present();
        // Waits until the GL commands have been carried out, so that the time covers the drawing
        // and not just the issuing of commands.
        glFinish();
        const double seconds = WallSeconds() - start;
        counts.push_back(allocations.byNew);
        frames.push_back(seconds);
        // The two maxima are kept apart, so they may come from different frames.
        most.drawCalls = std::max(most.drawCalls, renderer.Statistics().drawCalls);
        most.triangles = std::max(most.triangles, renderer.Statistics().triangles);
    }
    Print("allocations_per_drawn_frame", Median(counts));
    Print("draw_calls", most.drawCalls);
    Print("triangles", most.triangles);
    Print("frame_ms", 1000 * Median(frames));
    Print("memory_mib", PeakMemoryMib());
}

/// In real time, at the pace of the game's own loop.
void MeasureStart(const std::string& dataFolder, double launchTime) {
    Window window("Bench", WindowSize{windowWidth, windowHeight});
    Session session(1, dataFolder);
    Runtime& runtime = session.GetRuntime();
    Service<AudioSystem>().SetDevice(AudioDevice::OpenSpeakers());
    // Boots directly, because Session::Start would switch the clock to simulated time.
    App::Boot(runtime);
    // `showing` holds the answer from the end of the frame before. If the lanes first show at the
    // end of frame 40, that call only stores true, and frame 41 is the one that is reported.
    runtime.AddStep(FrameStage::Present, [&, showing = false]() mutable {
        // What went at the end of this frame was still drawn in it.
        if (!std::exchange(showing, Session::LanesAreShowing())) return;
        glFinish();
        // launchTime comes from the command line and must be in seconds of the same clock as
        // WallSeconds, so that the result includes the launch of the process itself.
        Print("startup_ms", 1000 * (WallSeconds() - launchTime));
        runtime.RequestQuit();
    });
    RunFrameLoop(runtime, window);
}

}  // namespace
}  // namespace Bench

int main(int count, char** arguments) {
    const std::string mode = count > 1 ? arguments[1] : "";
    if (mode == "simulate") {
        Bench::MeasureSimulation();
    } else if (mode == "draw" && count == 3) {
        Bench::MeasureDrawing(arguments[2]);
    } else if (mode == "start" && count == 4) {
        Bench::MeasureStart(arguments[2], std::atof(arguments[3]));
    } else {
        return 2;
    }
}
