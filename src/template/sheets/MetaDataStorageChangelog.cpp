/*
 * Maps the changelog sheet to rows and gives each a short label made of the version and the start
 * of its changes.
 */
#include "template/sheets/MetaDataStorageChangelog.h"

#include "data/sheets/SheetAttributes.h"
#include "engine/format/Utf8.h"

namespace Halvix::Template {

void MetaDataStorageNodeChangelog::Describe(Engine::Type<MetaDataStorageNodeChangelog>& type) {
    using Row = MetaDataStorageNodeChangelog;
    type.Base<MetaDataStorageNode>()
        .With(ApplicationSheetAttribute())
        .Field("version", &Row::version, ColumnAttribute("Version"))
        .Field("changes", &Row::changes, ColumnAttribute("Changes"), PreserveCaseAttribute());
}

std::string MetaDataStorageNodeChangelog::GetDisplayName(int, const NodeList&) const {
    if (changes.empty()) return version;
    // Text of up to 23 characters is shown whole. Longer text keeps 20 and gains three dots, so
    // the label's text is never longer than 23. The Utf8 helpers do both the counting and the
    // cutting, as cutting by bytes could split a character.
    const bool cut = Engine::Utf8::Length(changes) > 23;
    return version + " [" + (cut ? std::string(Engine::Utf8::Substring(changes, 0, 20)) + "..." : changes) +
           "]";
}

}  // namespace Halvix::Template
