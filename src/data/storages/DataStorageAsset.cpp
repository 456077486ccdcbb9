/*
 * Builds the groups of rows when an asset loads, converts them to and from their stored form, and
 * destroys them on unload. The map of groups serves the queries, while the entry list is what gets
 * stored, so each is rebuilt from the other.
 */
#include "data/storages/DataStorageAsset.h"

#include "data/sheets/SheetImporter.h"
#include "engine/content/Resources.h"

namespace Halvix {

void DataStorageNode::Describe(Engine::Type<DataStorageNode>& type) {
    type.Base<EngineAsset>().Field("asset", &DataStorageNode::asset);
}

// Needs an owning asset, which HandleLoaded gives to rows that have none; the asset passes the
// change on through its event.
void DataStorageNode::OnValidate() {
    asset->OnEditorNodeChanged(this);
}

void DataStorageAsset::Entry::Describe(Engine::Type<Entry>& type) {
    type.Field("key", &Entry::key).Field("value", &Entry::value);
}

void DataStorageAsset::Describe(Engine::Type<DataStorageAsset>& type) {
    // The map of groups is not described, so it persists only by way of mapEntryList.
    type.Base<EngineAsset>()
        .Field("sheets", &DataStorageAsset::sheets)
        .Field("mapEntryList", &DataStorageAsset::mapEntryList)
        .Field("dataStorageTypeList", &DataStorageAsset::dataStorageTypeList)
        .Field("filterBitFieldMask", &DataStorageAsset::filterBitFieldMask);
}

const Engine::TypeInfo& DataStorageAsset::BaseNodeType() const {
    return Engine::TypeOf<DataStorageNode>();
}

void DataStorageAsset::OnBeforeSerialize() {
    mapEntryList.clear();
    for (const auto& [key, group] : nodeMap) {
        if (!group.empty()) mapEntryList.push_back({key, group});
    }
}

// Also flattens the groups into the list that Unload destroys: groups of two and three rows give
// five entries.
void DataStorageAsset::OnAfterDeserialize() {
    nodeMap.clear();
    originalNodeAssetList.clear();
    for (const Entry& entry : mapEntryList) {
        if (entry.value.empty()) continue;
        nodeMap.Add(entry.key, entry.value);
        originalNodeAssetList.insert(originalNodeAssetList.end(), entry.value.begin(), entry.value.end());
    }
}

void DataStorageAsset::Unload() {
    // The exchange empties the member before the first row is destroyed, so a second call finds no
    // rows to destroy.
    for (const Ref<DataStorageNode>& node : std::exchange(originalNodeAssetList, {}))
        Engine::Resources::Unload(node);
    Engine::Resources::Unload(this);
    mapEntryList.clear();  // The rows hold this asset.
}

void DataStorageAsset::HandleLoaded() {
    // A file may list its rows outright, and a copy of the asset has them already.
    if (mapEntryList.empty()) {
        if (!sheets.empty()) {
            for (const Ref<DataStorageNode>& row : ImportSheets(sheets, BaseNodeType())) Embed(row);
        }
        for (const Ref<Engine::Asset>& embedded : EmbeddedAssets()) {
            if (const auto node = embedded.As<DataStorageNode>()) nodeMap[node->TypeName()].push_back(node);
        }
        // The qualified call bypasses overrides, whereas OnAfterDeserialize below is called
        // virtually, so a derived asset's override runs once the rows have their owner.
        DataStorageAsset::OnBeforeSerialize();
    }
    for (const Entry& entry : mapEntryList) {
        for (const Ref<DataStorageNode>& node : entry.value) {
            if (!node->GetAsset()) node->SetAsset(this);
        }
    }
    OnAfterDeserialize();
}

const DataStorageAsset::NodeList& DataStorageAsset::Group(const std::string& key) const {
    // Shared empty list, so that a class without a group can still be answered by reference.
    static const NodeList none;
    const auto found = nodeMap.find(key);
    return found == nodeMap.end() ? none : found->second;
}

}  // namespace Halvix
