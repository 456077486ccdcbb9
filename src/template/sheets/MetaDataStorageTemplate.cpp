/*
 * Binds the rows of two sheets, segments and the tiers of regions, to their columns, and tests a
 * player against one segment row. The test reads nothing but its arguments and the row, so it can
 * be repeated in any order. A flag or number left at its default drops its condition, but the tier
 * must be equal.
 */
#include "template/sheets/MetaDataStorageTemplate.h"

#include "data/sheets/SheetAttributes.h"

namespace Halvix::Template {

void MetaDataStorageNodeTemplate::Describe(Engine::Type<MetaDataStorageNodeTemplate>& type) {
    type.Base<MetaDataStorageNode>();
}

void MetaDataStorageTemplateSegment::Describe(Engine::Type<MetaDataStorageTemplateSegment>& type) {
    using Row = MetaDataStorageTemplateSegment;
    type.Base<MetaDataStorageNodeTemplate>()
        .With(SheetAttribute("Segment"))
        .Field("id", &Row::id, ColumnAttribute("ID"))
        .Field("tier", &Row::tier, ColumnAttribute("Tier"))
        .Field("variant", &Row::variant, ColumnAttribute("Variant"))
        .Field("day1", &Row::day1, ColumnAttribute("Day 1"))
        .Field("hasPurchases", &Row::hasPurchases, ColumnAttribute("Has Purchases"))
        .Field("oneDayAdverts", &Row::oneDayAdverts, ColumnAttribute("1 Day Adverts"))
        .Field("threeDayAdverts", &Row::threeDayAdverts, ColumnAttribute("3 Day Adverts"))
        .Field("sevenDayAdverts", &Row::sevenDayAdverts, ColumnAttribute("7 Day Adverts"))
        .Field("timeSinceAdvert", &Row::timeSinceAdvert, ColumnAttribute("Time Since Advert"));
}

// The windows overlap, so today's videos count towards all three. With 2 videos today, 1 yesterday
// and 3 five days ago, the totals are 2, 3 and 6.
bool MetaDataStorageTemplateSegment::CheckRequirements(const std::string& segmentTier, int day,
                                                       bool hasIapPurchase,
                                                       const OrderedMap<int, int>& advertCountMap,
                                                       int secondsSinceAdvert) const {
    const auto watchedWithin = [&](int days) {
        int total = 0;
        for (const auto& [daysAgo, count] : advertCountMap) {
            // Day 0 is today, so a window of 3 takes days 0, 1 and 2; negative days are left out.
            if (daysAgo >= 0 && daysAgo < days) total += count;
        }
        return total;
    };

    // The flags work one way: a row without hasPurchases accepts buyers as well, and one without
    // day1 accepts the first day too.
    if (segmentTier != tier || (day1 && day != 1) || (hasPurchases && !hasIapPurchase)) return false;
    if (watchedWithin(1) < oneDayAdverts || watchedWithin(3) < threeDayAdverts ||
        watchedWithin(7) < sevenDayAdverts)
        return false;
    // The limit itself still passes: with 3600, a video 3600 seconds ago fits and one 3601 seconds
    // ago does not.
    return timeSinceAdvert <= 0 || secondsSinceAdvert <= timeSinceAdvert;
}

void MetaDataStorageTemplateSegmentTier::Describe(Engine::Type<MetaDataStorageTemplateSegmentTier>& type) {
    using Row = MetaDataStorageTemplateSegmentTier;
    // TierOf compares the region with ==, so its letter case matters.
    type.Base<MetaDataStorageNodeTemplate>()
        .With(SheetAttribute("Segment Tier"))
        .Field("region", &Row::region, ColumnAttribute("Region"), PreserveCaseAttribute())
        .Field("tier", &Row::tier, ColumnAttribute("Tier"));
}

}  // namespace Halvix::Template
