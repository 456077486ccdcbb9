/*
 * Boots the game on a simulated clock, with a fixed seed and a temporary data folder, and turns
 * the errors it reports into exceptions. The constructor's listener stores an error, and RunFrame,
 * which ends both the boot and every Feed, throws it.
 */
#include "app/Boot.h"
#include "engine/object/Clock.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/window/Screen.h"
#include "fuzz/Targets.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TemporaryFolder.h"

namespace Fuzz {

using namespace Engine;

Host::Host()
    : folder(std::make_unique<Testing::TemporaryFolder>()),
      runtime(std::make_unique<Runtime>(RuntimeOptions{
          .dataFolder = folder->Path(), .contentFolders = {BuildFolder() + "/content"}, .seed = 1})) {
    runtime->ErrorWasReported.Add([this](const std::exception_ptr& error) {
        // Later errors are dropped until this one has been thrown.
        if (!reported) reported = error;
    });
    runtime->Provide<Preferences>(std::make_shared<Preferences>());
    Service<Screen>().SetSize(540, 960);
    Service<Clock>().Simulate(1'750'000'000);
    Service<Time>().Restart();
    App::Boot(*runtime);
    Service<Platform::Desktop>().device.country = "NZ";  // Where no consent panel holds up the start.
    // Six simulated seconds; an error during them leaves the constructor.
    for (int frame = 0; frame < 30; ++frame) RunFrame(0.2);
}

Host::~Host() = default;

void Host::Feed(const Target& target, const std::string& text) {
    target.read(text);
    RunFrame(0);
}

void Host::RunFrame(double seconds) {
    Service<Clock>().Advance(seconds);
    runtime->Frame();
    // Emptied before the throw, so the next text does not inherit this error.
    if (reported) std::rethrow_exception(std::exchange(reported, nullptr));
}

}  // namespace Fuzz
