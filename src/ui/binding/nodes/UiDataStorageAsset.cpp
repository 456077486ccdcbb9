#include "ui/binding/nodes/UiDataStorageAsset.h"

#include "ui/binding/UiNodeHost.h"

namespace Halvix {

void UiDataStorageAsset::Describe(Engine::Type<UiDataStorageAsset>& type) {
    type.Base<DataStorageAsset>()
        .Field("globalData", &UiDataStorageAsset::globalData)
        .Field("persistentData", &UiDataStorageAsset::persistentData);
}

const Engine::TypeInfo& UiDataStorageAsset::BaseNodeType() const {
    return Engine::TypeOf<UiDataStorageNode>();
}

std::vector<Ref<UiDataStorageNode>> UiDataStorageAsset::GetUiDataStorage() const {
    return GetDataStorageList<UiDataStorageNode>();
}

void UiDataStorageAsset::Initialise(const Ref<UiNodeHost>& ownerManager) {
    uiManager = ownerManager;
    for (const Ref<UiDataStorageNode>& node : GetUiDataStorage()) node->OnInitialise(nullptr);
}

void UiDataStorageAsset::Shutdown() {
    for (const Ref<UiDataStorageNode>& node : GetUiDataStorage()) {
        if (node) node->OnShutdown();  // An earlier node's handler may have removed its row.
    }
    uiManager = nullptr;
}

Ref<UiDataStorageNode> UiDataStorageAsset::AddNode(ReferenceMap& referenceMap,
                                                   const Engine::TypeInfo& nodeType,
                                                   const Ref<UiDataStorageNode>& original,
                                                   const std::string& customIdentifier) {
    Ref<UiDataStorageNode> clone = Clone(original);
    nodeMap[nodeType.Name()].push_back(clone);
    clone->SetAsset(this);
    clone->customIdentifier = customIdentifier;
    clone->OnAddNode(referenceMap);
    clone->OnInitialise(original);
    return clone;
}

void UiDataStorageAsset::RemoveNode(const Engine::TypeInfo& nodeType, Ref<UiDataStorageNode> node) {
    NodeList& group = nodeMap.at(nodeType.Name());
    std::erase(group, node);
    if (group.empty()) nodeMap.erase(nodeType.Name());

    node->OnRemoveNode();
    node->OnShutdown();
    Destroy(node);
}

void UiDataStorageAsset::HandleDisabled() {
    // Unloading knows only the authored nodes, but the clones must go too. Each node holds this asset.
    for (const auto& [key, group] : std::exchange(nodeMap, {})) {
        for (const Ref<DataStorageNode>& node : group) {
            if (node && node->GetAsset() == this) Engine::DestroyNow(node);
        }
    }
    DataStorageAsset::HandleDisabled();
}

const Engine::TypeInfo& UiDataStorage::AssetType() const {
    return Engine::TypeOf<UiDataStorageAsset>();
}

void UiDataStorageLoader::Describe(Engine::Type<UiDataStorageLoader>& type) {
    type.Base<EngineBehaviour>().Field("asset", &UiDataStorageLoader::asset);
}

}  // namespace Halvix
