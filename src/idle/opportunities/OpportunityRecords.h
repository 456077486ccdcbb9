#pragma once

#include <unordered_map>

#include "template/sheets/IdleOpportunityRows.h"

namespace Halvix {
class SaveGameManager;
}

namespace Halvix::Template {

/// What is saved about the opportunities: when each was offered and accepted, in epoch seconds, and which
/// multiplier is the current one.
class OpportunityRecords {
public:
    using Row = MetaDataStorageIdleOpportunity;

    OpportunityRecords() = default;
    explicit OpportunityRecords(Ref<SaveGameManager> store) : store(std::move(store)) {}

    const std::string& Placement(const Row& row) const { return NamesOf(row).placement; }

    std::optional<int> GetOfferedTime(const Row& row) const;
    void SetOfferedTime(const Row& row, int time);

    bool GetAccepted(const Row& row) const;
    /// When the run starts, or 0.
    int GetAcceptedTime(const Row& row) const;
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
    };

    /// Built once, since every row is asked about on every frame.
    const Names& NamesOf(const Row& row) const;

    Ref<SaveGameManager> store;
    mutable std::unordered_map<const Row*, Names> names;
};

}  // namespace Halvix::Template
