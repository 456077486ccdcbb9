/*
 * Builds nodes from sheets by matching registered classes to the files of a folder. ImportSheets
 * goes through the classes, and for each whose sheet is there ReadRows picks the rows, creates a
 * node for each and fills it through a SheetRecordReader. One SheetFolder serves the whole import,
 * so sheets read as companions count as read when leftover files are checked at the end.
 */
#include "data/sheets/SheetImporter.h"

#include <set>

#include "data/application/ApplicationHelper.h"
#include "data/sheets/SheetRecordReader.h"
#include "engine/reflection/TypeRegistry.h"

namespace Halvix {

namespace {

/// A class's own sheet, rather than one that it inherits.
const SheetAttribute* SheetOf(const Engine::TypeInfo& type) {
    // The last match wins, and the cast also finds the derived kinds, such as SheetGroupAttribute.
    const SheetAttribute* last = nullptr;
    for (const auto& attribute : type.AllAttributes()) {
        if (const auto* sheet = dynamic_cast<const SheetAttribute*>(attribute.get())) last = sheet;
    }
    return last;
}

std::vector<const Sheet::Row*> RowsToRead(const Sheet& sheet, const SheetAttribute& source) {
    const auto* group = dynamic_cast<const SheetGroupAttribute*>(&source);
    const auto cellOf = [&](const Sheet::Row& row, const std::string& column) {
        return column.empty() ? std::string() : row.cells[sheet.RequireColumn(column)];
    };
    std::set<std::pair<std::string, std::string>> groups;
    std::vector<const Sheet::Row*> rows;
    for (const Sheet::Row& row : sheet.Rows()) {
        // emplace reports false for a pair seen before, so group cells of 1, 1 and 2 keep the
        // first and third rows. With no secondary column, that half of the pair is empty for every
        // row.
        if (!group ||
            groups.emplace(cellOf(row, group->column), cellOf(row, group->secondaryColumn)).second) {
            rows.push_back(&row);
        }
    }
    return rows;
}

DataStorageNode::NodeList ReadRows(SheetFolder& folder, const Sheet& sheet, const Engine::TypeInfo& type) {
    const SheetRecordReader reader(folder, sheet, type);
    const std::vector<const Sheet::Row*> rows = RowsToRead(sheet, *SheetOf(type));
    if (type.Has<SingleElementAttribute>() && rows.size() != 1) {
        throw Engine::ContentError(sheet.File(), rows.empty() ? 1 : rows[1]->line,
                                   "the sheet takes exactly one row");
    }

    DataStorageNode::NodeList nodes;
    for (const Sheet::Row* row : rows) {
        nodes.push_back(type.Create().Cast<DataStorageNode>());
        reader.Read(*row, Engine::InstanceOf(*nodes.back()));
    }
    // This needs a second pass, because GetDisplayName takes the whole list of this class's nodes,
    // and all of them must have been read by then.
    for (int index = 0; const Ref<DataStorageNode>& node : nodes) {
        node->Start(true);
        node->SetName(node->GetDisplayName(index++, nodes));
    }
    return nodes;
}

}  // namespace

DataStorageNode::NodeList ImportSheets(const std::string& folderName, const Engine::TypeInfo& baseNodeType) {
    SheetFolder folder(folderName);
    DataStorageNode::NodeList nodes;
    bool mayHoldOtherApplicationsSheets = false;
    for (const Engine::TypeInfo* type : Service<Engine::TypeRegistry>().Types()) {
        const SheetAttribute* source = SheetOf(*type);
        if (!source || !type->Creatable() || !type->DerivesFrom(baseNodeType)) continue;

        const bool perApplication = dynamic_cast<const ApplicationSheetAttribute*>(source);
        // Set even if this application's sheet is absent. An unread file may then belong to
        // another application, so it no longer counts as an error.
        mayHoldOtherApplicationsSheets |= perApplication;
        if (const Sheet* sheet =
                folder.Find(perApplication ? ApplicationHelper::BundleIdentifier() : source->name)) {
            std::ranges::move(ReadRows(folder, *sheet, *type), std::back_inserter(nodes));
        }
    }
    if (const std::vector<std::string> unread = folder.Unread();
        !unread.empty() && !mayHoldOtherApplicationsSheets) {
        throw Engine::ContentError(unread.front(), 1,
                                   "no registered " + baseNodeType.Name() + " reads this sheet");
    }
    return nodes;
}

}  // namespace Halvix
