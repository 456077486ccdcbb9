#pragma once

#include <algorithm>
#include <variant>

#include "data/save/SaveGameManager.h"
#include "idle/economy/IdleSaveKeys.h"
#include "template/sheets/IdleShopRows.h"
#include "template/sheets/IdleWorldRows.h"

namespace Halvix::Template {

/// A row that the player buys level by level, and where its level is saved.
template <class Row, class Step, std::vector<Step> Row::*Steps>
struct Booster {
    Ref<Row> row;
    Ref<SaveGameManager> store;
    std::string levelKey;

    int Level() const { return std::max(store->GetInt(levelKey), 0); }
    void SetLevel(int level) const { store->SetInt(levelKey, level); }
    int MaximumLevel() const { return static_cast<int>(((*row).*Steps).size()) - 1; }
    /// A newer sheet can be shorter than the one under which the level was bought.
    const Step& Current() const { return At((*row).*Steps, std::min(Level(), MaximumLevel())); }
};

/// The decorations of each world. Each multiplies the rate or the value of one track.
class Ornaments {
public:
    using Row = MetaDataStorageIdleOrnament;
    using Ornament = Booster<Row, Row::Upgrade, &Row::upgradeList>;

    /// Two rows with one id and world are an ArgumentError.
    Ornaments(const DataStorage& sheets, const IdleSaveKeys& keys, const Ref<SaveGameManager>& store);

    const std::vector<Ornament>& All() const { return ornaments; }
    const Ornament& Get(std::string_view id, int world) const;
    double Multiplier(IdleUpgrade track, int world) const;

private:
    const Ornament* Find(std::string_view id, int world) const;

    std::vector<Ornament> ornaments;
};

/// The boosts that hard currency buys. Each has two slots that name what it applies to, and for each slot
/// only the first item that names a target counts.
class HardCurrencyItems {
public:
    using Row = MetaDataStorageIdleHardCurrencyItem;
    using Item = Booster<Row, Row::Level, &Row::levelList>;
    using Target = std::variant<IdleUpgrade, IdleModifier, std::string_view>;

    HardCurrencyItems(const DataStorage& sheets, const Ref<SaveGameManager>& store);

    const std::vector<Ref<Row>>& Rows() const { return rows; }
    const Item& Get(const Ref<Row>& row) const;
    double Multiplier(const Target& target) const;
    int Offset(const Target& target) const;

private:
    const Item* First(int slot, const Target& target) const;

    std::vector<Ref<Row>> rows;
    std::vector<Item> items;
};

}  // namespace Halvix::Template
