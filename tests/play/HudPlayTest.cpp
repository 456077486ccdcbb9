/*
 * Plays the game through its HUD as a player would, with taps, swipes, the back key and videos
 * watched or cancelled, and reads the results from texts, positions on screen and the game's own
 * state. Each test sets up its save and data sheets first and then boots, because the game starts
 * from them. Cards are found by the title written on them, and taps on them go to where they lie
 * at that moment, so the helpers leave time for things to settle.
 */
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "play/Cards.h"
#include "support/engine/Gestures.h"
#include "support/game/GameTest.h"

namespace Halvix::Bowling {
namespace {

namespace Gestures = Engine::Gestures;
using testing::Contains;
using testing::EndsWith;
using testing::Not;

class HudPlayTest : public GameTest {
protected:
    static Ref<SceneObject> Card(const std::string& title) { return CardIn(Shown("Play/Stage"), title); }
    // Counts from 0, while a card's text counts from 1: after one purchase this gives 1 and the
    // card reads Level 2.
    static int LevelOf(IdleUpgrade track) { return Game()->GetUpgradeLevel(track, 0, 0); }
    // An object can be shown and still lie outside the window, so its middle decides. The test for
    // null comes first because MiddleOf needs an object.
    static bool OnScreen(const std::string& path) {
        return Shown(path) && Service<Engine::Screen>().Area().Contains(MiddleOf(Shown(path)));
    }
    static float CameraX() { return Engine::Camera::Main()->GetTransform()->Position().x; }

    // Taps the card's middle as it lies after half a second, and does not check that anything was
    // bought: the tests use it for refused purchases too. The tab or menu with the card must
    // already be open.
    void Buy(const std::string& title) {
        RunSeconds(0.5);
        Gestures::Tap(MiddleOf(Card(title)));
        RunSeconds(1);
    }
    void WatchVideoFor(const std::string& offer) {
        // A failed ASSERT ends only this helper, and the calling test goes on to its own checks.
        ASSERT_TRUE(RunUntil([&] { return OnScreen(offer); }, 300)) << offer << " was never offered";
        Touch(offer);
        FinishAdvert();
        RunSeconds(1);
    }
};

TEST_F(HudPlayTest, ANewPlayerConsentsWatchesTheFirstCoinsArriveAndSpendsThem) {
    Boot(Region::Gdpr);
    EXPECT_EQ(TextOf("Coins/Amount"), "$0");
    EXPECT_EQ(TextOf("Level/Bar/Label"), "Level 1");
    EXPECT_FALSE(Shown("Tab1/Badge"));
    Buy("Pin Value");
    EXPECT_EQ(LevelOf(IdleUpgrade::Product), 0) << "There is no money yet";

    ASSERT_TRUE(RunUntil([] { return Game()->Currency() > 0; }, 60));
    RunSeconds(0.3);
    // Caught 0.3 seconds after the first income, while the coin is still on its way. The window
    // then changes size in mid-flight, so a target fixed at take-off would miss the icon's new
    // place.
    const Ref<SceneObject> coin =
        Shown("Coins/Flights")->GetTransform()->Children().front()->GetSceneObject();
    EXPECT_GT(Vector2::Distance(MiddleOf(coin), MiddleOf(Shown("Coins/Icon"))), 100);
    Service<Engine::Screen>().SetSize(1280, 720);
    RunSeconds(2);
    EXPECT_LT(Vector2::Distance(MiddleOf(coin), MiddleOf(Shown("Coins/Icon"))), 1) << "In any window";
    EXPECT_NE(TextOf("Coins/Amount"), "$0");

    ASSERT_TRUE(RunUntil([] { return Game()->CanUpgrade(IdleUpgrade::Product, 0, 0); }, 60));
    RunFrames(2);
    EXPECT_TRUE(Shown("Tab1/Badge"));
    const std::string pinValue = TextOf("PinValue/Amount");
    Buy("Pin Value");
    EXPECT_EQ(LevelOf(IdleUpgrade::Product), 1);
    EXPECT_NE(TextOf("PinValue/Amount"), pinValue);
}

TEST_F(HudPlayTest, ThePlayerBuysEachUpgradeQuitsAndFindsEverythingAsItWas) {
    const std::tuple<const char*, const char*, IdleUpgrade> upgrades[] = {
        {"Tab1", "Pin Value", IdleUpgrade::Product},
        {"Tab1", "Ball Speed", IdleUpgrade::OutputRate},
        {"Tab1", "New Lane", IdleUpgrade::ProcessingCapacity1},
        {"Tab2", "More Bowlers", IdleUpgrade::InputRate},
        {"Tab2", "Walking Speed", IdleUpgrade::ProcessingRate},
        {"Tab2", "Accuracy", IdleUpgrade::ProcessingCapacity2}};
    SaveMoney(1e6);
    Boot();
    EXPECT_EQ(TextOf("Tab2/Badge/Label"), "3");
    for (const auto& [tab, title, track] : upgrades) {
        Touch(tab);
        Buy(title);
        EXPECT_EQ(LevelOf(track), 1) << title;
    }
    EXPECT_THAT(TextsOn(Card("Walking Speed")), Contains(testing::StartsWith("Speed x1.")));
    const double money = Game()->Currency();
    EXPECT_LT(money, 1e6);

    Reboot();
    // Exact, since the money was read just before the restart: neither a lost purchase nor pay for
    // time away may change it.
    EXPECT_EQ(Game()->Currency(), money);
    EXPECT_EQ(Game()->ActiveAlleys(), 2);
    for (const auto& [tab, title, track] : upgrades) {
        Touch(tab);
        RunSeconds(0.5);
        EXPECT_THAT(TextsOn(Card(title)), Contains("Level 2")) << title;
    }
}

TEST_F(HudPlayTest, TheLastLevelOfAnUpgradeSaysSoAndTakesNoMoney) {
    SaveLevel(IdleUpgrade::OutputRate, TopLevel);
    SaveMoney(1e30);
    Boot();
    Buy("Ball Speed");
    EXPECT_THAT(TextsOn(Card("Ball Speed")), Contains(EndsWith("MAX")));
    EXPECT_THAT(TextsOn(Card("Pin Value")), Not(Contains(EndsWith("MAX"))));
    // Equality can hold although play goes on earning: doubles near 1e30 lie about 1.4e14 apart,
    // so small income is rounded away.
    EXPECT_EQ(Game()->Currency(), 1e30);
}

TEST_F(HudPlayTest, ASwipeCrossesTheLanesAndBack) {
    SaveLanes(3);
    Boot();
    RunSeconds(3);
    // Brings the camera to rest at one side first. The later way back is longer than the way out,
    // 400 pixels against 350, yet must end within 0.1 of this place.
    Gestures::Drag({100, 480}, {500, 480});
    RunSeconds(2);
    const float start = CameraX();

    Gestures::Drag({450, 480}, {100, 480});
    RunSeconds(2);
    EXPECT_GT(CameraX(), start + 2);
    Gestures::Drag({100, 480}, {500, 480});
    RunSeconds(2);
    EXPECT_NEAR(CameraX(), start, 0.1);
}

TEST_F(HudPlayTest, ThePlayerBuysDecorAndLeavesItsMenuByTheCrossOrTheBackKey) {
    const std::string button = "MenuButtons/Ornaments/Button";
    SaveMoney(1e9);
    SaveLevel(IdleUpgrade::Product, 10);
    UseSheet("ornaments",
             "ID,Unlock Level,World,Modify\nplant,0,0,Product\ntrophy,3,0,Product\n"
             "jukebox,6,0,Product\nmirror_ball,9,0,Product\n");
    Boot();
    EXPECT_TRUE(Shown("MenuButtons/Ornaments/Glow"));
    Touch(button);
    Buy("Trophy");
    // The sheet's unlock levels count from 0 and the card from 1, so the trophy's 3 reads Level 4.
    EXPECT_THAT(TextsOn(Card("Trophy")), Contains("Level 4"));
    EXPECT_EQ(Game()->GetOrnamentLevel("trophy", 0), 0) << "It is still locked";

    const std::string pinValue = TextOf("PinValue/Amount");
    // The refused trophy left the menu open, so it need not be opened again. A purchase that
    // succeeds closes it.
    Buy("Pot Plant");
    EXPECT_FALSE(Shown("Menus/Ornaments"));
    EXPECT_EQ(Game()->GetOrnamentLevel("plant", 0), 1);
    EXPECT_NE(TextOf("PinValue/Amount"), pinValue);

    Touch(button);
    Touch("Menus/Ornaments/Close");
    RunSeconds(0.5);
    EXPECT_FALSE(Shown("Menus/Ornaments"));

    Touch(button);
    RunSeconds(0.5);
    // Without an open menu here, the check after the key would pass for nothing.
    ASSERT_TRUE(Shown("Menus/Ornaments"));
    Gestures::TapKey(Engine::Key::Escape);
    RunSeconds(0.5);
    EXPECT_FALSE(Shown("Menus/Ornaments"));
}

TEST_F(HudPlayTest, TheMultiplierNeedsItsWholeVideoAndThenCountsDown) {
    const std::string offer = "Offers/Multiplier/Button";
    Boot();
    ASSERT_TRUE(RunUntil([&] { return OnScreen(offer); }, 300));
    Touch(offer);
    CancelAdvert();
    RunSeconds(1);
    EXPECT_FALSE(OnScreen("Countdown/Pill"));
    EXPECT_EQ(Offers()->ProductMultiplier(), 1);

    const std::string factor = TextOf(offer + "/Factor");
    WatchVideoFor(offer);
    EXPECT_GT(Offers()->ProductMultiplier(), 1);
    EXPECT_TRUE(OnScreen("Countdown/Pill"));
    EXPECT_EQ(TextOf("Countdown/Pill/Factor"), factor);
    const std::string timeLeft = TextOf("Countdown/Pill/Amount");
    PassSeconds(61);
    RunSeconds(0.5);
    EXPECT_NE(TextOf("Countdown/Pill/Amount"), timeLeft);

    PassSeconds(24 * 3600);
    RunSeconds(1);
    EXPECT_FALSE(OnScreen("Countdown/Pill"));
}

TEST_F(HudPlayTest, AnIgnoredBoostGoesAwayAndATakenOneShowsItsSign) {
    const std::string offer = "Offers/Boost/Button";
    // The sign stays in the scene when no boost runs and is scaled to 0, so its size is what
    // tells.
    const auto signSize = [] { return Shown("Stage/IncomeBoost")->GetTransform()->LocalScale().x; };
    UseNoOffers();
    // Offered for 8 seconds and running for 10 once taken. The waits below leave some room beyond
    // that: 10 seconds for the offer to go, 15 for the effect to end.
    UseSheet("boost_opportunities", "Offer Duration,Duration,Lockout,Multiplier,Type\n8,10,5,3,Income\n");
    Boot();
    ASSERT_TRUE(RunUntil([&] { return OnScreen(offer); }, 60));
    EXPECT_THAT(TextsOn(Shown(offer)), testing::ElementsAre("x3", "Coins"));
    EXPECT_TRUE(RunUntil([&] { return !OnScreen(offer); }, 10));
    EXPECT_EQ(signSize(), 0);

    WatchVideoFor(offer);
    EXPECT_EQ(Offers()->ProductMultiplier(), 3);
    EXPECT_EQ(signSize(), 1);
    EXPECT_TRUE(RunUntil([&] { return signSize() == 0; }, 15));
    EXPECT_EQ(Offers()->ProductMultiplier(), 1);
}

TEST_F(HudPlayTest, ThePlayerCatchesTheBubble) {
    UseNoOffers();
    UseSheet("reward_opportunities", "Offer Duration,Duration,Lockout,Multiplier,Type\n30,0,5,40,Random\n");
    Boot();
    ASSERT_TRUE(RunUntil([] { return OnScreen("Sky/Bubble"); }, 60));
    // Four of the offer's 30 seconds pass first, so the bubble is not touched just as it comes in.
    RunSeconds(4);
    WatchVideoFor("Sky/Bubble");
    EXPECT_EQ(Game()->CurrentMenuState(), Template::MenuState::Reward);
    EXPECT_TRUE(RunUntil([] { return !Shown("Sky/Bubble"); }));
}

TEST_F(HudPlayTest, ACancelledVideoEarnsNothingAndItsOfferComesAgain) {
    const std::string columns = "Offer Duration,Duration,Lockout,Multiplier,Type\n";
    const std::tuple<std::string, std::string, std::string> offers[] = {
        {"Offers/Boost/Button", "boost_opportunities", "20,60,5,3,Income"},
        {"Sky/Bubble", "reward_opportunities", "20,0,5,40,Random"},
        {"LaneControls/Reward", "reward_opportunities", "20,60,5,0,Offer1"}};
    for (const auto& [offer, sheet, row] : offers) {
        SCOPED_TRACE(offer);
        UseNoOffers();
        UseSheet(sheet, columns + row);
        // Restarted for each row, so that the game starts with its sheet. The listener is added
        // only afterwards, to the offers of the new game.
        Reboot();
        // Shared with the listener, which may outlive this turn of the loop and must not be left
        // with a dead local.
        const auto taken = std::make_shared<int>();
        Offers()->OnOfferActivated.Add([taken](const auto&) { ++*taken; });

        ASSERT_TRUE(RunUntil([&] { return OnScreen(offer); }, 60));
        Touch(offer);
        CancelAdvert();
        RunSeconds(5);
        EXPECT_EQ(*taken, 0);

        WatchVideoFor(offer);
        EXPECT_EQ(*taken, 1);
    }
}

}  // namespace
}  // namespace Halvix::Bowling
