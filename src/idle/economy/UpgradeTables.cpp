/*
 * Links each upgrade track to its modifiers, its multiplier columns and its rows of levels. One
 * constant table, indexed by the track's number, answers the cost and rate questions through
 * pointers to members, while value questions are answered for the product alone. UpgradeTables
 * copies the sheets into one list per track when it is built, and lookups afterwards read those
 * lists. A question a track cannot answer ends in an exception rather than a neutral number.
 */
#include "idle/economy/UpgradeTables.h"
#include "engine/format/Format.h"
#include "template/sheets/IdleTrackRows.h"

namespace Halvix::Template {

namespace {

using Modifier = MetaDataStorageIdleModifier;

/// A track's columns in the world and zone sheets.
struct TrackColumns {
    // The two pointers name a column, not a number; the row they are applied to supplies the
    // figure. A null rate marks a track without a rate column.
    IdleModifier costModifier;
    double Modifier::*cost;
    double Modifier::*rate = nullptr;
};

/// In the order of IdleUpgrade.
constexpr std::array<TrackColumns, IdleUpgradeCount> Columns = {{
    {IdleModifier::InputRateCost, &Modifier::inputRateCostMultiplier, &Modifier::inputRateMultiplier},
    {IdleModifier::InputCapacity1Cost, &Modifier::inputCapacity1CostMultiplier},
    {IdleModifier::InputCapacity2Cost, &Modifier::inputCapacity2CostMultiplier},
    {IdleModifier::ProductCost, &Modifier::productCostMultiplier},
    {IdleModifier::ProcessingRateCost, &Modifier::processingCostMultiplier,
     &Modifier::processingRateMultiplier},
    {IdleModifier::ProcessingCapacity1Cost, &Modifier::processingCapacity1CostMultiplier},
    {IdleModifier::ProcessingCapacity2Cost, &Modifier::processingCapacity2CostMultiplier},
    {IdleModifier::OutputRateCost, &Modifier::outputRateCostMultiplier, &Modifier::outputRateMultiplier},
    {IdleModifier::OutputCapacity1Cost, &Modifier::outputCapacity1CostMultiplier},
    {IdleModifier::OutputCapacity2Cost, &Modifier::outputCapacity2CostMultiplier},
    {IdleModifier::DeliveryRateCost, &Modifier::deliveryRateCostMultiplier,
     &Modifier::deliveryRateMultiplier},
    {IdleModifier::DeliveryCapacity1Cost, &Modifier::deliveryCapacity1CostMultiplier},
    {IdleModifier::DeliveryCapacity2Cost, &Modifier::deliveryCapacity2CostMultiplier},
}};

const TrackColumns* ColumnsOf(IdleUpgrade track) {
    // A negative track turns into a very large unsigned index, so the single comparison below
    // catches both ends of the range.
    const auto index = static_cast<std::size_t>(track);
    return index < Columns.size() ? &Columns[index] : nullptr;
}

// Being noreturn, this lets callers use their pointer straight after the check.
[[noreturn]] void Refuse(const std::string& kind, IdleUpgrade track) {
    throw InvalidOperationError("Cannot get the " + kind + " multiplier for: " + EnumName(track));
}

}  // namespace

IdleModifier GetCostModifier(IdleUpgrade track) {
    const TrackColumns* columns = ColumnsOf(track);
    if (!columns) throw NotImplementedError("No cost modifier for: " + EnumName(track));
    return columns->costModifier;
}

IdleModifier GetValueModifier(IdleUpgrade track) {
    if (track != IdleUpgrade::Product) throw NotImplementedError("No value modifier for: " + EnumName(track));
    return IdleModifier::ProductValue;
}

double GetModifierRateMuliplier(IdleUpgrade track, const Modifier& row) {
    const TrackColumns* columns = ColumnsOf(track);
    // The null test has to come first, as the second test reads through the pointer. InputRate
    // goes on to read inputRateMultiplier, while InputCapacity1 has no rate column and is refused.
    if (!columns || !columns->rate) Refuse("rate", track);
    return row.*columns->rate;
}

double GetModifierValueMuliplier(IdleUpgrade track, const Modifier& row) {
    if (track != IdleUpgrade::Product) Refuse("value", track);
    return row.productValueMultiplier;
}

double GetModifierCostMuliplier(IdleUpgrade track, const Modifier& row) {
    const TrackColumns* columns = ColumnsOf(track);
    if (!columns) Refuse("cost", track);
    return row.*columns->cost;
}

// A row's position in its sheet becomes its level, the first row being level 0, so reordering a
// sheet changes what saved levels mean. Rows are appended, so each track must be loaded once.
template <class Row>
void UpgradeTables::AddUpgrade(const DataStorage& sheets, IdleUpgrade track) {
    for (const Ref<Row>& row : sheets.GetDataStorage<Row>()) {
        Level& level = At(tracks, track).emplace_back();
        level.cost = row->cost;
        level.display = row->display;
        // An empty name leaves the optional unset, so readers can tell that the row gives none.
        if (!row->displayName.empty()) level.displayName = row->displayName;
        // The row type decides at compile time which of these three lines exist. A plain if would
        // not compile, because a capacity row, for instance, need not have a multiplier.
        if constexpr (std::derived_from<Row, MetaDataStorageIdleRate>) level.rate = row->multiplier;
        if constexpr (std::derived_from<Row, MetaDataStorageIdleCapacity>) level.capacity = row->amount;
        if constexpr (std::derived_from<Row, MetaDataStorageIdleProduct>) level.value = row->value;
    }
}

// Each call pairs a row type with its track by hand. The compiler does not check the pairing, so a
// new track needs its own line here as well as its entry in the column table.
UpgradeTables::UpgradeTables(const DataStorage& sheets) {
    AddUpgrade<MetaDataStorageIdleInputRate>(sheets, IdleUpgrade::InputRate);
    AddUpgrade<MetaDataStorageIdleInputCapacity1>(sheets, IdleUpgrade::InputCapacity1);
    AddUpgrade<MetaDataStorageIdleInputCapacity2>(sheets, IdleUpgrade::InputCapacity2);
    AddUpgrade<MetaDataStorageIdleProduct>(sheets, IdleUpgrade::Product);
    AddUpgrade<MetaDataStorageIdleProcessingRate>(sheets, IdleUpgrade::ProcessingRate);
    AddUpgrade<MetaDataStorageIdleProcessingCapacity1>(sheets, IdleUpgrade::ProcessingCapacity1);
    AddUpgrade<MetaDataStorageIdleProcessingCapacity2>(sheets, IdleUpgrade::ProcessingCapacity2);
    AddUpgrade<MetaDataStorageIdleOutputRate>(sheets, IdleUpgrade::OutputRate);
    AddUpgrade<MetaDataStorageIdleOutputCapacity1>(sheets, IdleUpgrade::OutputCapacity1);
    AddUpgrade<MetaDataStorageIdleOutputCapacity2>(sheets, IdleUpgrade::OutputCapacity2);
    AddUpgrade<MetaDataStorageIdleDeliveryRate>(sheets, IdleUpgrade::DeliveryRate);
    AddUpgrade<MetaDataStorageIdleDeliveryCapacity1>(sheets, IdleUpgrade::DeliveryCapacity1);
    AddUpgrade<MetaDataStorageIdleDeliveryCapacity2>(sheets, IdleUpgrade::DeliveryCapacity2);
}

const UpgradeTables::Level& UpgradeTables::GetLevel(IdleUpgrade track, int level) const {
    // Ten rows allow levels 0 to 9. An empty track has a maximum of -1, so any level asked of it
    // throws.
    if (level < 0 || level > MaximumLevel(track)) {
        throw KeyNotFoundError(Engine::Format("The sheet of {0} has no level {1}", EnumName(track), level));
    }
    // The reference points into this object's own list and must not outlive it.
    return At(At(tracks, track), level);
}

}  // namespace Halvix::Template
