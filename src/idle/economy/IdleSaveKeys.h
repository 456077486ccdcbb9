#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/Vocabulary.h"
#include "template/sheets/IdleUpgrade.h"

namespace Halvix::Template {

/// The names under which the idle game saves what belongs to a world or a zone. Saved games depend on their
/// exact form.
class IdleSaveKeys {
public:
    /// Older versions left the index out for world 0 and for zone 0.
    enum class Scheme { Current, Legacy };

    static constexpr std::string_view Prefix = "IdleGameManager";

    IdleSaveKeys() = default;
    /// With `worldIds`, a world is named by its id in place of its index.
    IdleSaveKeys(Scheme scheme, std::optional<std::vector<std::string>> worldIds)
        : scheme(scheme), worldIds(std::move(worldIds)) {}

    IdleSaveKeys Legacy() const { return {Scheme::Legacy, worldIds}; }

    std::string GetKeySuffix(int world) const;
    std::string GetWorldKey(std::string_view id, int world) const;
    std::string GetWorldZoneKey(std::string_view id, int world, int zone) const;

    std::string GetCurrencyKey(int world) const { return GetWorldKey("SoftCurrency", world); }
    std::string GetDeferredCurrencyKey(int world) const { return GetWorldKey("DeferredSoftCurrency", world); }
    std::string GetBankCurrencyKey(int world) const { return GetWorldKey("BankSoftCurrency", world); }
    std::string GetOrnamentLevelKey(std::string_view id, int world) const { return GetWorldKey(id, world); }
    std::string GetZoneActivatedKey(int world, int zone) const;
    static std::string GetWorldActivatedKey(int world);
    static std::string GetHardCurrencyItemLevelKey(std::string_view id);

    /// These two are read on every frame, so each key is built only once.
    const std::string& GetUpgradeLevelKey(IdleUpgrade track, int world, int zone) const;
    const std::string& GetZoneUnlockedKey(int world, int zone) const;

private:
    Scheme scheme = Scheme::Current;
    std::optional<std::vector<std::string>> worldIds;
    mutable std::map<std::tuple<IdleUpgrade, int, int>, std::string> upgradeLevelKeys;
    mutable std::map<std::pair<int, int>, std::string> zoneUnlockedKeys;
};

}  // namespace Halvix::Template
