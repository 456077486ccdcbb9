/*
 * Turns the sale sheets into a set of running sales. The constructor keeps the enabled products,
 * the entries that offer them, and bundles of overlapping entries with one code. Update collects
 * the entries active at a given time, narrows them to one code and repeat, and passes them to
 * Adopt, which replaces the active map only if something changed. EndTime reads that map and the
 * bundles, so its answer is as fresh as the last Update or EndAll.
 */
#include "template/managers/SaleCalendar.h"

#include <algorithm>

#include "template/sheets/MetaDataStorageSale.h"

namespace Halvix::Template {

const std::string& SaleBundle::Code() const {
    // There is always a first entry, since the constructor adds one and nothing removes any.
    return (*entrySet.begin())->code;
}

bool SaleBundle::Matches(const Entry& entry) const {
    // Both ends are inclusive: dates 10 to 20 and 20 to 30 overlap.
    return entry->code == Code() && entry->StartDate() <= endDate && startDate <= entry->EndDate();
}

void SaleBundle::Add(const Entry& entry) {
    entrySet.insert(entry);
    // The starting limits are the extremes of double, so the first entry sets both ends. On equal
    // dates the earlier added entry stays.
    if (entry->StartDate() < startDate) {
        startDate = entry->StartDate();
        firstEntry = entry;
    }
    if (entry->EndDate() > endDate) {
        endDate = entry->EndDate();
        lastEntry = entry;
    }
}

SaleCalendar::SaleCalendar(Ref<MetaDataStorageSale> saleMetaData) : metaData(std::move(saleMetaData)) {
    for (const auto& product : metaData->GetDataStorage<MetaDataStorageSaleIap>()) {
        if (!product->disabled) saleIapMap.Add(product->id, product);
    }
    for (const Entry& entry : metaData->GetDataStorage<MetaDataStorageSaleEntry>()) {
        if (saleIapMap.contains(entry->iapId)) saleEntrySet.push_back(entry);
    }

    // Sorted by start so that a chain ends up in one bundle. With 1 to 3, 5 to 7 and 2 to 6 in
    // sheet order, the first two would open separate bundles; sorted, 2 to 6 extends the first to
    // 6 and 5 to 7 then joins it. A copy is sorted because Update relies on the sheet order.
    std::vector<Entry> byStart = saleEntrySet;
    std::ranges::stable_sort(byStart, {}, [](const Entry& entry) { return entry->StartDate(); });
    for (const Entry& entry : byStart) {
        const auto bundle =
            std::ranges::find_if(saleBundleSet, [&](const SaleBundle& each) { return each.Matches(entry); });
        if (bundle == saleBundleSet.end()) {
            saleBundleSet.emplace_back(entry);
        } else {
            bundle->Add(entry);
        }
    }
}

bool SaleCalendar::Update(double now) {
    activeSaleSet.clear();
    Entry best;
    for (const Entry& entry : saleEntrySet) {
        if (!entry->Active(now)) continue;
        activeSaleSet.push_back(entry);
        // Strictly greater, so among equal repeats the entry that comes first in the sheet decides
        // the code.
        if (!best || entry->repeat > best->repeat) best = entry;
    }
    // best is null only when nothing is active, and then the predicate never runs.
    std::erase_if(activeSaleSet, [&](const Entry& entry) {
        return entry->code != best->code || entry->repeat != best->repeat;
    });
    return Adopt();
}

bool SaleCalendar::EndAll() {
    activeSaleSet.clear();
    return Adopt();
}

bool SaleCalendar::Adopt() {
    const auto same = [](const Entry& entry, const auto& active) { return entry == active.second; };
    // Compares length, order and entries, so the map is left untouched when the same sales go on.
    if (std::equal(activeSaleSet.begin(), activeSaleSet.end(), activeSaleMap.begin(), activeSaleMap.end(),
                   same)) {
        return false;
    }
    activeSaleMap.clear();
    for (const Entry& entry : activeSaleSet) activeSaleMap.Add(entry->iapId, entry);
    return true;
}

std::optional<double> SaleCalendar::EndTime(double now) const {
    if (activeSaleMap.empty()) return std::nullopt;
    for (const SaleBundle& bundle : saleBundleSet) {
        // The end is that of the whole bundle: while an entry from 1 to 3 runs and its bundle goes
        // on to 6, the player is given the later end.
        if (bundle.Contains(activeSaleMap.begin()->second)) return bundle.LastEntry()->RelativeEndDate(now);
    }
    return std::nullopt;
}

}  // namespace Halvix::Template
