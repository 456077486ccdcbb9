/*
 * Builds the text keys under which world and zone state is saved. A key starts with a shared
 * prefix and an id, then takes a world part and, where needed, a zone part, with the scheme
 * deciding whether index 0 is written. Two lookups keep their finished strings in maps and hand
 * out references to them.
 */
#include "idle/economy/IdleSaveKeys.h"
#include "engine/format/Format.h"

namespace Halvix::Template {

using Engine::Format;

std::string IdleSaveKeys::GetKeySuffix(int world) const {
    if (worldIds) return At(*worldIds, world);
    // World 0 gives nothing under Legacy and "_0" under Current, while world 3 gives "_3" under
    // both.
    return scheme == Scheme::Legacy && world == 0 ? "" : Format("_{0}", world);
}

std::string IdleSaveKeys::GetWorldKey(std::string_view id, int world) const {
    return Format("{0}_{1}{2}", Prefix, id, GetKeySuffix(world));
}

std::string IdleSaveKeys::GetWorldZoneKey(std::string_view id, int world, int zone) const {
    const std::string worldKey = GetWorldKey(id, world);
    return scheme == Scheme::Legacy && zone == 0 ? worldKey : Format("{0}_{1}", worldKey, zone);
}

std::string IdleSaveKeys::GetWorldActivatedKey(int world) {
    return Format("{0}_WorldActivated_{1}", Prefix, world);
}

std::string IdleSaveKeys::GetHardCurrencyItemLevelKey(std::string_view id) {
    return Format("{0}_HardCurrencyItemLevel_{1}", Prefix, id);
}

const std::string& IdleSaveKeys::GetUpgradeLevelKey(IdleUpgrade track, int world, int zone) const {
    // The index operator inserts an empty string on the first request, and a finished key is never
    // empty because it starts with Prefix. Map nodes stay put, so references handed out earlier
    // survive later insertions.
    std::string& key = upgradeLevelKeys[{track, world, zone}];
    if (key.empty()) key = GetWorldZoneKey(EnumName(track), world, zone);
    return key;
}

// The keys of the two zone flags carry the prefix twice, and saved games have them that way.

const std::string& IdleSaveKeys::GetZoneUnlockedKey(int world, int zone) const {
    std::string& key = zoneUnlockedKeys[{world, zone}];
    // The zone lands before the world: zone 2 of world 1 ends in "ZoneUnlocked_2_1" when worlds go
    // by index.
    if (key.empty()) key = GetWorldKey(Format("{0}_ZoneUnlocked_{1}", Prefix, zone), world);
    return key;
}

std::string IdleSaveKeys::GetZoneActivatedKey(int world, int zone) const {
    return GetWorldKey(Format("{0}_ZoneActivated_{1}", Prefix, zone), world);
}

}  // namespace Halvix::Template
