/*
 * Describes the stored fields of the tool assets and carries out an export through an action
 * supplied at run time.
 */
#include "data/storages/ToolAssets.h"

namespace Halvix {

void GoogleSheetsDataStorageAsset::Describe(Engine::Type<GoogleSheetsDataStorageAsset>& type) {
    // The flag tells the tool which part of the address to store: false for the spreadsheet's id,
    // true for a tab's.
    type.Base<EngineAsset>()
        .Field("sheetId", &GoogleSheetsDataStorageAsset::sheetId, GoogleSheetsUrlAttribute(false))
        .Field("masterSheetGid", &GoogleSheetsDataStorageAsset::masterSheetGid,
               GoogleSheetsUrlAttribute(true))
        .Field("busy", &GoogleSheetsDataStorageAsset::busy)
        .Field("allowFetch", &GoogleSheetsDataStorageAsset::allowFetch);
}

void DataStorageExportAsset::Describe(Engine::Type<DataStorageExportAsset>& type) {
    // The export action is not a described field, so it must be set on the object before Export.
    type.Base<EngineAsset>()
        .Field("tempExportPath", &DataStorageExportAsset::tempExportPath)
        .Field("indented", &DataStorageExportAsset::indented);
}

std::optional<SystemPath> DataStorageExportAsset::ExportPath() const {
    if (tempExportPath.empty()) return std::nullopt;
    return SystemPath(tempExportPath);
}

void DataStorageExportAsset::Export() const {
    if (!exportAction) throw InvalidOperationError("No export action has been set");
    exportAction(indented);
}

}  // namespace Halvix
