/*
 * Carries saved values from old key names to current ones, deleting each old key once its value is
 * written. The work runs in two passes over the same store: first from the legacy key set to the
 * current one, then from per-world balance names to the current balance keys. The row counts of
 * the sheets decide which worlds, zones and ornaments are tried. Both passes rest on Move, which
 * skips absent keys, so a repeated run finds nothing left to do.
 */
#include "idle/economy/SaveMigration.h"
#include <cmath>
#include "engine/format/CurrentCulture.h"
#include "engine/format/NumberParse.h"
#include "idle/economy/UpgradeTables.h"

namespace Halvix::Template {

namespace {

enum class Kind { Integer, Boolean, Double };

/// Older versions wrote their balances in the player's culture.
double ParseBalance(const std::string& text) {
    // Text that does not parse becomes 0, as do infinity and NaN, which would otherwise stay in
    // the balance through later additions and subtractions.
    const double value = Engine::ParseDouble(text, Engine::CurrentCulture()).value_or(0);
    return std::isfinite(value) ? value : 0;
}

void Move(SaveGameManager& store, Kind kind, const std::string& from, const std::string& to) {
    // Equal names must stop here, since the delete below would remove the value just written. An
    // absent source must stop too, or a default would overwrite what the new key holds.
    if (from == to || !store.HasKey(from)) return;
    switch (kind) {
        case Kind::Integer: store.SetInt(to, store.GetInt(from)); break;
        case Kind::Boolean: store.SetBoolean(to, store.GetBoolean(from)); break;
        case Kind::Double: store.SetDouble(to, ParseBalance(store.GetString(from, "0"))); break;
    }
    store.DeleteKey(from);
}

}  // namespace

void PatchPreferences(SaveGameManager& store, const DataStorage& sheets, const IdleSaveKeys& keys,
                      PatchMode mode) {
    const IdleSaveKeys legacy = keys.Legacy();
    const auto worldCount = std::ssize(sheets.GetDataStorage<MetaDataStorageIdleWorld>());
    const auto zoneCount = std::ssize(sheets.GetDataStorage<MetaDataStorageIdleZone>());

    Move(store, Kind::Double, legacy.GetCurrencyKey(0), keys.GetCurrencyKey(0));
    Move(store, Kind::Double, legacy.GetDeferredCurrencyKey(0), keys.GetDeferredCurrencyKey(0));
    Move(store, Kind::Double, legacy.GetBankCurrencyKey(0), keys.GetBankCurrencyKey(0));
    for (int zone = 0; zone < zoneCount; ++zone) {
        Move(store, Kind::Boolean, legacy.GetZoneUnlockedKey(0, zone), keys.GetZoneUnlockedKey(0, zone));
    }
    for (const auto& row : sheets.GetDataStorage<MetaDataStorageIdleOrnament>()) {
        Move(store, Kind::Integer, legacy.GetOrnamentLevelKey(row->id, 0),
             keys.GetOrnamentLevelKey(row->id, 0));
    }

    for (int index = 0; index < IdleUpgradeCount; ++index) {
        const auto moveLevel = [&, track = static_cast<IdleUpgrade>(index)](int world, int zone) {
            Move(store, Kind::Integer, legacy.GetUpgradeLevelKey(track, world, zone),
                 keys.GetUpgradeLevelKey(track, world, zone));
        };
        // The first level is moved in all modes, so the loops below start at 1. With three worlds,
        // World mode moves (0,0), (1,0) and (2,0); with three zones, Zone mode moves (0,0), (0,1)
        // and (0,2).
        moveLevel(0, 0);
        if (mode == PatchMode::World) {
            for (int world = 1; world < worldCount; ++world) moveLevel(world, 0);
        } else if (mode == PatchMode::Zone) {
            for (int zone = 1; zone < zoneCount; ++zone) moveLevel(0, zone);
        }
    }

    for (int world = 0; world < worldCount; ++world) {
        Move(store, Kind::Double, keys.GetWorldKey("Currency", world), keys.GetCurrencyKey(world));
        Move(store, Kind::Double, keys.GetWorldKey("DeferredCurrency", world),
             keys.GetDeferredCurrencyKey(world));
        Move(store, Kind::Double, keys.GetWorldKey("BankCurrency", world), keys.GetBankCurrencyKey(world));
    }
    store.Save();
}

}  // namespace Halvix::Template
