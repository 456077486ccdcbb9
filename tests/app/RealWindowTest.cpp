#include <gmock/gmock.h>

#include <csignal>

#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "idle/economy/IdleSaveKeys.h"
#include "support/app/Process.h"
#include "support/engine/TemporaryFolder.h"

namespace App {
namespace {

using Halvix::Template::IdleSaveKeys;
using Halvix::Template::IdleUpgrade;

/// The real program on an X server of its own, with a new data folder.
class RealWindowTest : public testing::Test {
protected:
    explicit RealWindowTest(const std::string& screen = "1280x1024x24")
        : server("", fmt::format("Xvfb -displayfd 1 -screen 0 {} -nolisten tcp -noreset", screen)) {}

    void SetUp() override {
        // The server picks a free display, and prints its number once it takes connections.
        std::string line;
        ASSERT_TRUE(Eventually([&] {
            line = server.ReadLine();
            return line.empty() ? !server.Running() : line.find_first_not_of("0123456789") == line.npos;
        }));
        ASSERT_FALSE(line.empty()) << "Xvfb did not start";
        display = "DISPLAY=:" + line;
    }

    /// From the top left of the game's window. Nothing happens while there is none.
    void Click(int x, int y) const {
        Process(display, fmt::format("xdotool search --onlyvisible --name 'Halvix Lanes' "
                                     "mousemove --window %1 {} {} sleep 0.1 click 1",
                                     x, y))
            .Finish();
    }

    /// Looks into the file while the game has it open.
    bool HasBeenSaved(const std::string& key) const {
        try {
            Engine::Database save(folder / "preferences.db", Engine::Database::Access::Inspect);
            return Engine::Statement(save, "SELECT 1 FROM preferences WHERE key = ?1 AND value > 0")
                .BindText(1, key)
                .Step();
        } catch (const Engine::DatabaseError&) {
            return false;
        }
    }

    Testing::TemporaryFolder folder;
    Process server;
    std::string display;
};

/// The system's box that a start which stops shows: where it is on the screen.
struct Box {
    std::string id;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// On a screen as narrow as a phone's.
class RefusedStartTest : public RealWindowTest {
protected:
    static constexpr int ScreenWidth = 600;
    static constexpr int ScreenHeight = 960;

    RefusedStartTest() : RealWindowTest(fmt::format("{}x{}x24", ScreenWidth, ScreenHeight)) {}

    /// The box titled with the game's name, once it is on the screen; none if the game ends first.
    std::optional<Box> WaitForBox(const Process& game) const {
        std::optional<Box> box;
        Eventually([&] {
            // SDL gives the box's title as UTF-8 text, which xdotool cannot read.
            const auto [status, text] = Process(display, "xwininfo -name 'Halvix Lanes'").Finish();
            if (status == 0 && text.find("IsViewable") != text.npos) {
                const auto number = [&text](const std::string& label) {
                    return std::stoi(text.substr(text.find(label) + label.size()), nullptr, 0);
                };
                box = Box{.id = std::to_string(number("Window id: ")),
                          .x = number("Absolute upper-left X:"),
                          .y = number("Absolute upper-left Y:"),
                          .width = number("Width:"),
                          .height = number("Height:")};
            }
            return box || !game.Running();
        });
        return box;
    }

    /// Answers the box, if there is one.
    void Answer(const Process& game) const {
        if (const auto box = WaitForBox(game)) {
            Process(display, fmt::format("xdotool key --window {} Return", box->id)).Finish();
        }
    }
};

TEST_F(RefusedStartTest, ShowsItsLineInABoxThatFitsTheScreenUntilOkIsChosen) {
    const Engine::Preferences otherGame(folder.Path());
    const std::string longFolder = folder.Path() + "/" + std::string(250, 'd') + "/" + std::string(250, 'e');
    // Its path in full would make more lines than the screen can hold.
    std::string longestFolder = folder.Path();
    for (int part = 0; part < 15; ++part) longestFolder += "/" + std::string(250, 'f');
    const struct {
        std::string arguments;
        const char* complaint;
        std::string answer;
    } cases[] = {
        {"--data-dir " + folder.Path(), "Another game is already running", "key --window {} Return"},
        {"--data-dir " + folder.Path(), "Another game is already running", "key --window {} Escape"},
        {"--data-dir " + longFolder, "too long", "mousemove --window {} {} {} click 1"},
        {"--data-dir " + longestFolder, "too long", "mousemove --window {} {} {} click 1"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answer);
        Process game = Process::Game(display, each.arguments);
        const std::optional<Box> box = WaitForBox(game);
        ASSERT_TRUE(box);
        EXPECT_GE(box->x, 0);
        EXPECT_GE(box->y, 0);
        EXPECT_LE(box->x + box->width, ScreenWidth);
        EXPECT_LE(box->y + box->height, ScreenHeight);
        EXPECT_TRUE(game.Running());
        // OK is the box's one button, in the middle at its foot.
        Process(display, fmt::format(fmt::runtime("xdotool " + each.answer), box->id, box->width / 2,
                                     box->height - 26))
            .Finish();
        ASSERT_TRUE(Eventually([&] { return !game.Running(); })) << "the box was not answered";
        const auto [status, text] = game.Finish();
        EXPECT_EQ(status, 1);
        EXPECT_THAT(text, testing::StartsWith("lanes: "));
        EXPECT_THAT(text, testing::HasSubstr(each.complaint));
        EXPECT_EQ(std::ranges::count(text, '\n'), 1) << text;
    }
}

TEST_F(RefusedStartTest, NoBoxIsShownForABadOptionNorWhereNoDisplayCanBeReached) {
    const Engine::Preferences otherGame(folder.Path());
    const std::string inUse = "--data-dir " + folder.Path();
    const struct {
        std::string environment;
        std::string arguments;
        int status;
        const char* complaint;
    } cases[] = {
        {display, "--fast", 2, "unknown option"},
        {display + " SDL_VIDEODRIVER=dummy", inUse, 1, "Another game is already running"},
        {display + " SDL_VIDEODRIVER=offscreen", inUse, 1, "Another game is already running"},
        {"DISPLAY=:65000", inUse, 1, "Another game is already running"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.environment + " " + each.arguments);
        Process game = Process::Game(each.environment, each.arguments);
        EXPECT_TRUE(Eventually([&] { return !game.Running(); }));
        Answer(game);
        const auto [status, text] = game.Finish();
        EXPECT_EQ(status, each.status);
        EXPECT_THAT(text, testing::HasSubstr(each.complaint));
        EXPECT_EQ(std::ranges::count(text, '\n'), 1) << text;
    }
}

TEST_F(RefusedStartTest, TooFewDescriptorsForAWindowAreSaidToBeSo) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizers need descriptors of their own";
#endif
    // Enough for the save, and too few for all that a window needs.
    for (const int descriptors : {5, 6, 7, 8}) {
        SCOPED_TRACE(fmt::format("{} descriptors", descriptors));
        Process game = Process::Game(display, "--data-dir " + folder.Path(),
                                     fmt::format("prlimit --nofile={}", descriptors));
        Answer(game);
        const auto [status, text] = game.Finish();
        EXPECT_EQ(status, 1);
        EXPECT_THAT(text, testing::HasSubstr("Too many open files"));
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("no display")));
    }
}

TEST_F(RealWindowTest, AClickBuysAnUpgradeThatIsInTheSaveAfterASignal) {
    const std::string levelKey = IdleSaveKeys().GetUpgradeLevelKey(IdleUpgrade::Product, 0, 0);
    const std::string moneyKey = IdleSaveKeys().GetCurrencyKey(0);
    Engine::Preferences(folder.Path()).SetString(moneyKey, "1000");

    Process game = Process::Game(display + " LANG=en_NZ.UTF-8", "--size 540x960 --data-dir " + folder.Path());
    EXPECT_TRUE(Eventually([&] {
        Click(90, 900);  // The Pin Value tile, once the splash has gone.
        return HasBeenSaved(levelKey) || !game.Running();
    }));
    game.Signal(SIGTERM);
    const auto [status, text] = game.Finish();
    EXPECT_EQ(status, 0) << text;
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("lanes: ")));
    EXPECT_GT(Engine::Preferences(folder.Path()).GetInt(levelKey), 0);
}

}  // namespace
}  // namespace App
