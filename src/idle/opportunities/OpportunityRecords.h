#pragma once

#include <functional>
#include <unordered_map>

#include "template/sheets/IdleOpportunityRows.h"

namespace Halvix {
class SaveGameManager;
}

namespace Halvix::Template {

/// What is saved about the opportunities: when each was offered and accepted, in epoch seconds, and which
/// multiplier is the current one. No lockout or run waits for a time that a clock which ran fast left ahead.
class OpportunityRecords {
public:
    using Row = MetaDataStorageIdleOpportunity;

    OpportunityRecords() = default;
    /// The clock gives epoch seconds.
    OpportunityRecords(Ref<SaveGameManager> store, std::function<double()> clock)
        : store(std::move(store)), clock(std::move(clock)) {}

    const std::string& Placement(const Row& row) const { return NamesOf(row).placement; }

    std::optional<int> GetOfferedTime(const Row& row) const;
    void SetOfferedTime(const Row& row, int time);

    bool GetAccepted(const Row& row) const;
    /// When the run starts, or 0. Only a run that waits for others to end starts later than now.
    int GetAcceptedTime(const Row& row) const;
    /// How far ahead the row's run may start: as long as the runs before it in a chain last together.
    void SetStartLead(const Row& row, int seconds);
    std::int64_t GetEndTime(const Row& row) const {
        return std::int64_t{GetAcceptedTime(row)} + row.duration;
    }
    void SetAcceptedTime(const Row& row, int time);
    void ClearAccepted(const Row& row);

    /// Negative for none.
    int MultiplierId() const;
    void SetMultiplierId(int id);

private:
    struct Names {
        std::string placement;
        std::string offeredKey;
        std::string acceptedKey;
        int startLead = 0;
    };

    /// Built once, since every row is asked about on every frame.
    const Names& NamesOf(const Row& row) const;

    Ref<SaveGameManager> store;
    std::function<double()> clock;
    mutable std::unordered_map<const Row*, Names> names;
};

}  // namespace Halvix::Template
