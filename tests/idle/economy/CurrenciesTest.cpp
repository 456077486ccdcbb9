/*
 * Checks how the idle game moves money, gems and xp, and how levels, worlds and zones open, by
 * calling the game directly and reading back balances, saved values and events. A reward is first
 * parked in the deferred balance and reaches the currency only when it is released, so many tests
 * look at both sides of that step. Follow() and Note() record events in order until TakeNotes()
 * collects them, so a test subscribes before the action it watches. The sums start from 100 in
 * world 0.
 */
#include "support/idle/EconomyTest.h"

namespace Halvix::Template {
namespace {

using testing::ElementsAre;
using CurrenciesTest = EconomyTest;

TEST_F(CurrenciesTest, AShotPaysForEachUnitAndGivesExperienceOnce) {
    Boot();
    Follow(Game()->CurrencyHasChanged, "currency");
    Follow(Game()->PlayerHasGainedXp, "xp");
    Game()->ProductHasProcessed.Add(
        [&](int count, double value, const auto&) { Note("product {0} {1}", count, value); });

    // The value is 10 x 3 = 30 for each unit, so seven pay 210 and take 100 to 310, while xp rises
    // by one for the whole shot. A shot of zero still gives that xp but raises no currency event.
    Game()->ProcessBowlingProduct(7, nullptr, 1, 3);
    EXPECT_THAT(TakeNotes(), ElementsAre("currency 100 310", "xp 0 1", "product 7 30"));
    Game()->ProcessBowlingProduct(0, nullptr, 0, 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("xp 1 2", "product 0 5"));
    Game()->ProcessProduct(20, nullptr, 0);
    EXPECT_THAT(TakeNotes(), ElementsAre("currency 310 410", "xp 2 10", "product 20 5"));
    EXPECT_EQ(Saved().GetString("IdleGameManager_SoftCurrency_0"), "410");
    EXPECT_EQ(Saved().GetInt("IdleGameManager_XP"), 10);
}

TEST_F(CurrenciesTest, AChainOfRewardsIsPaidOnceAndOneThatIsDroppedStaysParked) {
    Boot();
    // The outer change is linked to the inner one, so a single release pays 10 + 5 = 15. The 1000
    // below belongs to no chain.
    const auto bonus = New<DeferredCurrencyChange>(New<DeferredCurrencyChange>(Game(), 10), 5);
    New<DeferredCurrencyChange>(Game(), 1000);
    EXPECT_EQ(bonus->LinkedAmount(), 15);
    EXPECT_EQ(Game()->DeferredCurrency(), 1015);
    bonus->Release();
    // A second release must pay nothing: the currency ends at 100 + 15, not 130.
    bonus->Release();
    RunFrames();
    EXPECT_EQ(Game()->Currency(), 115);
    EXPECT_EQ(Saved().GetString("IdleGameManager_DeferredSoftCurrency_0"), "1000");
}

TEST_F(CurrenciesTest, RoundingLeavesNoDebtInTheDeferredBalance) {
    Boot();
    // Neither 0.1 nor 0.7 is exact in binary, so adding both and taking them off again can leave a
    // tiny remainder. The balance must come out at exactly 0.
    New<DeferredCurrencyChange>(New<DeferredCurrencyChange>(Game(), 0.1), 0.7)->Release();
    EXPECT_EQ(Game()->DeferredCurrency(), 0);
}

TEST_F(CurrenciesTest, ARewardThatCompletesAtSceneSetUpIsNotAlsoPaidAsALeftover) {
    sheets["RewardOpportunity"] = {"{type: Random, multiplier: 30}"};
    Saved().SetInt("IdleGameOpportunityManager_Accepted_random_placement", 5);
    // Stands for a reward left over from an earlier session. It is paid during set-up, making
    // 1100, while the offer that completes in the same set-up parks a fresh 10 x 30 = 300. Paying
    // the leftover must not sweep up the new one.
    Saved().SetString("IdleGameManager_DeferredSoftCurrency_0", "1000");
    options.bypassVideos = true;
    Boot();
    EXPECT_EQ(Game()->Currency(), 1100);
    EXPECT_EQ(Game()->DeferredCurrency(), 300);
}

TEST_F(CurrenciesTest, LevellingUpParksTheRewardAndOpensWorlds) {
    Boot();
    EXPECT_THROW_SAYING(Game()->LevelUpSkipped(), InvalidOperationError, "Level up is not available");
    Game()->SetXp(4);
    EXPECT_FLOAT_EQ(Game()->LevelUpProgress(), 0.4f);
    // Leaves a level-up ready that ends at level 2, as the event and the saved level show.
    Game()->SetLevel(2);
    Follow(Game()->PlayerHasLevelledUp, "level");
    Follow(Game()->WorldHasBecomeAvailable, "world");

    const auto reward = Game()->LevelUpMultiplied(1.5);
    EXPECT_EQ(reward->Amount(), 225);  // The row has no reward: 30 s / 2 s x a yield of 10 x 1.5.
    // The reward is still held here and not released, so the currency has not moved, although the
    // level and xp have already changed.
    EXPECT_EQ(Game()->Currency(), 100);
    EXPECT_EQ(Game()->Xp(), 0);
    EXPECT_EQ(Saved().GetInt("IdleGameManager_Level"), 2);
    EXPECT_THAT(TakeNotes(), ElementsAre("level 2", "world 1"));
    EXPECT_THAT(TakeResourceEvents(),
                ElementsAre("Source SoftCurrency LevelUp 3 225", "Source SoftCurrency LevelUpBonus 1.5 225"));
}

TEST_F(CurrenciesTest, AVideoMultipliesTheLevelUpOnlyWhenItIsWatched) {
    Boot();
    // Sets the level anew each time, so that every call has a level-up to spend. The rewards are
    // noted but not released.
    const auto levelUp = [&] {
        Game()->SetLevel(1);
        Game()->LevelUpAdvert(
            [&](bool watched, const auto& reward) { Note("{0} {1}", watched, reward->Amount()); });
    };
    WaitForVideo();
    levelUp();
    FinishAdvert();
    WaitForVideo();
    levelUp();
    CancelAdvert();
    // With no video to show, the callback must still run, with the plain reward and no advert to
    // wait for.
    LoseVideos();
    levelUp();
    EXPECT_THAT(TakeNotes(), ElementsAre("True 300", "False 100", "False 100"));
}

TEST_F(CurrenciesTest, GemsMultiplyTheLevelUp) {
    Boot();
    Game()->SetLevel(1);
    // One gem short of the price of 5. The refusal carries the same message as a missing level-up.
    Game()->SetHardCurrency(4);
    EXPECT_THROW_SAYING(Game()->LevelUpHardCurrency(nullptr), InvalidOperationError,
                        "Level up is not available");
    Game()->SetHardCurrency(5);
    Game()->LevelUpHardCurrency([](const auto& reward) { reward->Release(); });
    // The level reward of 100 is paid four times over, on top of the first 100.
    EXPECT_EQ(Game()->Currency(), 500);
    EXPECT_EQ(Game()->HardCurrency(), 0);
    EXPECT_THAT(TakeResourceEvents(), testing::Contains("Sink HardCurrency LevelUp 4 5"));
}

TEST_F(CurrenciesTest, GemsAreNotTakenForALevelUpThatWentDuringTheAdvert) {
    options.interstitials = true;
    Boot();
    ASSERT_TRUE(RunUntil([&] { return Game()->CanShowAdvert(AdType::Interstitial); }, 30));
    Game()->SetLevel(1);
    Game()->SetHardCurrency(10);
    // The interstitial comes before the payment, which leaves time for the next line to use up the
    // level-up. When the advert ends, the game has to look again: no gems are taken and the
    // callback does not run.
    Game()->LevelUpHardCurrency([&](const auto&) { Note("paid"); });
    Game()->LevelUpSkipped()->Release();
    FinishAdvert();
    EXPECT_EQ(Game()->Level(), 1);
    EXPECT_EQ(Game()->HardCurrency(), 10);
    EXPECT_THAT(TakeNotes(), testing::IsEmpty());
}

TEST_F(CurrenciesTest, ABankGameLevelsUpByItselfAndPlaysOnAtTheLastLevel) {
    options.bank = true;
    Boot();
    EXPECT_THROW_SAYING(Game()->BankCollectAdvert(nullptr), InvalidOperationError,
                        "Bank collect is not available");
    // Each shot pays 5 into the bank and leaves the currency alone: 70 x 5 = 350. That total also
    // shows that shots go on paying once the level has stopped at 5.
    for (int shot = 0; shot < 70; ++shot) Game()->ProcessBowlingProduct(1, nullptr, 0, 1);
    EXPECT_EQ(Game()->Level(), 5);
    EXPECT_EQ(Game()->Currency(), 100);
    EXPECT_EQ(Saved().GetString("IdleGameManager_BankSoftCurrency_0"), "350");

    WaitForVideo();
    Game()->BankCollectAdvert([](bool, const auto& reward) { reward->Release(); });
    FinishAdvert();
    EXPECT_EQ(Game()->Currency(), 100 + 3 * 350);
    EXPECT_EQ(Game()->BankCurrency(), 0);
}

TEST_F(CurrenciesTest, EachWorldHasItsOwnMoneyAndZones) {
    Boot();
    Game()->SetLevel(3);
    // Zone 1 costs 200, which leaves world 0 with 50. That number identifies its balance after the
    // trip to world 1, which has 7.
    Game()->SetCurrency(250);
    Game()->UnlockZone(1);
    EXPECT_EQ(Game()->UnusedWorldCount(), 1);
    Follow(Game()->WorldHasChanged, "world");

    Game()->SelectWorld(1);
    EXPECT_EQ(Game()->Currency(), 7);
    EXPECT_FALSE(Game()->GetZoneUnlocked(1));
    EXPECT_EQ(Game()->UnusedWorldCount(), 0);
    EXPECT_EQ(Saved().GetInt("IdleGameManager_WorldActivated_1"), 1);

    // Choosing a locked world falls back to world 0 instead of throwing or staying in world 1.
    Game()->SelectWorld(2);  // Still locked.
    EXPECT_THAT(TakeNotes(), ElementsAre("world 0 1", "world 1 0"));
    EXPECT_EQ(Game()->Currency(), 50);
    // A saved world that cannot be entered also reads as world 0.
    Saved().SetInt("IdleGameManager_World", 3);
    EXPECT_EQ(Game()->World(), 0);
}

TEST_F(CurrenciesTest, ZonesOpenInOrderByLevelAndPrice) {
    Boot();
    EXPECT_THROW_SAYING(Game()->CanUnlockZone(0), InvalidOperationError, "Zone zero is implicitly unlocked");
    EXPECT_THROW_SAYING(Game()->SelectZone(1), InvalidOperationError, "Zone 1 is not unlocked");
    EXPECT_THROW_SAYING(Game()->UnlockZone(1), InvalidOperationError,
                        "Insufficient currency to unlock zone: 1: have: 100: require: 200");
    EXPECT_FALSE(Game()->CanUnlockZone(1));
    // The second argument leaves the price out of the question: with 100 of the 200 needed, the
    // answer turns from false to true.
    EXPECT_TRUE(Game()->CanUnlockZone(1, true));

    Game()->SetCurrency(5000);
    Game()->SetLevel(2);
    // Money and level are enough for zone 2, but zone 1 has to be open first. Lowering the level
    // afterwards closes the way again, so both conditions count.
    EXPECT_FALSE(Game()->CanUnlockZone(2));
    Game()->UnlockZone(1);
    EXPECT_TRUE(Game()->CanUnlockZone(2));
    Game()->SetLevel(1);
    EXPECT_FALSE(Game()->CanUnlockZone(2));
    EXPECT_THROW_SAYING(Game()->UnlockZone(1), InvalidOperationError, "Zone 1 is already unlocked");
    EXPECT_THAT(TakeResourceEvents(), ElementsAre("Sink SoftCurrency ZoneUnlocked 1 200"));

    // An unlocked zone counts as unused until it is first selected.
    EXPECT_EQ(Game()->UnusedZoneCount(), 1);
    Game()->SelectZone(1);
    EXPECT_EQ(Game()->UnusedZoneCount(), 0);
    // The key holds the prefix twice, then the zone and the world. Saves are read by this exact
    // text, so tidying it would lose the zones that players have opened.
    EXPECT_EQ(Saved().GetInt("IdleGameManager_IdleGameManager_ZoneUnlocked_1_0"), 1);
    EXPECT_EQ(Saved().GetInt("IdleGameManager_IdleGameManager_ZoneActivated_1_0"), 1);
}

}  // namespace
}  // namespace Halvix::Template
