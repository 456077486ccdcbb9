/*
 * Describes the columns that upgrade levels share and those that each kind of track adds, and
 * derives a track's sheet name from its enumerator. The rate and capacity kinds name no sheet
 * here, because several tracks use each of them.
 */
#include "template/sheets/IdleTrackRows.h"

#include "engine/format/Format.h"

namespace Halvix::Template {

std::string TrackSheetName(IdleUpgrade track) {
    std::string name;
    // A space goes before each character that is not a lowercase letter, except the first.
    // InputCapacity1 becomes "Input Capacity 1"; a two-digit number would be split too, so 10
    // would come out as "1 0".
    for (const char character : EnumName(track)) {
        if (!name.empty() && !(character >= 'a' && character <= 'z')) name += ' ';
        name += character;
    }
    return name;
}

void MetaDataStorageIdleUpgrade::Describe(Engine::Type<MetaDataStorageIdleUpgrade>& type) {
    using Row = MetaDataStorageIdleUpgrade;
    type.Base<MetaDataStorageNodeIdle>()
        .Field("cost", &Row::cost, ColumnAttribute("Cost"))
        .Field("display", &Row::display, ColumnAttribute("Display"))
        .Field("displayName", &Row::displayName, ColumnAttribute("Display Name"), OptionalColumnAttribute());
}

std::string MetaDataStorageIdleUpgrade::GetDisplayName(int index, const NodeList&) const {
    // The index is used without adding one, so the first row, at index 0, is "Level 0".
    return Engine::Format("Level {0}", index);
}

void MetaDataStorageIdleRate::Describe(Engine::Type<MetaDataStorageIdleRate>& type) {
    type.Base<MetaDataStorageIdleUpgrade>().Field("multiplier", &MetaDataStorageIdleRate::multiplier,
                                                  ColumnAttribute("Multiplier"));
}

void MetaDataStorageIdleCapacity::Describe(Engine::Type<MetaDataStorageIdleCapacity>& type) {
    type.Base<MetaDataStorageIdleUpgrade>().Field("amount", &MetaDataStorageIdleCapacity::amount,
                                                  ColumnAttribute("Amount"));
}

void MetaDataStorageIdleProduct::Describe(Engine::Type<MetaDataStorageIdleProduct>& type) {
    // The one track with a value column names its sheet itself, as it does not go through
    // IdleTrackRow.
    type.Base<MetaDataStorageIdleUpgrade>()
        .With(SheetAttribute("Product"))
        .Field("value", &MetaDataStorageIdleProduct::value, ColumnAttribute("Value"));
}

}  // namespace Halvix::Template
