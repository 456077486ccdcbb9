/*
 * Maps worlds, zones and ornaments to their sheets. Worlds and zones share one long set of economy
 * multipliers, described once on their base, so a column added there is expected in both sheets.
 * Ornaments stand apart: each names one track to modify and collects its levels from a second
 * sheet. The display names turn indexes into text, and they do not all count from the same number.
 */
#include "template/sheets/IdleWorldRows.h"

#include "data/sheets/SheetAttributes.h"
#include "engine/format/Format.h"

namespace Halvix::Template {

void MetaDataStorageIdleModifier::Describe(Engine::Type<MetaDataStorageIdleModifier>& type) {
    using Row = MetaDataStorageIdleModifier;
    // The column titles are not always the field names with spaces: the processing rate is read
    // from "Processing Speed", and its capacity costs from "Processing Cap 1 Cost" and "Processing
    // Cap 2 Cost". Take the title from the sheet when changing a line here. Rates have a
    // multiplier for the rate and one for its cost, while capacities have one for the cost only.
    type.Base<MetaDataStorageNodeIdle>()
        .Field("unlockLevel", &Row::unlockLevel, ColumnAttribute("Unlock Level"))
        .Field("inputRateMultiplier", &Row::inputRateMultiplier, ColumnAttribute("Input Rate"))
        .Field("inputRateCostMultiplier", &Row::inputRateCostMultiplier, ColumnAttribute("Input Rate Cost"))
        .Field("inputCapacity1CostMultiplier", &Row::inputCapacity1CostMultiplier,
               ColumnAttribute("Input Capacity 1 Cost"))
        .Field("inputCapacity2CostMultiplier", &Row::inputCapacity2CostMultiplier,
               ColumnAttribute("Input Capacity 2 Cost"))
        .Field("productValueMultiplier", &Row::productValueMultiplier, ColumnAttribute("Product Value"))
        .Field("productCostMultiplier", &Row::productCostMultiplier, ColumnAttribute("Product Cost"))
        .Field("processingRateMultiplier", &Row::processingRateMultiplier,
               ColumnAttribute("Processing Speed"))
        .Field("processingCostMultiplier", &Row::processingCostMultiplier, ColumnAttribute("Processing Cost"))
        .Field("processingCapacity1CostMultiplier", &Row::processingCapacity1CostMultiplier,
               ColumnAttribute("Processing Cap 1 Cost"))
        .Field("processingCapacity2CostMultiplier", &Row::processingCapacity2CostMultiplier,
               ColumnAttribute("Processing Cap 2 Cost"))
        .Field("outputRateMultiplier", &Row::outputRateMultiplier, ColumnAttribute("Output Rate"))
        .Field("outputRateCostMultiplier", &Row::outputRateCostMultiplier,
               ColumnAttribute("Output Rate Cost"))
        .Field("outputCapacity1CostMultiplier", &Row::outputCapacity1CostMultiplier,
               ColumnAttribute("Output Capacity 1 Cost"))
        .Field("outputCapacity2CostMultiplier", &Row::outputCapacity2CostMultiplier,
               ColumnAttribute("Output Capacity 2 Cost"))
        .Field("deliveryRateMultiplier", &Row::deliveryRateMultiplier, ColumnAttribute("Delivery Rate"))
        .Field("deliveryRateCostMultiplier", &Row::deliveryRateCostMultiplier,
               ColumnAttribute("Delivery Rate Cost"))
        .Field("deliveryCapacity1CostMultiplier", &Row::deliveryCapacity1CostMultiplier,
               ColumnAttribute("Delivery Capacity 1 Cost"))
        .Field("deliveryCapacity2CostMultiplier", &Row::deliveryCapacity2CostMultiplier,
               ColumnAttribute("Delivery Capacity 2 Cost"));
}

void MetaDataStorageIdleWorld::Describe(Engine::Type<MetaDataStorageIdleWorld>& type) {
    using Row = MetaDataStorageIdleWorld;
    // The id column may be left out, but the globals have a setting, useWorldId, that ends save
    // keys in this id instead of the index, so a game that turns it on needs an id for each world.
    // The currency prefix and suffix are marked to keep their case, because they are texts in
    // which the case carries meaning.
    type.Base<MetaDataStorageIdleModifier>()
        .With(SheetAttribute("Worlds"))
        .Field("world", &Row::world, ColumnAttribute("World"))
        .Field("id", &Row::id, ColumnAttribute("ID"), OptionalColumnAttribute())
        .Field("currencyPrefix", &Row::currencyPrefix, ColumnAttribute("Currency Prefix"),
               PreserveCaseAttribute())
        .Field("currencySuffix", &Row::currencySuffix, ColumnAttribute("Currency Suffix"),
               OptionalColumnAttribute(), PreserveCaseAttribute())
        .Field("initialCurrency", &Row::initialCurrency, ColumnAttribute("Initial Currency"));
}

void MetaDataStorageIdleZone::Describe(Engine::Type<MetaDataStorageIdleZone>& type) {
    // A zone adds only its price to the shared multipliers; it has no id or name column, so its
    // position in the sheet is what identifies it.
    type.Base<MetaDataStorageIdleModifier>()
        .With(SheetAttribute("Zones"))
        .Field("cost", &MetaDataStorageIdleZone::cost, ColumnAttribute("Cost"));
}

std::string MetaDataStorageIdleZone::GetDisplayName(int index, const NodeList&) const {
    // The index is shown as it is, so index 0 gives "Zone 0".
    return Engine::Format("Zone {0}", index);
}

void MetaDataStorageIdleOrnament::Upgrade::Describe(Engine::Type<Upgrade>& type) {
    // One row of the "Ornament Upgrades" sheet. The columns that link it to its ornament appear
    // only in the condition of the upgrade list and are not stored here.
    type.Field("cost", &Upgrade::cost, ColumnAttribute("Cost"))
        .Field("modifyMultiplier", &Upgrade::modifyMultiplier, ColumnAttribute("Modify Multiplier"));
}

void MetaDataStorageIdleOrnament::Describe(Engine::Type<MetaDataStorageIdleOrnament>& type) {
    using Row = MetaDataStorageIdleOrnament;
    // The levels are matched by both id and world, so the same ornament id can be used on two
    // worlds with different upgrades. With the id "tree" and world 2, the condition asks for rows
    // whose upgrade id is 'tree' and whose upgrade world is 2. The id is quoted as text and the
    // world is left bare as a number; both sheets must count worlds in the same way.
    type.Base<MetaDataStorageNodeIdle>()
        .With(SheetAttribute("Ornaments"))
        .Field("id", &Row::id, ColumnAttribute("ID"))
        .Field("unlockLevel", &Row::unlockLevel, ColumnAttribute("Unlock Level"))
        .Field("world", &Row::world, ColumnAttribute("World"))
        .Field("modify", &Row::modify, ColumnAttribute("Modify"))
        .Field("upgradeList", &Row::upgradeList,
               SheetConditionAttribute("Ornament Upgrades",
                                       "where [>Upgrade ID<] = '{ID}' and [>Upgrade World<] = {World}"));
}

std::string MetaDataStorageIdleOrnament::GetDisplayName(int, const NodeList&) const {
    // World is an index from zero, and people count from one: the id "tree" with world 0 gives
    // "tree on world 1".
    return Engine::Format("{0} on world {1}", id, world + 1);
}

}  // namespace Halvix::Template
