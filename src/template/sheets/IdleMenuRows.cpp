/*
 * Binds the menu rows to the sheets and columns that they are read from. The three button classes
 * add no fields: they inherit the `Type` column and differ in the sheet they name. A tab comes
 * from its own sheet and gathers its items from a second one.
 */
#include "template/sheets/IdleMenuRows.h"

#include "data/localisation/LocalisationHelper.h"
#include "data/sheets/SheetAttributes.h"

namespace Halvix::Template {

void MetaDataStorageIdleButton::Describe(Engine::Type<MetaDataStorageIdleButton>& type) {
    type.Base<MetaDataStorageNodeIdle>().Field("type", &MetaDataStorageIdleButton::type,
                                               ColumnAttribute("Type"));
}

// The name depends on the type alone, so the position and the node list are ignored.
std::string MetaDataStorageIdleButton::GetDisplayName(int, const NodeList&) const {
    return EnumName(type);
}

void MetaDataStorageIdleBottomButton::Describe(Engine::Type<MetaDataStorageIdleBottomButton>& type) {
    type.Base<MetaDataStorageIdleButton>().With(SheetAttribute("Bottom Menu"));
}

void MetaDataStorageIdleSideButton1::Describe(Engine::Type<MetaDataStorageIdleSideButton1>& type) {
    type.Base<MetaDataStorageIdleButton>().With(SheetAttribute("Side Menu 1"));
}

void MetaDataStorageIdleSideButton2::Describe(Engine::Type<MetaDataStorageIdleSideButton2>& type) {
    type.Base<MetaDataStorageIdleButton>().With(SheetAttribute("Side Menu 2"));
}

void MetaDataStorageIdleTab::Item::Describe(Engine::Type<Item>& type) {
    type.Field("upgrade", &Item::upgrade, ColumnAttribute("Upgrade"))
        .Field("id", &Item::id, ColumnAttribute("ID"));
}

void MetaDataStorageIdleTab::Describe(Engine::Type<MetaDataStorageIdleTab>& type) {
    using Row = MetaDataStorageIdleTab;
    // `itemList` has no column. It takes the rows of `Tab Items` whose `Tab ID` equals this row's
    // `ID`.
    type.Base<MetaDataStorageNodeIdle>()
        .With(SheetAttribute("Tabs"))
        .Field("id", &Row::id, ColumnAttribute("ID"))
        .Field("type", &Row::type, ColumnAttribute("Type"))
        .Field("itemList", &Row::itemList, SheetConditionAttribute("Tab Items", "where [>Tab ID<] = '{ID}'"));
}

// The tab `main` asks for `tab_main` in the `idle` group, so renaming an ID also changes its text
// key.
std::string MetaDataStorageIdleTab::NameKey() const {
    return LocalisationHelper::FormatLocalisationKey("idle", "tab_" + id);
}

}  // namespace Halvix::Template
