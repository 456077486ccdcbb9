/*
 * Drives the bowling scene through its buttons, frames and seconds to check how lanes behave when
 * the sheets turn them into zones. The fixture installs three zone rows in its constructor, and a
 * test that wants others replaces them before it calls Open(). After that a test touches, grants
 * or unlocks something, runs time forward so that the scene can react, and reads back labels, lane
 * counts and upgrade levels.
 */
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/text/widgets/WorldText.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "support/game/LanesTest.h"

namespace Halvix::Bowling {
namespace {

using testing::ElementsAre;

/// Lanes as zones, which the shipped sheets do not use.
class ZoneTest : public LanesTest {
protected:
    static constexpr const char* Buy = "NextLane/Buy/Button";

    // Each row is a level and a price. The second, "0,100", puts "$100" on the button, and the
    // third, "1,500", gives "Beat level 1".
    ZoneTest() { UseZones({"0,0", "0,100", "1,500"}); }

    static int LevelOf(IdleUpgrade track, int zone, int world = 0) {
        return Game()->GetUpgradeLevel(track, world, zone);
    }
    static Colour NumberColour(int lane) {
        return Lanes()[lane]
            ->GetTransform()
            ->Find("Hood/Number")
            ->GetComponent<Engine::WorldText>()
            ->GetColour();
    }
};

TEST_F(ZoneTest, TheShippedSheetsShowNoneOfIt) {
    UseZones({});
    Open();
    EXPECT_EQ(Shown("LaneControls/Banner")->GetComponent<Engine::CanvasGroup>()->Alpha(), 0);
    EXPECT_FALSE(Shown("NextLane/Buy"));
    EXPECT_FALSE(Shown("NextLane/Locked"));
}

TEST_F(ZoneTest, LanesAreUnlockedOneByOneUntilThereAreNoMore) {
    Open();
    EXPECT_EQ(TextOf("LaneControls/Banner/Label"), "Lane 1 - 'Alley Cats'");
    EXPECT_EQ(TextOf("Buy/Button/Price"), "$100");
    // The money is not there yet, so this touch must start neither the glint nor the crew's
    // entrance.
    Touch(Buy);
    RunFrames(5);
    EXPECT_FALSE(Shown("NextLane/Buy/Glint"));
    EXPECT_FALSE(Shown("Content/Crew"));

    Game()->SetCurrency(1000);
    Touch(Buy);
    // The new lane comes late: after one second the crew's name is up but there is still one lane,
    // and by the fourth second there are two. The two waits keep these states apart.
    RunSeconds(1);
    EXPECT_EQ(TextOf("Content/Crew"), "Blue Bolts");
    EXPECT_EQ(Lanes().size(), 1u);
    RunSeconds(3);
    EXPECT_FALSE(Shown("Content/Crew"));
    ASSERT_EQ(Lanes().size(), 2u);
    EXPECT_LT(Game()->Currency(), 1000);
    EXPECT_EQ(Game()->Zone(), 1);
    EXPECT_EQ(TextOf("LaneControls/Banner/Label"), "Lane 2 - 'Blue Bolts'");
    EXPECT_NE(NumberColour(0), NumberColour(1));
    EXPECT_EQ(NumberColour(1).a, 0.5f);
    EXPECT_EQ(TextOf("NextLane/Locked/Label"), "Beat level 1");

    // The third row asks for level 1, so a level-up is forced here. The 1000 less the 100 already
    // spent still covers its price of 500.
    Game()->SetXp(Game()->LevelUpXp());
    Game()->LevelUpSkipped()->Release();
    Touch(Buy);
    RunSeconds(4);
    EXPECT_EQ(Lanes().size(), 3u);
    EXPECT_FALSE(Shown("NextLane/Buy"));
    EXPECT_FALSE(Shown("NextLane/Locked"));

    Reboot();
    EXPECT_EQ(Lanes().size(), 3u);
}

TEST_F(ZoneTest, AnOldSavesLanesBecomeZonesAndItsSharedLevelsStayInTheirWorld) {
    UseWorlds({"0,world_1,$,0", "0,world_2,M,0"});
    // World 1 is the selected one, while the shared level of 4 is expected in world 0. An update
    // that wrote to the selected world would fail here. The old values must be in place before
    // Open().
    Service<Engine::Preferences>().SetInt("IdleGameManager_World", 1);
    SaveLanes(2);
    SaveLevel(IdleUpgrade::ProcessingRate, 4);
    SaveLevel(IdleUpgrade::ProcessingRate, 7, 1, 1);
    Open();
    EXPECT_THAT(TakeErrors(), ElementsAre("updating old zone levels:", "updating old global upgrades:"));
    EXPECT_EQ(Lanes().size(), 2u);
    EXPECT_EQ(LevelOf(IdleUpgrade::ProcessingCapacity1, 0), 0);
    EXPECT_EQ(LevelOf(IdleUpgrade::ProcessingRate, 2), 4);
    EXPECT_EQ(LevelOf(IdleUpgrade::ProcessingRate, 1, 1), 7);
    Reboot();  // With no more warnings.
}

TEST_F(ZoneTest, AccuracyIsSharedAndMoreBowlersIsNot) {
    Open();
    // Both tracks are granted while only the first lane is open. Reading them in zone 2 tells a
    // shared track, which is 1 there too, from one kept by zone, which is still 0.
    Grant(IdleUpgrade::ProcessingCapacity2);
    Grant(IdleUpgrade::InputRate);
    EXPECT_EQ(LevelOf(IdleUpgrade::ProcessingCapacity2, 2), 1);
    EXPECT_EQ(LevelOf(IdleUpgrade::InputRate, 2), 0);
}

TEST_F(ZoneTest, ACameraLeftOfTheFirstLaneSelectsIt) {
    Open();
    const Ref<Transform> camera = Engine::Camera::Main()->GetTransform();
    camera->SetPosition(camera->Position() + Vector3(-6, 0, 0));
    RunFrames(2);
    EXPECT_EQ(Game()->Zone(), 0);
    EXPECT_EQ(CameraX(), -6);
}

TEST_F(ZoneTest, TheVipRewardEndsWhereItBeganEvenBeyondTheLastCrew) {
    // Level 0 and price 0 in each row keep levels and money out of the way of UnlockLane().
    UseZones({"0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0"});
    Open();
    while (Lanes().size() < 6) Game()->UnlockLane();
    // Read before the reward starts, because it is the base for both the tenfold value and the
    // return to normal.
    const double plain = Game()->ProductValue();
    Game()->BowlingRewardHasStarted(RewardedAd::Vip);
    RunSeconds(20);
    EXPECT_EQ(NextShot(5).pinValue, 10 * plain);

    // One more lane opens while the reward runs. Finishing must still undo the change for the same
    // NextShot(5) that was raised.
    Game()->UnlockLane();
    Game()->BowlingRewardHasFinished(RewardedAd::Vip);
    RunSeconds(40);
    EXPECT_EQ(NextShot(5).pinValue, plain);
    EXPECT_FALSE(Shown("Effects/Stars"));
    EXPECT_FALSE(Shown("Pin/Sparkle"));
}

}  // namespace
}  // namespace Halvix::Bowling
