/*
 * Plays through the side menus, zones, worlds and cross promotion of the HUD, using small tables
 * of its own in place of the bowling game's setup. The fixture registers this content in its
 * constructor, before a test calls Boot. The tests then work as a player would, by touching
 * buttons and rows and reading the texts on them, and save pictures of the HUD along the way.
 */
#include <chrono>
#include <thread>

#include "engine/video/VideoPlayer.h"
#include "idle/hud/MainMenuPanel.h"
#include "play/Cards.h"
#include "support/engine/Gestures.h"
#include "support/engine/Pictures.h"
#include "support/engine/TestVideo.h"
#include "support/idle/IdleTest.h"

namespace Halvix::Template {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The parts of the shipped HUD that the bowling game leaves switched off.
class OptionalMenusTest : public IdleTest {
protected:
    OptionalMenusTest() {
        AddContent("localisation/game/worlds.csv",
                   "Key,en-us\nloc_worlds_world_1,Home\nloc_worlds_world_2,Moon\nloc_worlds_world_3,Mars\n");
        AddContent("localisation/game/zones.csv",
                   "Key,en-us\nloc_zones_zone1,Hall\nloc_zones_zone2,Cellar\nloc_zones_zone3,Roof\n");
        // With no rows for tabs, the bottom bar shows the upgrade cards themselves, which the
        // first test checks by the missing Tab1 and the card "More Bowlers".
        sheets["Tab"] = {};
        sheets["Ornament"].resize(1);
    }

    static Ref<SceneObject> Row(const std::string& title) { return CardIn(Shown("Stage/Menus"), title); }
    void Open(const std::string& menu) {
        Touch("MenuButtons/" + menu + "/Button");
        RunSeconds(0.5);
        Engine::SavePicture("hud_" + menu);
    }
    // Finds the row by its title among the menus on the stage, so the right menu has to be open
    // already.
    void Choose(const std::string& title) {
        Engine::Gestures::Tap(MiddleOf(Row(title)));
        RunSeconds(0.5);
    }
};

TEST_F(OptionalMenusTest, ThePlayerUsesTheSideMenusBuysAZoneAndTravels) {
    Saved().SetInt("IdleGameManager_Level", 2);
    Boot();
    Game()->SetCurrency(500);
    RunSeconds(2);
    Engine::SavePicture("hud_everything");
    EXPECT_FALSE(Shown("BottomBar/Tab1"));
    EXPECT_TRUE(CardIn(Shown("BottomBar"), "More Bowlers"));
    EXPECT_TRUE(Shown("Bank/Button"));
    EXPECT_EQ(TextOf("Upgrades1/Button/Badge/Label"), "2");

    for (const auto& [menu, title] : {std::pair{"Upgrades1", "New Lane"}, {"Upgrades2", "Ball Speed"}}) {
        Open(menu);
        Choose(title);
        EXPECT_THAT(TextsOn(Row(title)), Contains("Level 2"));
        Touch(std::string(menu) + "/Close");
    }

    Open("Zones");
    EXPECT_THAT(TextsOn(Row("Cellar")), ElementsAre("Cellar", "$200"));
    Choose("Cellar");
    EXPECT_TRUE(Game()->GetZoneUnlocked(1));
    EXPECT_THAT(TextsOn(Row("Cellar")), ElementsAre("Cellar", "Visit"));
    Touch("Zones/Close");

    Open("Worlds");
    EXPECT_THAT(TextsOn(Row("Mars")), ElementsAre("Mars", "Level 5"));
    // Mars asks for level 5 and the save was made with level 2, so this touch must change nothing.
    // Moon is the second row and therefore world 1, as worlds and zones count from 0.
    Choose("Mars");
    EXPECT_EQ(Game()->World(), 0);
    Choose("Moon");
    EXPECT_EQ(Game()->World(), 1);
    EXPECT_EQ(TextOf("Coins/Amount"), "M7");

    ASSERT_TRUE(Game()->OpenMenu(MenuState::GameMenu));
    RunSeconds(0.5);
    Engine::SavePicture("hud_Game");
    EXPECT_THAT(TextsOn(Row("Game Button")), ElementsAre("Game Button"));
}

TEST_F(OptionalMenusTest, APromotionSlidesInOnceItsVideoPlaysAndOpensItsPage) {
    Boot();
    EXPECT_LT(MiddleOf(Shown("Drawer/Tile")).x, 0);
    bool seen = false;
    Game()->GetMainMenuPanel()->ShowCrossPromotion(New<Engine::VideoClip>(Engine::MakeTestVideo()),
                                                   "https://example.com/game", [&] { seen = true; }, {});
    // Simulated frames can pass much faster than real time. The short sleep at each check gives
    // the video decoder real time to deliver, without which the limit of RunUntil could run out
    // first.
    const auto waitForDecoder = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return seen;
    };
    ASSERT_TRUE(RunUntil(waitForDecoder, 300));
    Engine::SavePicture("hud_promotion");
    Touch("Drawer/Tile");
    RunFrames(2);
    EXPECT_EQ(StandIns().urlOpener.lastUrl, "https://example.com/game");
}

}  // namespace
}  // namespace Halvix::Template
