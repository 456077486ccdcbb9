#include "app/Program.h"

#include <filesystem>

#include "app/Boot.h"
#include "app/Options.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Log.h"
#include "engine/window/FrameLoop.h"
#include "engine/window/MessageBox.h"
#include "engine/window/Screen.h"

namespace App {
namespace {

using namespace Engine;

constexpr const char* Title = "Halvix Lanes";
constexpr int CannotRun = 1;
constexpr int BadOption = 2;

void Complain(const std::string& message) {
    std::fprintf(stderr, "lanes: %s\n", message.c_str());
}

std::string ContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

/// The game switches the log off, but an error should still leave a trace: once, though it recurs every
/// frame.
void PrintErrors(Runtime& runtime) {
    runtime.ErrorWasReported.Add([&log = runtime.Get<Log>(), printed = std::set<std::string>()](
                                     const std::exception_ptr& error) mutable {
        constexpr std::size_t mostPrinted = 100;
        if (log.Enabled() || printed.size() == mostPrinted) return;
        if (const auto [message, fresh] = printed.insert(MessageOf(error)); fresh) Complain(*message);
    });
}

void Play(const Options& options) {
    // The window must outlive the runtime, but should not appear if another game holds the data folder.
    std::optional<Window> window;
    Runtime runtime({.dataFolder = options.DataFolder(), .contentFolders = {ContentFolder()}});
    window.emplace(Title, options.size);
    runtime.Get<Screen>().SetSize(window->Size().width, window->Size().height);
    runtime.Get<AudioSystem>().SetDevice(AudioDevice::OpenSpeakers());
    PrintErrors(runtime);

    Platform::DesktopOptions platform = Platform::DesktopOptions::FromEnvironment();
    platform.launchLink = options.launchLink;
    Boot(runtime, platform);
    RunFrameLoop(runtime, *window);
}

}  // namespace

int RunProgram(std::span<const std::string> arguments) {
    Options options;
    try {
        options = Options::Parse(arguments);
    } catch (const ArgumentError& error) {
        Complain(std::string(error.what()) + " (see --help)");
        return BadOption;
    }
    if (options.help) {
        std::fputs(Options::Usage().c_str(), stdout);
        return 0;
    }

    try {
        Play(options);
        return 0;
    } catch (const std::exception& error) {
        // Launched from a menu, the game has no terminal to read.
        Complain(error.what());
        ShowMessageBox(Title, error.what());
        return CannotRun;
    }
}

}  // namespace App
