#include "engine/object/Clock.h"
#include "services/device/HapticFeedback.h"
#include "support/idle/EconomyTest.h"
#include "template/purchases/TemplateIapManager.h"

namespace Halvix::Template {
namespace {

using testing::ElementsAre;
using Choice = Platform::Card::Choice;
using RequestsTest = EconomyTest;
using MonetisationTest = EconomyTest;

TEST_F(RequestsTest, ThePlayerIsAskedOnceALocalDayAndNotOnTheFirst) {
    Service<Engine::Clock>().SetZoneOffset(8 * 3600);  // 23:06 local time.
    Boot();
    Game()->SetNotificationsEnabled(false);
    EXPECT_FALSE(Game()->AllowReview());
    EXPECT_FALSE(Game()->AllowNotificationsRequest());
    // The argument lifts the rule about the first day. It doesn't lift the other condition,
    // checked at the end: with notifications already on, there is nothing to ask.
    EXPECT_TRUE(Game()->AllowNotificationsRequest(true));

    // An hour takes local time past midnight while the UTC day stays the same, so the day counted
    // must be the local one.
    PassSeconds(3600);
    EXPECT_TRUE(Game()->AllowReview());
    // The granted request above has used up day 20255.
    EXPECT_FALSE(Game()->AllowReview());
    EXPECT_EQ(Saved().GetInt("IdleGameManager_FirstLaunchDay"), 20254);
    EXPECT_EQ(Saved().GetInt("IdleGameManager_ReviewLastSeenDay"), 20255);
    Game()->SetNotificationsEnabled(true);
    EXPECT_FALSE(Game()->AllowNotificationsRequest(true));
}

TEST_F(RequestsTest, SoundAndHapticSettingsApplyAtOnceAndAtTheNextStart) {
    Boot();
    // Setting the same value twice must not toggle it, hence the repeated false. The last value is
    // false, which is what the next start has to find.
    for (const bool enabled : {false, false, true, false}) {
        Game()->SetSoundEnabled(enabled);
        EXPECT_EQ(Game()->SoundMuted(), !enabled);
    }
    for (const bool enabled : {true, false, true, false}) Game()->SetHapticEnabled(enabled);
    // Haptics begin switched on, so of the four calls only the third turns them on from off, and
    // only that one vibrates.
    EXPECT_EQ(StandIns().vibrator.count, 1);

    Reboot();
    EXPECT_TRUE(Game()->SoundMuted());
    EXPECT_FALSE(HapticFeedback::Enabled());
}

TEST_F(RequestsTest, UnlockPromptsKeepToTheirLevelsAndLockouts) {
    sheets["Unlocks"] = {"{type: World, lockout: 600, levelInterval: 3}"};
    Boot();
    Game()->SetLevel(3);
    EXPECT_FALSE(Game()->GetUnlocks()) << "The player has only just come back";
    PassSeconds(60);
    EXPECT_TRUE(Game()->GetUnlocks());
    // The prompt granted just before began a lockout of 600 s: at 590 s it still holds, and ten
    // seconds later it is over.
    PassSeconds(590);
    EXPECT_FALSE(Game()->GetUnlocks());
    PassSeconds(10);
    for (const int displayedLevel : {2, 6}) {  // Off the interval, and with no world left.
        Game()->SetLevel(displayedLevel);
        EXPECT_FALSE(Game()->GetUnlocks());
    }
    Game()->SetLevel(3);
    // The refusals in the loop started no new lockout, so the right level is granted at once.
    EXPECT_TRUE(Game()->GetUnlocks());
}

TEST_F(RequestsTest, PromptsAreHeldBackByNoDayOrBlockThatAFastClockLeftAhead) {
    sheets["Unlocks"] = {"{type: World, lockout: 600, levelInterval: 3}"};
    const double now = Service<Engine::Clock>().Utc();
    // The start time is about 1.75 thousand million, so adding these 315'360'000 s still fits in
    // an int.
    const int tenYears = 10 * 365 * 86'400;
    for (const char* key : {"IdleGameManager_UnlocksUnblock", "IdleGameManager_UnlocksLockoutEnd"})
        Saved().SetInt(key, static_cast<int>(now) + tenYears);
    const int dayAhead = static_cast<int>(now + tenYears) / 86'400;
    for (const char* key : {"IdleGameManager_FirstLaunchDay", "IdleGameManager_ReviewLastSeenDay"})
        Saved().SetInt(key, dayAhead);
    Boot();
    Game()->SetLevel(3);
    PassSeconds(60);
    // Only a minute has passed, so this is still the day of the first boot. A first day or last
    // seen day that lies in the future must not count as today.
    EXPECT_TRUE(Game()->AllowReview());
    EXPECT_TRUE(Game()->GetUnlocks());

    // A lockout that ends within its own length still holds.
    PassSeconds(600);
    // An end 500 s ahead is possible for a 600 s lockout and is obeyed. The one ten years ahead
    // was not, as no lockout of that length could have been started.
    Saved().SetInt("IdleGameManager_UnlocksLockoutEnd",
                   static_cast<int>(Service<Engine::Clock>().Utc()) + 500);
    EXPECT_FALSE(Game()->GetUnlocks());
    PassSeconds(501);
    EXPECT_TRUE(Game()->GetUnlocks());
}

TEST_F(RequestsTest, TheRatePromptHasItsTexts) {
    Boot();
    const Platform::RatePromptSettings& settings = StandIns().ratePrompt.Settings();
    EXPECT_EQ(settings.applicationIdentifier, "com.halvix.lanes");
    for (const std::string& text :
         {settings.title, settings.message, settings.rateButton, settings.postponeButton}) {
        // A text that still carries the "loc_" prefix is a key that was never translated.
        EXPECT_THAT(text, testing::Not(testing::AnyOf("", testing::StartsWith("loc_"))));
    }
}

TEST_F(MonetisationTest, ACappedPlacementIsAnnouncedWhenItsCapLifts) {
    Boot();
    // The cap covers this placement only, and the advert finished below is what sets it running.
    StandIns().adverts.SetCap(Platform::AdvertFormat::RewardedVideo, "level_up", 100);
    WaitForVideo();
    Game()->SetLevel(1);
    Game()->LevelUpAdvert(nullptr);
    FinishAdvert();
    WaitForVideo();
    Follow(Game()->BankCollectAvailabilityHasChanged, "bank");
    Follow(Game()->LevelUpAvailabilityHasChanged, "level");
    Follow(Game()->OfflineEarningsAvailabilityHasChanged, "offline");

    // Although videos are available in general, the capped placement is left out. It has to
    // announce itself later, without another signal from here.
    Game()->VideoRewardAvailabilityHasChanged(true);
    EXPECT_THAT(TakeNotes(), ElementsAre("bank True", "offline True"));
    PassSeconds(100);
    RunSeconds(12);
    EXPECT_THAT(TakeNotes(), testing::Contains("level True"));
}

TEST_F(MonetisationTest, TheGameIsBusyUntilAPurchaseEndsEitherWay) {
    Boot();
    Follow(Game()->ManagerHasBeenPurchased, "manager");
    for (const Choice choice : {Choice::Decline, Choice::Accept}) {
        // Whichever way the store is answered, one callback runs and the busy state ends. The
        // manager event follows only the accepted purchase, after its callback.
        Game()->PurchaseManager([&] { Note("completed"); }, [&] { Note("failed"); });
        EXPECT_TRUE(Game()->Busy());
        AnswerStore(choice);
        EXPECT_FALSE(Game()->Busy());
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("failed", "completed", "manager"));

    Game()->RestorePurchases();
    RunFrames(10);
    EXPECT_FALSE(Game()->Busy());
    // The manager is already owned, so restoring it must not announce it again.
    EXPECT_THAT(TakeNotes(), testing::IsEmpty());
}

TEST_F(MonetisationTest, WithoutAdvertsVideoRewardsAreFree) {
    Boot();
    Follow(Game()->NoAdsHasBeenPurchased, "no adverts");
    Game()->PurchaseNoAds();
    AnswerStore(Choice::Accept);
    Game()->SetLevel(1);
    Game()->LevelUpAdvert(
        [&](bool watched, const auto& reward) { Note("{0} {1}", watched, reward->Amount()); });
    // No advert is finished here. The reward of 300 arrives within two frames and is reported as
    // watched.
    RunFrames(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("no adverts", "True 300"));
}

TEST_F(MonetisationTest, OnlyAListedPackCreditsGems) {
    Boot();
    // A product the sheet doesn't list adds no gems and logs nothing. Only the medium pack counts,
    // 50 + 60 = 110.
    Game()->GetIapManager()->OnConsumablePurchased("com.halvix.lanes.other");
    Game()->GetIapManager()->PurchaseConsumable("com.halvix.lanes.gems_medium");
    AnswerStore(Choice::Accept);
    EXPECT_EQ(Saved().GetString("IdleGameManager_HardCurrency"), "110");
    EXPECT_THAT(TakeResourceEvents(),
                ElementsAre("Source HardCurrency Purchase com.halvix.lanes.gems_medium 60"));
}

TEST_F(MonetisationTest, TheScreenIsCoveredUntilTheLastHandleGoes) {
    sheets["Iap"].clear();
    Boot();
    EXPECT_FALSE(Game()->GetIapPanel());
    Follow(Game()->UiHasCoveredScreen, "covered");
    const auto first = Game()->SetScreenCovered();
    const auto second = Game()->SetScreenCovered();
    first->Dispose();
    // The second call on the same handle must not count, or the screen would be uncovered while
    // the other handle is still held. Only the change of state is announced, not each handle.
    first->Dispose();
    EXPECT_THAT(TakeNotes(), ElementsAre("covered True"));
    second->Dispose();
    EXPECT_THAT(TakeNotes(), ElementsAre("covered False"));
}

}  // namespace
}  // namespace Halvix::Template
