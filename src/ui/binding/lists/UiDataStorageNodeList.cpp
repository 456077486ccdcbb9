#include "ui/binding/lists/UiDataStorageNodeList.h"

#include <algorithm>

namespace Halvix {

namespace {

void RemoveFirst(std::vector<Ref<UiDataStorageNode>>& nodes, const Ref<UiDataStorageNode>& node) {
    if (const auto found = std::ranges::find(nodes, node); found != nodes.end()) nodes.erase(found);
}

}  // namespace

void UiDataStorageNodeListOrder::AddNode(const Ref<UiDataStorageNode>& node) {
    nodeList.push_back(node);
    modified = true;
}

void UiDataStorageNodeListOrder::RemoveNode(const Ref<UiDataStorageNode>& node) {
    RemoveFirst(nodeList, node);
    modified = true;
}

void UiDataStorageNodeListOrder::Sort(const Comparer& compare) {
    std::ranges::stable_sort(nodeList,
                             [&](const auto& left, const auto& right) { return compare(left, right) < 0; });
    modified = true;
}

int UiDataStorageNodeListOrder::GetIndex(const Ref<UiDataStorageNode>& node) const {
    const auto found = std::ranges::find(nodeList, node);
    return found == nodeList.end() ? -1 : static_cast<int>(found - nodeList.begin());
}

void UiDataStorageNodeList::Describe(Engine::Type<UiDataStorageNodeList>& type) {
    type.Base<UiDataStorageNode>()
        .Field("element", &UiDataStorageNodeList::element)
        .Field("order", &UiDataStorageNodeList::order);
}

void UiDataStorageNodeList::AddNode(const Ref<UiDataStorageNode>& node, bool disabled) {
    nodeList.push_back(node);
    dirty = disabledDirty = true;
    if (disabled) DisableNode(node);
    if (order) order->AddNode(node);
}

void UiDataStorageNodeList::RemoveNode(Ref<UiDataStorageNode> node) {
    if (order) order->RemoveNode(node);
    EnableNode(node);
    RemoveFirst(nodeList, node);
    dirty = true;
}

void UiDataStorageNodeList::RemoveAll() {
    for (const Ref<UiDataStorageNode>& node : std::exchange(nodeList, {})) {
        if (order) order->RemoveNode(node);
    }
    disabledNodeMap.clear();
    dirty = disabledDirty = true;
}

bool UiDataStorageNodeList::DisableNode(const Ref<UiDataStorageNode>& node) {
    const bool changed = disabledNodeMap.insert(node);
    disabledDirty |= changed;
    return changed;
}

bool UiDataStorageNodeList::EnableNode(const Ref<UiDataStorageNode>& node) {
    const bool changed = disabledNodeMap.erase(node);
    disabledDirty |= changed;
    return changed;
}

}  // namespace Halvix
