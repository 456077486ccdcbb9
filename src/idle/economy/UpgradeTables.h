#pragma once

#include <array>
#include <optional>
#include "template/sheets/IdleWorldRows.h"

namespace Halvix::Template {

inline constexpr int IdleUpgradeCount = static_cast<int>(IdleUpgrade::DeliveryCapacity2) + 1;

/// Which modifier changes a track's cost, or its value. Only the product has a value.
IdleModifier GetCostModifier(IdleUpgrade track);
IdleModifier GetValueModifier(IdleUpgrade track);

/// What a world or a zone does to a track. Asking for something that the track lacks is an
/// InvalidOperationError.
double GetModifierRateMuliplier(IdleUpgrade track, const MetaDataStorageIdleModifier& row);
double GetModifierValueMuliplier(IdleUpgrade track, const MetaDataStorageIdleModifier& row);
double GetModifierCostMuliplier(IdleUpgrade track, const MetaDataStorageIdleModifier& row);

/// The sheets of the thirteen upgrade tracks, by track and level.
class UpgradeTables {
public:
    struct Level {
        double cost = 0;  ///< Of the next level.
        double display = 0;
        std::optional<std::string> displayName;
        std::optional<double> rate;
        std::optional<int> capacity;
        std::optional<double> value;
    };

    explicit UpgradeTables(const DataStorage& sheets);

    int MaximumLevel(IdleUpgrade track) const { return static_cast<int>(At(tracks, track).size()) - 1; }
    /// A level that has no row is a KeyNotFoundError.
    const Level& GetLevel(IdleUpgrade track, int level) const;

private:
    template <class Row>
    void AddUpgrade(const DataStorage& sheets, IdleUpgrade track);

    std::array<std::vector<Level>, IdleUpgradeCount> tracks;
};

}  // namespace Halvix::Template
