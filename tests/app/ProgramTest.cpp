/*
 * Checks the command line and the start of the program at three levels. Options are parsed
 * directly, the game is run as a child process and judged by its exit status and printed text, and
 * the first scene is booted inside the test's own runtime.
 */
#include <csignal>

#include "app/Boot.h"
#include "app/Options.h"
#include "engine/render/RenderSystem.h"
#include "support/app/Process.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pictures.h"
#include "support/engine/TemporaryFolder.h"

namespace App {
namespace {

using namespace Engine;
using testing::HasSubstr;

TEST(OptionsTest, ValuesFollowTheirOptionOrAnEqualsSign) {
    // The link and the folder hold equals signs of their own, which must not be taken for
    // separators.
    const Options options =
        Options::Parse(std::vector<std::string>{"--size=360x640", "app://a?b=c", "--data-dir", "a=b"});
    EXPECT_EQ(options.size, (WindowSize{360, 640}));
    EXPECT_EQ(options.DataFolder(), "a=b");
    EXPECT_EQ(options.launchLink, "app://a?b=c");
}

TEST(ProgramTest, WhatCannotStartGetsOneLineAndAStatus) {
    const Testing::TemporaryFolder folder;
    // Each name stays within the usual limit of 255 bytes, so it is the whole path, with 502
    // characters after the temporary folder's, that is too long.
    const std::string tooLong =
        "--data-dir " + folder.Path() + "/" + std::string(250, 'd') + "/" + std::string(250, 'd');
    // Status 2 goes with arguments that are refused, and 1 with a start that fails after they were
    // accepted.
    const struct {
        std::string arguments;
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
        {tooLong, 1, "too long for the save"},
    };
    for (const auto& each : cases) {
        const auto [status, text] = Process::Game("HOME=" + folder.Path(), each.arguments).Finish();
        EXPECT_EQ(status, each.status) << text;
        EXPECT_THAT(text, HasSubstr(each.complaint));
        EXPECT_EQ(std::ranges::count(text, '\n'), 1) << text;
    }
    EXPECT_THAT(Process::Game("", "--help").Finish(), testing::Pair(0, HasSubstr("--data-dir DIR")));
}

TEST(ProgramTest, ASignalIsAnOrderlyQuitAndAMissingSoundCardGoesUnmentioned) {
    const Testing::TemporaryFolder folder;
    // OpenAL Soft may use ALSA alone, and ALSA gets an empty configuration, so no sound device is
    // found even on a machine that has one.
    const std::string noSoundCard = "ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null";
    Process game = Process::Game(noSoundCard + " SDL_VIDEODRIVER=offscreen XDG_DATA_HOME=" + folder.Path(),
                                 "--size 90x160");
    game.Signal(SIGTERM);
    const auto [status, text] = game.Finish();
    // An unhandled SIGTERM would kill the process, so a status of 0 shows that the game ended by
    // itself.
    EXPECT_EQ(status, 0) << text;
    EXPECT_THAT(text, testing::Not(HasSubstr("ALSA")));
    EXPECT_TRUE(folder.Has("halvix-lanes"));
}

using BootTest = EngineTest;

TEST_F(BootTest, TheFirstSceneRunsAndDrawsWithoutAWindow) {
    Boot(GetRuntime());
    RunSeconds(10);
    SavePicture("first_scene");
    // Shows that something was drawn, not that it looks right.
    EXPECT_GT(Service<RenderSystem>().Statistics().triangles, 0);
}

}  // namespace
}  // namespace App
