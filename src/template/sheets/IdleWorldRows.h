/*
 * Declares what worlds, zones and ornaments hold. Worlds and zones both derive from one set of
 * multipliers, so code that applies them can take either through the base. Ornaments have a track
 * and a list of levels instead.
 */
#pragma once

#include "template/sheets/MetaDataStorageIdle.h"

namespace Halvix::Template {

/// What a world or a zone does to the economy.
class MetaDataStorageIdleModifier : public MetaDataStorageNodeIdle {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleModifier>& type);

    int unlockLevel = 0;
    // The multipliers start at 1, which leaves a price or a rate unchanged, so a modifier that is
    // built in code has no effect until a field is set. A new multiplier needs the same start, as
    // 0 would wipe out what it is applied to.
    double inputRateMultiplier = 1;
    double inputRateCostMultiplier = 1;
    double inputCapacity1CostMultiplier = 1;
    double inputCapacity2CostMultiplier = 1;
    double productValueMultiplier = 1;
    double productCostMultiplier = 1;
    double processingRateMultiplier = 1;
    double processingCostMultiplier = 1;
    double processingCapacity1CostMultiplier = 1;
    double processingCapacity2CostMultiplier = 1;
    double outputRateMultiplier = 1;
    double outputRateCostMultiplier = 1;
    double outputCapacity1CostMultiplier = 1;
    double outputCapacity2CostMultiplier = 1;
    double deliveryRateMultiplier = 1;
    double deliveryRateCostMultiplier = 1;
    double deliveryCapacity1CostMultiplier = 1;
    double deliveryCapacity2CostMultiplier = 1;
};

class MetaDataStorageIdleWorld : public MetaDataStorageIdleModifier {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleWorld>& type);

    std::string GetDisplayName(int, const NodeList&) const override { return world; }

    std::string world;
    std::string id;
    // Used unless the sheet gives another; the suffix starts empty.
    std::string currencyPrefix = "$";
    std::string currencySuffix;
    double initialCurrency = 0;
};

class MetaDataStorageIdleZone : public MetaDataStorageIdleModifier {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleZone>& type);

    std::string GetDisplayName(int index, const NodeList&) const override;

    double cost = 0;
};

/// A decoration of one world, whose levels multiply one track.
class MetaDataStorageIdleOrnament : public MetaDataStorageNodeIdle {
public:
    struct Upgrade {
        static void Describe(Engine::Type<Upgrade>& type);

        double cost = 0;
        // Starts at 0, not at the neutral 1 of the world and zone multipliers.
        double modifyMultiplier = 0;
    };

    static void Describe(Engine::Type<MetaDataStorageIdleOrnament>& type);

    std::string GetDisplayName(int, const NodeList&) const override;

    std::string id;
    int unlockLevel = 0;
    int world = 0;  ///< The world's index.
    // The track that the upgrades' multipliers apply to.
    IdleUpgrade modify = IdleUpgrade::InputRate;
    std::vector<Upgrade> upgradeList;
};

}  // namespace Halvix::Template
