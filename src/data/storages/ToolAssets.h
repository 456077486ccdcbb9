#pragma once

#include <optional>

#include "core/objects/EngineAsset.h"
#include "data/files/SystemPath.h"

// The assets through which an authoring tool fetches and exports sheets. The game does nothing with them.
namespace Halvix {

/// Names an online spreadsheet.
class GoogleSheetsDataStorageAsset : public EngineAsset {
public:
    static void Describe(Engine::Type<GoogleSheetsDataStorageAsset>& type);

    Event<const Ref<Engine::Object>&> FetchSheetCalled;

    void FetchSheet(const Ref<Engine::Object>& editor) { FetchSheetCalled(editor); }

    std::string sheetId;
    std::string masterSheetGid;
    bool busy = false;
    bool allowFetch = false;
};

/// Marks a field that a tool fills from a spreadsheet's address: with its id, or with `gid` that of one tab.
struct GoogleSheetsUrlAttribute : Engine::Attribute {
    explicit GoogleSheetsUrlAttribute(bool gid) : gid(gid) {}

    bool gid;
};

/// Says where and how a tool writes a storage as JSON.
class DataStorageExportAsset : public EngineAsset {
public:
    static void Describe(Engine::Type<DataStorageExportAsset>& type);

    std::optional<SystemPath> ExportPath() const;
    void SetExportAction(std::function<void(bool indented)> action) { exportAction = std::move(action); }
    void Export() const;

    std::string tempExportPath;
    bool indented = false;

private:
    std::function<void(bool)> exportAction;
};

}  // namespace Halvix
