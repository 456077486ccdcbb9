/*
 * Checks the timers, notifications and sales of the game manager against a clock that the tests
 * control. Timers have to survive changes of the wall clock as well as reboots. Reminders are
 * compared as whole hours from now, and sales are read from small tables that are added before the
 * boot.
 */
#include "engine/object/Clock.h"
#include "platform/notifications/GameNotificationsManager.h"
#include "support/template/MinimalGameTest.h"

namespace Halvix::Template {
namespace {

using testing::ElementsAre;

class GameManagerTest : public MinimalGameTest {
protected:
    /// From now, in order.
    static std::vector<long> ReminderHours() {
        // Rounding to whole hours hides the seconds that booting and running frames take. A title
        // or body that still contains "loc_" was not translated, and fails here.
        std::vector<long> hours;
        for (const auto& pending : Game().GetGameNotificationsManager()->PendingNotifications()) {
            EXPECT_THAT(pending->notification.title, testing::Not(testing::HasSubstr("loc_")));
            EXPECT_THAT(pending->notification.body, testing::Not(testing::HasSubstr("loc_")));
            hours.push_back(
                std::lround((pending->notification.deliveryTime - Service<Engine::Clock>().Utc()) / 3600));
        }
        std::ranges::sort(hours);
        return hours;
    }
};

TEST_F(GameManagerTest, TimersIgnoreTheWallClockUntilTheDeviceRestarts) {
    Boot();
    auto& clock = Service<Engine::Clock>();
    clock.Advance(100'000);
    Game().StartTimer("boost");
    EXPECT_THROW_SAYING(Game().StartTimer("boost"), InvalidOperationError, "Timer boost already exists");
    clock.Advance(100);
    clock.SetUtc(clock.Utc() + 50);
    // The length is passed with each query and is not part of the timer. 100 seconds have run, and
    // the jump of 50 in the wall clock is not counted, so 500 of the 600 remain.
    EXPECT_NEAR(Game().GetRemainingTime("boost", 600), 500, 0.01);
    Game().AddSecondsToTimer("boost", 60);
    EXPECT_NEAR(Game().GetRemainingTime("boost", 600), 560, 0.01);

    Reboot(200);
    // After a reboot the wall clock decides, so the jump now counts: 600 + 60 - (100 + 50 + 200) =
    // 310. The tolerance allows for the time that the boot takes.
    EXPECT_NEAR(Game().GetRemainingTime("boost", 600), 310, 2);
    // With a length of 100 the timer would have ended long ago, and the result stops at 0 instead
    // of going negative.
    EXPECT_EQ(Game().GetRemainingTime("boost", 100), 0);
    Game().ClearTimer("boost");
    EXPECT_FALSE(Game().HasTimer("boost"));
}

TEST_F(GameManagerTest, ATimerRunsItsLengthAndTheSecondsAddedToItWhateverTheClockDid) {
    Boot();
    auto& clock = Service<Engine::Clock>();
    clock.Advance(100'000);
    Game().StartTimer("boost");
    Game().AddSecondsToTimer("boost", 600);
    // Added seconds may take the remaining time beyond the length that is asked about.
    EXPECT_NEAR(Game().GetRemainingTime("boost", 600), 1'200, 0.01);

    const double now = clock.Utc();
    // The second timer starts while the clock is ten years ahead. Once the clock is back and the
    // device has restarted, that start lies in the future, and the remaining time must still be no
    // more than the length.
    clock.SetUtc(now + 10 * 365.25 * 86'400);
    Game().StartTimer("fast");
    clock.SetUtc(now);
    Reboot();
    EXPECT_NEAR(Game().GetRemainingTime("boost", 600), 1'200, 2);
    EXPECT_NEAR(Game().GetRemainingTime("fast", 600), 600, 2) << "not ten years";
}

TEST_F(GameManagerTest, AsksForNotificationsThreeTimesForEachTitle) {
    Boot();
    // Notifications are on at this point, so this request reaches nobody and is absent from the
    // list below.
    Game().RequestEnableNotifications("enabled", "", "");
    Game().SetNotificationsEnabled(false);
    // The limit is counted by title: the fourth a is dropped, while b still gets through.
    for (const char* title : {"a", "a", "a", "a", "b"}) Game().RequestEnableNotifications(title, "", "");
    EXPECT_THAT(Script().notificationRequests, ElementsAre("a", "a", "a", "b"));
}

TEST_F(GameManagerTest, WithoutRemindersNotificationsNeverStart) {
    Boot();
    EXPECT_FALSE(Game().NotificationManagerInitialised());
    EXPECT_TRUE(ReminderHours().empty());
}

TEST_F(GameManagerTest, OnlyTheLastReminderMovesWithEachReturn) {
    Script().reminders = true;
    // Holds back the start, so the callback is registered while it is still pending and has to run
    // once starting is allowed.
    Script().canStart = false;
    Launch();
    RunSeconds(2);
    bool initialised = false;
    Game().WhenNotificationManagerInitialised([&] { initialised = true; });
    Script().canStart = true;
    RunFrames(3);
    EXPECT_TRUE(initialised);
    EXPECT_THAT(ReminderHours(), ElementsAre(24, 48, 72, 96));
    // Channels have to be registered before notifications start.
    EXPECT_THROW(Game().RegisterNotificationChannel({}), InvalidOperationError);

    GetRuntime().SetPaused(true);
    Service<Engine::Clock>().Advance(2 * 3600);
    GetRuntime().SetPaused(false);
    // The first three reminders keep their moments and are two hours nearer. The last is scheduled
    // again on return, so it is 96 hours away once more.
    EXPECT_THAT(ReminderHours(), ElementsAre(22, 46, 70, 96));
    // Reminders are numbered from 0, so 1 is the one at 46 hours.
    Game().CancelNotification("reminder", 1);
    EXPECT_THAT(ReminderHours(), ElementsAre(22, 70, 96));
}

/// The test's day is Sunday 15 June 2025.
class SaleTest : public MinimalGameTest {
protected:
    void BootWith(const std::string& entries) {
        AddContent("metadata/sale/com.halvix.lanes.csv",
                   "ID,IAP,Replace IAP,Disabled\n"
                   "gems,com.halvix.lanes.gems_small,com.halvix.lanes.gems_large,false\n"
                   "sale_special_boss,com.halvix.lanes.manager,,false\n"
                   "withdrawn,com.halvix.lanes.noads,,true\n");
        AddContent("metadata/sale/sale.csv",
                   "Code,IAP,Start Date,End Date,Repeat,Disabled,Apple Review\n" + entries);
        AddContent("configuration/runtimeiapconfiguration.yaml", R"(
            RuntimeIapConfiguration:
              iapList:
                - {suffix: gems_small, type: Consumable}
                - {suffix: manager, type: NonConsumable}
            )");
        // Sale dates are days in local time, so a zone offset of 0 makes them begin and end at
        // midnight UTC.
        Service<Engine::Clock>().SetZoneOffset(0);
        Boot();
        // Leaves the game time to notice the sales that are running.
        RunSeconds(1.1);
    }
};

TEST_F(SaleTest, TheRarestRunningSaleWinsAndTheNextTakesOver) {
    // On 15 June both other entries run: the weekly one repeats from a Saturday and covers 14 to
    // 16 June, and the single summer one ends that day. The third is disabled in the table of
    // sales, so its dates do not matter.
    BootWith(
        "weekend,gems,2025-01-04,2025-01-06,Weekly,false,false\n"
        "summer,sale_special_boss,2025-06-14,2025-06-15,None,false,false\n"
        "summer,withdrawn,2025-06-14,2025-06-30,None,false,false\n");
    EXPECT_EQ(Game().ActiveSaleCode(), "summer");
    EXPECT_FALSE(Game().SaleActive("gems") || Game().SaleActive("withdrawn"));
    // The winning sale has no replacement product, so it reduces no price. The gems do, which is
    // why this turns true once weekend takes over.
    EXPECT_FALSE(Game().HasActiveSaleWithReductions());

    int changes = 0;
    Game().SaleHasChanged.Add([&] { ++changes; });
    RunSeconds(2);
    Service<Engine::Clock>().Advance(12 * 3600);
    RunSeconds(2);
    EXPECT_EQ(Game().ActiveSaleCode("gems"), "weekend");
    EXPECT_TRUE(Game().HasActiveSaleWithReductions());
    EXPECT_EQ(changes, 1);

    Game().SetSaleDisabled(true);
    EXPECT_FALSE(Game().HasActiveSale());
    // Disabling sales takes effect at once, whereas enabling them again needs the short wait
    // below.
    EXPECT_EQ(changes, 2);
    Game().SetSaleDisabled(false);
    RunSeconds(1.1);
    EXPECT_TRUE(Game().HasActiveSale());
}

TEST_F(SaleTest, OverlappingEntriesOfOneCodeEndTogether) {
    // The two June entries share the 17th, so they count as one run that lasts to the end of the
    // 19th. The July entry has a gap before it and does not extend the run.
    BootWith(
        "summer,sale_special_boss,2025-06-17,2025-06-19,None,false,false\n"
        "summer,gems,2025-06-14,2025-06-17,None,false,false\n"
        "summer,gems,2025-07-01,2025-07-02,None,false,false\n");
    EXPECT_EQ(Game().ActiveSaleEndTime(), 1'750'377'600);  // The midnight that ends the 19th.
    // Either product leads to the same sale: gems_large gives its ID, and gems_small gives an
    // entry that sells gems_large.
    EXPECT_EQ(Game().FindSale("com.halvix.lanes.gems_large"), "gems");
    EXPECT_EQ(Game().FindSaleSelling("com.halvix.lanes.gems_small")->iap, "com.halvix.lanes.gems_large");
    // The gems are on sale but are not listed as NonConsumable. The boss is, but its entry starts
    // two days later.
    EXPECT_FALSE(Game().PurchaseSaleNonConsumable("gems", {}));
    EXPECT_FALSE(Game().PurchaseSaleNonConsumable("sale_special_boss", {}));
}

TEST_F(SaleTest, ASpecialEventIsOfferedUntilItIsBought) {
    BootWith("summer,sale_special_boss,2025-06-14,2025-06-17,None,false,false\n");
    EXPECT_EQ(Game().SaleSpecialEventActive(), "sale_special_boss");
    EXPECT_NE(Game().SaleSpecialEventPrice(), "");
    ASSERT_TRUE(Game().PurchaseSaleNonConsumable("sale_special_boss", {}));
    RunSeconds(1);
    Tap(StandIns().store.OpenCard(), Platform::Card::Choice::Accept);
    RunSeconds(1);
    // Buying the product ends the offer although its dates run to the 17th, and the price becomes
    // empty with it.
    EXPECT_EQ(Game().SaleSpecialEventActive(), std::nullopt);
    EXPECT_EQ(Game().SaleSpecialEventPrice(), "");
}

}  // namespace
}  // namespace Halvix::Template
