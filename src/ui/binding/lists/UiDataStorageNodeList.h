#pragma once

#include <functional>

#include "ui/binding/nodes/UiDataStorageNode.h"

namespace Halvix {

/// An order of a list's rows that game code can sort. Its view rearranges the rows to match.
class UiDataStorageNodeListOrder : public UiDataStorageNode {
public:
    /// Negative when the first goes before the second.
    using Comparer = std::function<int(const Ref<UiDataStorageNode>&, const Ref<UiDataStorageNode>&)>;

    void AddNode(const Ref<UiDataStorageNode>& node);
    void RemoveNode(const Ref<UiDataStorageNode>& node);
    void Sort(const Comparer& compare);
    /// -1 for a node that it does not have.
    int GetIndex(const Ref<UiDataStorageNode>& node) const;
    bool AcquireModified() { return std::exchange(modified, false); }

private:
    std::vector<Ref<UiDataStorageNode>> nodeList;
    bool modified = false;
};

/// The rows of a list, each a clone of `element` made by the UI manager's CloneListElement.
class UiDataStorageNodeList : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeList>& type);

    Ref<UiDataStorageNode> element;
    Ref<UiDataStorageNodeListOrder> order;

    int Count() const { return static_cast<int>(nodeList.size()); }
    const std::vector<Ref<UiDataStorageNode>>& Nodes() const { return nodeList; }
    /// The rows whose views are inactive.
    const OrderedSet<Ref<UiDataStorageNode>>& DisabledNodes() const { return disabledNodeMap; }

    void AddNode(const Ref<UiDataStorageNode>& node, bool disabled);
    void RemoveNode(Ref<UiDataStorageNode> node);
    /// The clones stay in their asset until the panel closes.
    void RemoveAll();
    /// These are true when they changed something.
    bool DisableNode(const Ref<UiDataStorageNode>& node);
    bool EnableNode(const Ref<UiDataStorageNode>& node);

    /// For the view: whether Nodes, or DisabledNodes, may have changed since it last asked.
    bool AcquireModifiedList() { return std::exchange(dirty, false); }
    bool AcquireModifiedDisableMap() { return std::exchange(disabledDirty, false); }

private:
    std::vector<Ref<UiDataStorageNode>> nodeList;
    OrderedSet<Ref<UiDataStorageNode>> disabledNodeMap;
    bool dirty = false;
    bool disabledDirty = false;
};

}  // namespace Halvix
