#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <thread>

#include "app/Boot.h"
#include "app/Options.h"
#include "engine/render/RenderSystem.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pictures.h"
#include "support/engine/TemporaryFolder.h"

namespace App {
namespace {

using namespace Engine;
using testing::HasSubstr;

/// The real program, started from another working folder.
class Process {
public:
    Process(const std::string& environment, const std::string& arguments) {
        const std::string command = fmt::format(
            "cd /; echo $$; exec env -i ASAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=null {} '{}/lanes' {} "
            "2>&1",
            environment, BuildFolder(), arguments);
        output = popen(command.c_str(), "r");
        if (!output || std::fscanf(output, "%d", &id) != 1 || std::fgetc(output) != '\n')
            throw IoError("Cannot start the game");
    }

    /// The exit status, and all that was printed.
    std::pair<int, std::string> Finish() {
        std::string text;
        for (int next; (next = std::fgetc(output)) != EOF;) text += static_cast<char>(next);
        const int status = pclose(output);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
    }

    /// Waits until the program has its own handler for the signal, then sends it.
    void Signal(int number) const {
        for (int waits = 0; waits < 6000 && !Catches(number); ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(id, number);
    }

private:
    bool Catches(int number) const {
        std::ifstream status(fmt::format("/proc/{}/status", id));
        std::string line;
        if (!std::getline(status, line) || !line.ends_with("lanes")) return false;
        while (std::getline(status, line) && !line.starts_with("SigCgt:")) continue;
        return status && (std::stoull(line.substr(7), nullptr, 16) >> (number - 1) & 1);
    }

    std::FILE* output;
    int id = 0;
};

TEST(OptionsTest, ValuesFollowTheirOptionOrAnEqualsSign) {
    const Options options =
        Options::Parse(std::vector<std::string>{"--size=360x640", "app://a?b=c", "--data-dir", "a=b"});
    EXPECT_EQ(options.size, (WindowSize{360, 640}));
    EXPECT_EQ(options.DataFolder(), "a=b");
    EXPECT_EQ(options.launchLink, "app://a?b=c");
}

TEST(ProgramTest, WhatCannotStartGetsOneLineAndAStatus) {
    const Testing::TemporaryFolder folder;
    const struct {
        const char* arguments;
        int status;
        const char* complaint;
    } cases[] = {
        {"--fast", 2, "unknown option '--fast'"},
        {"--data-dir", 2, "needs a value"},
        {"--size 540", 2, "WxH"},
        {"--size 540x0", 2, "WxH"},
        {"--size 540x960x2", 2, "WxH"},
        {"stray", 2, "unexpected argument"},
        {"", 1, "no display"},
    };
    for (const auto& each : cases) {
        const auto [status, text] = Process("HOME=" + folder.Path(), each.arguments).Finish();
        EXPECT_EQ(status, each.status) << text;
        EXPECT_THAT(text, HasSubstr(each.complaint));
        EXPECT_EQ(std::ranges::count(text, '\n'), 1) << text;
    }
    EXPECT_THAT(Process("", "--help").Finish(), testing::Pair(0, HasSubstr("--data-dir DIR")));
}

TEST(ProgramTest, ASignalIsAnOrderlyQuitAndAMissingSoundCardGoesUnmentioned) {
    const Testing::TemporaryFolder folder;
    const std::string noSoundCard = "ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null";
    Process game(noSoundCard + " SDL_VIDEODRIVER=offscreen XDG_DATA_HOME=" + folder.Path(), "--size 90x160");
    game.Signal(SIGTERM);
    const auto [status, text] = game.Finish();
    EXPECT_EQ(status, 0) << text;
    EXPECT_THAT(text, testing::Not(HasSubstr("ALSA")));
    EXPECT_TRUE(folder.Has("halvix-lanes"));
}

using BootTest = EngineTest;

TEST_F(BootTest, TheFirstSceneRunsAndDrawsWithoutAWindow) {
    Boot(GetRuntime());
    RunSeconds(10);
    SavePicture("first_scene");
    EXPECT_GT(Service<RenderSystem>().Statistics().triangles, 0);
}

}  // namespace
}  // namespace App
