/*
 * Maps the hard currency items and the currency packs to their sheets. An item is put together
 * from two sheets: its own row gives the id and two targets, and a second sheet gives its levels,
 * matched by that id. The identifier getters then decide whether a target's text is to be read as
 * plain text.
 */
#include "template/sheets/IdleShopRows.h"

#include "data/sheets/SheetAttributes.h"
#include "engine/format/Format.h"

namespace Halvix::Template {

void MetaDataStorageIdleHardCurrencyItem::Level::Describe(Engine::Type<Level>& type) {
    type.Field("cost", &Level::cost, ColumnAttribute("Cost"))
        .Field("multiplier", &Level::multiplier, ColumnAttribute("Multiplier"))
        .Field("offset", &Level::offset, ColumnAttribute("Offset"));
}

void MetaDataStorageIdleHardCurrencyItem::Describe(Engine::Type<MetaDataStorageIdleHardCurrencyItem>& type) {
    using Row = MetaDataStorageIdleHardCurrencyItem;
    // The three fields of each target name the same column, so one cell can be a track, a modifier
    // or free text. The {ID} in the level condition stands for this row's id and is quoted because
    // it is text.
    type.Base<MetaDataStorageNodeIdle>()
        .With(SheetAttribute("HC Upgrade IDs"))
        .Field("id", &Row::id, ColumnAttribute("ID"))
        .Field("type1Upgrade", &Row::type1Upgrade, ColumnAttribute("Type 1"))
        .Field("type1Modifier", &Row::type1Modifier, ColumnAttribute("Type 1"))
        .Field("type1Id", &Row::type1Id, ColumnAttribute("Type 1"))
        .Field("type2Upgrade", &Row::type2Upgrade, ColumnAttribute("Type 2"))
        .Field("type2Modifier", &Row::type2Modifier, ColumnAttribute("Type 2"))
        .Field("type2Id", &Row::type2Id, ColumnAttribute("Type 2"))
        .Field("levelList", &Row::levelList,
               SheetConditionAttribute("HC Upgrade Values", "where [>ID<] = '{ID}'"));
}

std::optional<std::string> MetaDataStorageIdleHardCurrencyItem::GetType1Identifier() const {
    // The test is whether an optional holds a value, not what the value is, so InputRate counts as
    // a track although it is the first enumerator, with the value 0.
    return type1Upgrade || type1Modifier ? std::nullopt : std::optional(type1Id);
}

std::optional<std::string> MetaDataStorageIdleHardCurrencyItem::GetType2Identifier() const {
    // Follows the same rule for the second target, independently of the first: one item can have a
    // track as one and an identifier as the other.
    return type2Upgrade || type2Modifier ? std::nullopt : std::optional(type2Id);
}

std::string MetaDataStorageIdleHardCurrencyItem::GetDisplayName(int index, const NodeList&) const {
    return Engine::Format("Level {0}", index);
}

void MetaDataStorageIdleIap::Describe(Engine::Type<MetaDataStorageIdleIap>& type) {
    using Row = MetaDataStorageIdleIap;
    type.Base<MetaDataStorageNodeIdle>()
        .With(SheetAttribute("IAPs"))
        .Field("id", &Row::id, ColumnAttribute("ID"))
        .Field("value", &Row::value, ColumnAttribute("Value"))
        .Field("banner", &Row::banner, ColumnAttribute("Banner"))
        .Field("bannerColour1", &Row::bannerColour1, ColumnAttribute("Banner Colour 1"))
        .Field("bannerColour2", &Row::bannerColour2, ColumnAttribute("Banner Colour 2"));
}

}  // namespace Halvix::Template
