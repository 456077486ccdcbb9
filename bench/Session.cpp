/*
 * Runs the shipped game under a simulated clock. Each frame first advances that clock by a fixed
 * step and then runs the runtime once, so game time does not depend on how fast the machine is.
 * Start boots the game and runs frames until the lanes show; saved levels have to be written
 * before it.
 */
#include "Session.h"

#include <filesystem>

#include "Measures.h"
#include "app/Boot.h"
#include "engine/object/Clock.h"
#include "engine/object/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/window/Screen.h"
#include "game/lanes/Alley.h"
#include "template/startup/LogoSplash.h"

namespace Bench {

using namespace Engine;
using Halvix::Template::IdleUpgrade;

Session::Session(std::uint64_t seed, const std::string& dataFolder)
    : runtime({.dataFolder = dataFolder,
               .contentFolders = {std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"},
               .seed = seed}) {
    Service<Screen>().SetSize(windowWidth, windowHeight);
    runtime.ErrorWasReported.Add([](const std::exception_ptr& error) {
        std::fprintf(stderr, "The game reported: %s\n", MessageOf(error).c_str());
        // Leaves at once, without running destructors or exit handlers.
        std::_Exit(1);
    });
}

void Session::SaveHighestLevels(int lanes) {
    for (const IdleUpgrade track : soldTracks) {
        // A level past the end of its sheet reads as the last.
        const int level = track == IdleUpgrade::ProcessingCapacity1 ? lanes - 1 : 10'000;
        Service<Preferences>().SetInt("IdleGameManager_" + EnumName(track) + "_0_0", level);
    }
}

void Session::Start() {
    // A fixed starting time, so that a run does not depend on when it is made.
    Service<Clock>().Simulate(1'750'000'000);
    Service<Time>().Restart();
    App::Boot(runtime);
    while (!LanesAreShowing()) RunFrame();
}

bool Session::LanesAreShowing() {
    // An alley alone is not enough: the logo splash must also have gone.
    const Scenes& scenes = Service<Scenes>();
    return scenes.FindComponent<Halvix::Bowling::Alley>() &&
           !scenes.FindComponent<Halvix::Template::LogoSplash>();
}

void Session::RunFrame(double seconds) {
    Service<Clock>().Advance(seconds);
    runtime.Frame();
}

void Session::RunSeconds(double seconds) {
    // 20 seconds make 1200 frames, and a part of a frame counts as a whole one.
    for (int frame = 0; frame < seconds * 60; ++frame) RunFrame();
}

Halvix::Bowling::IdleGameManager& Session::Game() {
    // Valid only once a scene with the manager is loaded, as it is after Start.
    return *Service<Scenes>().FindComponent<Halvix::Bowling::IdleGameManager>();
}

}  // namespace Bench
