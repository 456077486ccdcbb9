/*
 * Builds the ornament and hard-currency tables from the sheets, and works out the boosts that they
 * give. Each constructor pairs a row with the save store and its level key, so a level is read
 * from the store at each query and an upgrade counts at once. Ornament multipliers combine every
 * match in a world, while hard-currency boosts take at most one item for each slot. With no match,
 * a multiplier is 1 and an offset is 0.
 */
#include "idle/economy/BoosterTables.h"
#include "engine/format/Format.h"

namespace Halvix::Template {

namespace {

// A slot without a track or modifier gives an empty optional, which equals no wanted value and so
// cannot match.
bool Names(const HardCurrencyItems::Row& row, int slot, const HardCurrencyItems::Target& target) {
    const std::optional<IdleUpgrade> track = slot == 1 ? row.GetType1Upgrade() : row.GetType2Upgrade();
    const std::optional<IdleModifier> modifier = slot == 1 ? row.GetType1Modifier() : row.GetType2Modifier();
    if (const auto* wanted = std::get_if<IdleUpgrade>(&target)) return track == *wanted;
    if (const auto* wanted = std::get_if<IdleModifier>(&target)) return modifier == *wanted;
    return (slot == 1 ? row.GetType1Identifier() : row.GetType2Identifier()) ==
           std::get<std::string_view>(target);
}

}  // namespace

Ornaments::Ornaments(const DataStorage& sheets, const IdleSaveKeys& keys, const Ref<SaveGameManager>& store) {
    for (const Ref<Row>& row : sheets.GetDataStorage<Row>()) {
        // Two ornaments with one id and world would get the same level key, and so share one
        // level.
        if (Find(row->id, row->world)) {
            throw ArgumentError(
                Engine::Format("World {0} has two ornaments called {1}", row->world, row->id));
        }
        ornaments.push_back({row, store, keys.GetOrnamentLevelKey(row->id, row->world)});
    }
}

const Ornaments::Ornament* Ornaments::Find(std::string_view id, int world) const {
    for (const Ornament& ornament : ornaments) {
        if (ornament.row->world == world && ornament.row->id == id) return &ornament;
    }
    return nullptr;
}

const Ornaments::Ornament& Ornaments::Get(std::string_view id, int world) const {
    const Ornament* ornament = Find(id, world);
    if (!ornament) throw KeyNotFoundError(Engine::Format("World {0} has no ornament called {1}", world, id));
    return *ornament;
}

// Matches multiply rather than add: 1.5 and 2 give 3. An ornament at level 0 takes part too, with
// the multiplier of its first step.
double Ornaments::Multiplier(IdleUpgrade track, int world) const {
    double multiplier = 1;
    for (const Ornament& ornament : ornaments) {
        if (ornament.row->modify == track && ornament.row->world == world)
            multiplier *= ornament.Current().modifyMultiplier;
    }
    return multiplier;
}

HardCurrencyItems::HardCurrencyItems(const DataStorage& sheets, const Ref<SaveGameManager>& store)
    : rows(sheets.GetDataStorage<Row>()) {
    for (const Ref<Row>& row : rows)
        items.push_back({row, store, IdleSaveKeys::GetHardCurrencyItemLevelKey(row->id)});
}

// The search compares row handles, not ids, so pass a handle that came from Rows().
const HardCurrencyItems::Item& HardCurrencyItems::Get(const Ref<Row>& row) const {
    const auto found = std::ranges::find(items, row, &Item::row);
    if (found == items.end()) throw KeyNotFoundError("There is no hard-currency item called " + row->id);
    return *found;
}

// Sheet order decides which item wins, so moving rows can change a boost.
const HardCurrencyItems::Item* HardCurrencyItems::First(int slot, const Target& target) const {
    for (const Item& item : items) {
        if (Names(*item.row, slot, target)) return &item;
    }
    return nullptr;
}

double HardCurrencyItems::Multiplier(const Target& target) const {
    double multiplier = 1;
    // An item that comes first in both slots counts twice: a multiplier of 2 then gives 4.
    for (const int slot : {1, 2}) {
        if (const Item* item = First(slot, target)) multiplier *= item->Current().multiplier;
    }
    return multiplier;
}

// Slots add up here: 3 from the first and 2 from the second give 5.
int HardCurrencyItems::Offset(const Target& target) const {
    int offset = 0;
    for (const int slot : {1, 2}) {
        if (const Item* item = First(slot, target)) offset += item->Current().offset;
    }
    return offset;
}

}  // namespace Halvix::Template
