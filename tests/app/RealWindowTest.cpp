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
    Process server{"", "Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset"};
    std::string display;
};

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
