/*
 * Binds the rows of two sale sheets to their columns, and works out from a sale's dates and repeat
 * rule whether it runs at a given instant and when that run ends. Dates pass through GetDate,
 * which turns them into local midnights, before they are compared with the current time. Active
 * and RelativeEndDate share AnnualRun for yearly sales and count weekdays for weekly ones. Nothing
 * is cached: the zone offset is asked of the Clock service on each call.
 */
#include "template/sheets/MetaDataStorageSale.h"

#include "data/sheets/SheetAttributes.h"
#include "engine/format/DateTime.h"
#include "engine/object/Clock.h"
#include "engine/object/Runtime.h"

namespace Halvix::Template {

namespace {

using Engine::DateTime;

constexpr int DaysPerWeek = 7;

int UtcDayOfWeek(double epochSeconds) {
    return static_cast<int>(DateTime::FromEpochSeconds(epochSeconds).GetDayOfWeek());
}

// Adding the zone offset first makes the UTC calendar read out the local weekday.
int LocalDayOfWeek(double epochSeconds) {
    return UtcDayOfWeek(epochSeconds + Service<Engine::Clock>().ZoneOffsetAt(epochSeconds));
}

}  // namespace

void MetaDataStorageNodeSale::Describe(Engine::Type<MetaDataStorageNodeSale>& type) {
    type.Base<MetaDataStorageNode>();
}

bool MetaDataStorageSale::Valid() const {
    return HasDataStorage<MetaDataStorageSaleIap>() && HasDataStorage<MetaDataStorageSaleEntry>();
}

void MetaDataStorageSaleEntry::Describe(Engine::Type<MetaDataStorageSaleEntry>& type) {
    using Row = MetaDataStorageSaleEntry;
    type.Base<MetaDataStorageNodeSale>()
        .With(SheetAttribute("Sale"))
        .Field("code", &Row::code, ColumnAttribute("Code"))
        .Field("iapId", &Row::iapId, ColumnAttribute("IAP"))
        .Field("startDate", &Row::startDate, ColumnAttribute("Start Date"))
        .Field("endDate", &Row::endDate, ColumnAttribute("End Date"))
        .Field("repeat", &Row::repeat, ColumnAttribute("Repeat"))
        .Field("disabled", &Row::disabled, ColumnAttribute("Disabled"))
        .Field("appleReview", &Row::appleReview, ColumnAttribute("Apple Review"));
}

// Any time within one UTC day gives the same result, since Date() drops the time of day. With a
// constant offset of 7200, a date whose UTC midnight is M gives M - 7200.
double MetaDataStorageSaleEntry::GetDate(double epochSeconds) {
    const auto& clock = Service<Engine::Clock>();
    const double midnight = DateTime::FromEpochSeconds(epochSeconds).Date().EpochSeconds();
    // The offset is looked up twice, since the clocks may change between the two midnights.
    return midnight - clock.ZoneOffsetAt(midnight - clock.ZoneOffsetAt(midnight));
}

// The dated run counts whatever the repeat rule is, and its end instant is already outside. A
// weekly sale is then judged by the local weekday alone, whatever the week.
bool MetaDataStorageSaleEntry::Active(double epochSeconds) const {
    if (disabled) return false;
    if (Run{StartDate(), EndDate()}.Contains(epochSeconds)) return true;
    if (repeat == Repeat::Weekly) return CoversDayOfWeek(LocalDayOfWeek(epochSeconds));
    return repeat == Repeat::Annually && AnnualRun(epochSeconds).Contains(epochSeconds);
}

// For a weekly sale from Friday to Sunday, EndDate falls on Monday. Asked on a Saturday, daysLeft
// is 2, and the result is the local midnight that begins Monday.
double MetaDataStorageSaleEntry::RelativeEndDate(double epochSeconds) const {
    if (repeat == Repeat::None) return EndDate();
    if (repeat == Repeat::Annually) return AnnualRun(epochSeconds).end;
    const int daysLeft =
        (LocalDayOfWeek(EndDate()) - LocalDayOfWeek(epochSeconds) + DaysPerWeek) % DaysPerWeek;
    // The days are counted from the local date, which for part of each day is not the UTC one.
    const double local = epochSeconds + Service<Engine::Clock>().ZoneOffsetAt(epochSeconds);
    return GetDate(local + daysLeft * SecondsPerDay);
}

// Moves the sheet's run by whole years, never to before its own year. For a run from 20 December
// to 5 January, asked on 2 January two years after the start year, years is 2, but the run moved
// by 1 still contains that instant and is returned.
MetaDataStorageSaleEntry::Run MetaDataStorageSaleEntry::AnnualRun(double epochSeconds) const {
    const DateTime start = DateTime::FromEpochSeconds(StartDate());
    const DateTime end = DateTime::FromEpochSeconds(EndDate());
    const auto runAfter = [&](int years) {
        return Run{start.AddYears(years).EpochSeconds(), end.AddYears(years).EpochSeconds()};
    };

    // A run that crosses New Year began last year.
    const int years = std::max(0, DateTime::FromEpochSeconds(epochSeconds).Year() - start.Year());
    if (years > 0 && runAfter(years - 1).Contains(epochSeconds)) return runAfter(years - 1);
    return runAfter(years);
}

// Counts the days from the first day to the next such weekday and asks whether that is still
// within the dates. From Friday to Sunday, Saturday is 1 day in and fits, while Monday is 3 days
// in and does not.
bool MetaDataStorageSaleEntry::CoversDayOfWeek(int dayOfWeek) const {
    const int daysIn = (dayOfWeek - UtcDayOfWeek(startDate) + DaysPerWeek) % DaysPerWeek;
    return startDate + daysIn * SecondsPerDay <= endDate;
}

void MetaDataStorageSaleIap::Describe(Engine::Type<MetaDataStorageSaleIap>& type) {
    using Row = MetaDataStorageSaleIap;
    type.Base<MetaDataStorageNodeSale>()
        .With(ApplicationSheetAttribute())
        .Field("id", &Row::id, ColumnAttribute("ID"))
        .Field("iap", &Row::iap, ColumnAttribute("IAP"), SubstituteAttribute("AppId"))
        .Field("replaceIap", &Row::replaceIap, ColumnAttribute("Replace IAP"), SubstituteAttribute("AppId"))
        .Field("disabled", &Row::disabled, ColumnAttribute("Disabled"));
}

}  // namespace Halvix::Template
