/*
 * Plays the lanes in simulated time and checks what goes on around the shots: buying a lane, the
 * queue of bowlers, the wait for the next one, the effects and the camera. Saved levels and sheets
 * are put in place before Open starts the game. Lanes stand 3 units apart along x, so lane 2 is at
 * 6, and several expected positions follow from that.
 */
#include "game/lanes/CameraController.h"
#include "support/engine/Gestures.h"
#include "support/game/LanesTest.h"

namespace Halvix::Bowling {
namespace {

using AlleyTest = LanesTest;
namespace Gestures = Engine::Gestures;

TEST_F(AlleyTest, ABoughtLaneMovesTheWallDrawsTheCameraAndPlays) {
    SaveLanes(2);
    Open();
    const Ref<Transform> wall = Shown("RightWall")->GetTransform();
    const float wallX = wall->Position().x;
    // A different upgrade first, to show that it adds no lane.
    Grant(IdleUpgrade::Product);
    EXPECT_EQ(Lanes().size(), 2u);

    Grant(IdleUpgrade::ProcessingCapacity1);
    ASSERT_EQ(Lanes().size(), 3u);
    EXPECT_EQ(Lanes()[2]->GetTransform()->Position().x, 6);
    EXPECT_FLOAT_EQ(wall->Position().x, wallX + 3);
    NextShot(2);
    EXPECT_EQ(CameraX(), 6);
}

TEST_F(AlleyTest, TheQueueStandsTwoApartAndMovesUp) {
    Open();
    const Ref<Alley> lane = Lanes()[0];
    const Ref<CharacterManager> spawner = PartOf<CharacterManager>(0);
    // Keeps further bowlers from joining the three spawned below.
    spawner->SetEnabled(false);
    const Ref<Ball> ball = lane->GetBall();
    // Takes the second ball as well, so that nobody in the queue can be served until one is put
    // back.
    lane->GetBall();
    for (int i = 0; i < 3; ++i) spawner->SpawnCharacter(false);
    // A copy, so that places 1 and 2 still name the same bowlers after the first has gone for the
    // ball.
    const std::vector<Ref<Bowler>> queue = lane->WaitingForBallChars();
    const auto z = [&](int place) { return At(queue, place)->GetTransform()->Position().z; };

    RunSeconds(10);
    const float front = z(0);
    EXPECT_NEAR(z(1), front - 2, 0.05);
    EXPECT_NEAR(z(2), front - 4, 0.05);
    lane->PutBallBack(ball);
    RunSeconds(3);
    EXPECT_NEAR(z(1), front, 0.05);
    EXPECT_NEAR(z(2), front - 2, 0.05);
}

TEST_F(AlleyTest, MoreBowlersCutsTheWaitToHalfOfTheNewInterval) {
    UseSheet("input_rate", "Cost,Display,Multiplier\n1,1,0.1\n1,2,1");
    Open();
    int spawned = 0;
    Game()->CharacterWasAssigned.Add([&] { ++spawned; });
    ASSERT_TRUE(RunUntil([&] { return spawned == 1; }));
    Grant(IdleUpgrade::InputRate);
    // CycleTime is read after the purchase, so this is the new interval. The two checks stand 0.1
    // seconds either side of its half.
    RunSeconds(Game()->CycleTime() / 2 - 0.1);
    EXPECT_EQ(spawned, 1);
    RunSeconds(0.2);
    EXPECT_EQ(spawned, 2);
}

TEST_F(AlleyTest, EachBoostAndALevelUpShowTheirEffect) {
    using enum IdleGameManager::BoostType;
    Open();
    for (const auto& [type, effect] :
         {std::pair(XP, "Effects/Bars"), {Income, "Effects/Money"}, {Speed, "Effects/Lights"}}) {
        EXPECT_FALSE(Shown(effect));
        Game()->BoostHasStarted(type);
        EXPECT_TRUE(Shown(effect));
        Game()->BoostHasEnded(type);
        EXPECT_FALSE(Shown(effect));
    }
    Game()->PlayerHasLevelledUp(1);
    // Still there at 3.8 seconds and gone at 4.2.
    RunSeconds(3.8);
    EXPECT_TRUE(Shown("Effects/Confetti"));
    RunSeconds(0.4);
    EXPECT_FALSE(Shown("Effects/Confetti"));
}

TEST_F(AlleyTest, TheCameraFollowsADragAndSettlesOnALane) {
    SaveLanes(10);
    Open();
    // With ten lanes the screen's 540 pixels are 12 units.
    Gestures::Press({400, 500});
    Gestures::MoveTo({220, 500}, 90);
    // 180 pixels to the left are 180 * 12 / 540 = 4 units to the right; on release the nearest
    // lane is the one at 3.
    EXPECT_NEAR(CameraX(), 4, 0.01);
    Gestures::Lift();
    RunSeconds(1);
    EXPECT_EQ(CameraX(), 3);

    Gestures::Drag({400, 500}, {220, 500}, 4);  // A flick carries on.
    RunSeconds(1);
    // The drag itself leads from 3 to 7, and its speed carries the camera on to the lane at 9.
    EXPECT_EQ(CameraX(), 9);

    Gestures::Drag({20, 500}, {520, 500});
    // 500 pixels ask for about 11 units back from 9, but the first lane is the limit, reached
    // without waiting.
    EXPECT_EQ(CameraX(), 0);
}

TEST_F(AlleyTest, WithoutSnappingTheCameraGlidesToAStop) {
    SaveLanes(10);
    Open();
    Shown("Hall/Camera")->GetComponent<CameraController>()->SetLaneSnap(false);
    Gestures::Drag({400, 500}, {310, 500}, 10);
    RunSeconds(1);
    // 90 pixels are 2 units and the glide adds the rest; 2.75 lies between lanes, where snapping
    // would not have left it.
    EXPECT_NEAR(CameraX(), 2.75, 0.05);
}

}  // namespace
}  // namespace Halvix::Bowling
