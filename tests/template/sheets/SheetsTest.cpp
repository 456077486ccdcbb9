/*
 * Checks three kinds of data read from sheets: idle-game rows joined with companion sheets, player
 * segments, and sales that recur by the calendar. The idle test writes small CSV files under the
 * folder "s", spawns one storage component that points there, and reads typed rows back through
 * it. The segment and sale tests skip the CSV step and fill assets directly. Sale times depend on
 * the zone offset of the shared clock service, so that offset is set before a sale is asked about.
 */
#include "engine/content/Resources.h"
#include "engine/format/DateTime.h"
#include "engine/object/Clock.h"
#include "support/template/TemplateTest.h"
#include "template/sheets/IdleMenuRows.h"
#include "template/sheets/IdleOpportunityRows.h"
#include "template/sheets/IdleShopRows.h"
#include "template/sheets/IdleTrackRows.h"
#include "template/sheets/IdleWorldRows.h"
#include "template/sheets/MetaDataStorageSale.h"
#include "template/sheets/MetaDataStorageTemplate.h"

namespace Halvix::Template {

namespace {

using testing::ElementsAre;

class SheetsTest : public TemplateTest {
protected:
    // Reads the text as UTC and dereferences the parse result without a check, so callers pass
    // well-formed dates. A caller that means local time subtracts the zone offset from the result.
    static double On(const char* date) { return Engine::DateTime::Parse(date)->EpochSeconds(); }

    // Both dates become midnight at the start of their day. The last day still belongs to the
    // sale, as the end times in the table below show.
    static Ref<MetaDataStorageSaleEntry> Sale(const char* first, const char* last,
                                              MetaDataStorageSaleEntry::Repeat repeat) {
        const auto sale = CreateAsset<MetaDataStorageSaleEntry>();
        sale->startDate = On(first);
        sale->endDate = On(last);
        sale->repeat = repeat;
        return sale;
    }
};

TEST_F(SheetsTest, IdleRowsAreReadWithTheirCompanionSheets) {
    // Capacity sheets are numbered, and just number 2 is supplied. That is why the storage for
    // number 1 must be reported as absent further down.
    AddContent("s/input_capacity_2.csv", "Cost,Display,Amount\n0,1,1\n50,2,4");
    AddContent("s/hc_upgrade_ids.csv", "ID,Type 1,Type 2\nfast,Input Rate,Product Cost\nlucky,luck,");
    // Values join their upgrade by ID and not by position: the two "fast" rows stand apart with
    // "lucky" between them, yet both count towards the maximum of 2 upgrades.
    AddContent("s/hc_upgrade_values.csv", "ID,Cost,Multiplier,Offset\nfast,5,2,0\nlucky,7,1,1\nfast,9,3,0");
    AddContent("s/ornaments.csv", "ID,Unlock Level,World,Modify\nlamp,2,1,Product");
    // The lamp belongs to world 1, so the row for world 0 must be left out and the upgrade list
    // holds the single pair of cost 30 and multiplier 2.
    AddContent("s/ornament_upgrades.csv",
               "Upgrade ID,Upgrade World,Cost,Modify Multiplier\nlamp,0,1,1\nlamp,1,30,2");
    AddContent("s/tabs.csv", "ID,Type\nLanes,Upgrade");
    // The tab is "Lanes" in its own sheet and "lanes" here, so the join has to ignore case.
    AddContent("s/tab_items.csv", "Tab ID,Upgrade,ID\nlanes,Delivery Rate,");
    // Messages 1 and 3 are blank, which leaves "loc_back" as the one message that may be drawn.
    AddContent("s/notifications.csv",
               "ID,Type,Delay,Message 1,Message 2,Message 3\naway,Offline,60,,loc_back,");
    AddContent("s/reward_opportunities.csv",
               "Offer Duration,Duration,Lockout,Multiplier,Type,ID\n1,1,1,2,Vip,\n1,1,1,2,Vip,bonus");
    const auto sheets =
        Spawn("components: [MetaDataStorageIdle: {asset: {MetaDataStorageIdleAsset: {sheets: s}}}]")
            ->GetComponent<MetaDataStorageIdle>();

    EXPECT_EQ(sheets->GetDataStorage<MetaDataStorageIdleInputCapacity2>().at(1)->amount, 4);
    EXPECT_FALSE(sheets->HasDataStorage<MetaDataStorageIdleInputCapacity1>());

    const auto items = sheets->GetDataStorage<MetaDataStorageIdleHardCurrencyItem>();
    EXPECT_EQ(items.at(0)->GetMaximumUpgrades(), 2);
    // A type cell is tried as a known name first: "Input Rate" becomes an upgrade and "Product
    // Cost" a modifier. A cell that names neither, such as "luck", is kept as a free identifier.
    EXPECT_EQ(items[0]->GetType1Upgrade(), IdleUpgrade::InputRate);
    EXPECT_EQ(items[0]->GetType2Modifier(), IdleModifier::ProductCost);
    EXPECT_EQ(items[0]->GetType2Identifier(), std::nullopt);
    EXPECT_EQ(items.at(1)->GetType1Identifier(), "luck");

    EXPECT_THAT(sheets->GetSingleDataStorage<MetaDataStorageIdleOrnament>()->upgradeList,
                ElementsAre(testing::FieldsAre(30, 2)));
    const auto tab = sheets->GetSingleDataStorage<MetaDataStorageIdleTab>();
    EXPECT_EQ(tab->NameKey(), "loc_idle_tab_lanes");
    EXPECT_EQ(tab->itemList.at(0).upgrade, IdleUpgrade::DeliveryRate);

    const auto notification = sheets->GetSingleDataStorage<MetaDataStorageIdleNotification>();
    // The draw is random, so it is repeated ten times to make it likely that a blank message would
    // turn up if blanks took part.
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(notification->GetRandomMessage(), "loc_back");
    // With nothing but a blank message left there is no candidate to draw, and the call throws
    // instead of returning an empty text.
    notification->messageList = {{"message 1", ""}};
    EXPECT_THROW(notification->GetRandomMessage(), InvalidOperationError);

    const auto rewards = sheets->GetDataStorage<MetaDataStorageIdleRewardOpportunity>();
    // The placement name comes from the ID when there is one and otherwise from the type in lower
    // case, so "Vip" without an ID gives "vip_placement".
    EXPECT_EQ(rewards.at(0)->Placement(), "vip_placement");
    EXPECT_EQ(rewards.at(1)->Placement(), "bonus_placement");
}

TEST_F(SheetsTest, ASegmentNeedsEveryRequirement) {
    const auto segment = CreateAsset<MetaDataStorageTemplateSegment>();
    segment->tier = "t1";
    segment->day1 = segment->hasPurchases = true;
    // Adverts are summed over days 0 to 2. The pairs are day and count: {0, 1} and {2, 3} give 1 +
    // 3 = 4 and pass, while {0, 1} and {3, 3} leave 1 because day 3 is outside the window.
    segment->threeDayAdverts = 4;
    segment->timeSinceAdvert = 600;

    EXPECT_TRUE(segment->CheckRequirements("t1", 1, true, {{0, 1}, {2, 3}}, 600));
    // From here each call breaks one requirement and meets the others, so a failure points at a
    // single check. The last one marks the time limit: 600 is accepted and 601 is not.
    EXPECT_FALSE(segment->CheckRequirements("", 1, true, {{0, 4}}, 0));
    EXPECT_FALSE(segment->CheckRequirements("t1", 2, true, {{0, 4}}, 0));
    EXPECT_FALSE(segment->CheckRequirements("t1", 1, false, {{0, 4}}, 0));
    EXPECT_FALSE(segment->CheckRequirements("t1", 1, true, {{0, 1}, {3, 3}}, 0));
    EXPECT_FALSE(segment->CheckRequirements("t1", 1, true, {{0, 4}}, 601));
}

TEST_F(SheetsTest, SalesRepeatByTheLocalCalendar) {
    using enum MetaDataStorageSaleEntry::Repeat;
    // Two hours ahead of UTC, so local and UTC days differ around midnight. Monday 2025-06-16
    // 00:00 local is still Sunday 22:00 UTC, and the weekend sale must already be over.
    constexpr int zone = 2 * 3600;
    Service<Engine::Clock>().SetZoneOffset(zone);
    // These dates are a Saturday and a Sunday, so the weekly sale returns each weekend. On
    // 2025-06-14 it runs until Monday the 16th at local midnight.
    const auto weekend = Sale("2024-06-01", "2024-06-02", Weekly);
    const auto christmas = Sale("2020-12-24", "2020-12-26", Annually);
    // This run crosses the end of the year. On 2026-01-02 it is still the run that began on
    // 2025-12-30, so the start has to be looked for in the previous year too.
    const auto newYear = Sale("2020-12-30", "2021-01-02", Annually);
    const auto once = Sale("2024-06-01", "2024-06-02", None);

    // The sale, the local time, and the end of the run if there is one.
    const std::tuple<Ref<MetaDataStorageSaleEntry>, const char*, const char*> cases[] = {
        {weekend, "2025-06-13 23:59", nullptr},      {weekend, "2025-06-14 12:00", "2025-06-16"},
        {weekend, "2025-06-16 00:00", nullptr},      {christmas, "2025-12-25 12:00", "2025-12-27"},
        {christmas, "2025-12-27 00:00", nullptr},    {christmas, "2019-12-25 12:00", nullptr},
        {newYear, "2025-12-31 12:00", "2026-01-03"}, {newYear, "2026-01-02 23:59", "2026-01-03"},
        {newYear, "2026-06-01 12:00", nullptr},      {once, "2024-06-01 00:00", "2024-06-03"},
        {once, "2024-06-08 12:00", nullptr},         {weekend, "2025-06-15 01:00", "2025-06-16"},
    };
    for (const auto& [sale, time, end] : cases) {
        SCOPED_TRACE(time);
        // Subtracting the offset turns the local time of the table into the instant that the sale
        // expects.
        EXPECT_EQ(sale->Active(On(time) - zone), end != nullptr);
        if (end) {
            EXPECT_EQ(sale->RelativeEndDate(On(time) - zone), On(end) - zone);
        }
    }

    once->disabled = true;
    // Noon UTC is 14:00 local on the sale's first day, so the flag alone makes it inactive.
    EXPECT_FALSE(once->Active(On("2024-06-01 12:00")));
}

}  // namespace

}  // namespace Halvix::Template
