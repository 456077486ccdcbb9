/*
 * Keeps the times of offers and acceptances in the save, under keys built from each row's
 * placement, and corrects times that lie too far ahead of the clock. Each accessor goes through
 * NamesOf, which caches the keys; rows with the same placement would share their records.
 */
#include "idle/opportunities/OpportunityRecords.h"
#include "data/save/SaveGameManager.h"

namespace Halvix::Template {

namespace {

constexpr std::string_view MultiplierIdKey = "IdleGameOpportunityManager_MultiplierID";

}  // namespace

// The cache is keyed by the row's address, so a row must stay at its place while these records are
// in use. References to entries survive later insertions.
const OpportunityRecords::Names& OpportunityRecords::NamesOf(const Row& row) const {
    const auto [entry, added] = names.try_emplace(&row);
    if (added) {
        const std::string placement = row.Placement();
        entry->second = {placement, "IdleGameOpportunityManager_Offered_" + placement,
                         "IdleGameOpportunityManager_Accepted_" + placement};
    }
    return entry->second;
}

std::optional<int> OpportunityRecords::GetOfferedTime(const Row& row) const {
    // A row that a fast clock marks as offered in days to come counts as never offered, as on a new save.
    const std::optional<int> offered = store->GetNullableInt(NamesOf(row).offeredKey);
    if (offered && SaveGameManager::MomentAhead(*offered, clock())) return std::nullopt;
    return offered;
}

void OpportunityRecords::SetOfferedTime(const Row& row, int time) {
    store->SetInt(NamesOf(row).offeredKey, time);
}

// The key's presence is the mark, whatever its value, which is why ClearAccepted deletes it.
bool OpportunityRecords::GetAccepted(const Row& row) const {
    return store->HasKey(NamesOf(row).acceptedKey);
}

int OpportunityRecords::GetAcceptedTime(const Row& row) const {
    const Names& entry = NamesOf(row);
    const double now = clock();
    // The latest start allowed is now plus the lead: at 5000 with a lead of 1200, that is 6200.
    const int start = store->GetIntMoment(entry.acceptedKey, 0, now + entry.startLead, now);
    // The mended start is kept, so that a restart does not begin the run again.
    if (start != store->GetInt(entry.acceptedKey)) store->SetInt(entry.acceptedKey, start);
    return start;
}

void OpportunityRecords::SetStartLead(const Row& row, int seconds) {
    // Called for its side effect: it creates the entry, without which at() would throw.
    NamesOf(row);
    names.at(&row).startLead = seconds;
}

void OpportunityRecords::SetAcceptedTime(const Row& row, int time) {
    store->SetInt(NamesOf(row).acceptedKey, time);
}

void OpportunityRecords::ClearAccepted(const Row& row) {
    store->DeleteKey(NamesOf(row).acceptedKey);
}

int OpportunityRecords::MultiplierId() const {
    // The default is -1, as 0 can be a real id.
    return store->GetInt(MultiplierIdKey, -1);
}

void OpportunityRecords::SetMultiplierId(int id) {
    store->SetInt(MultiplierIdKey, id);
}

}  // namespace Halvix::Template
