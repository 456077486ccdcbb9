/*
 * Gives a screen node its identity, its way to the manager and its ties to animate nodes. Loading
 * settles the identifier, OnInitialise registers the node with the animators it lists, and
 * OnShutdown undoes that before it tells its subscribers. For a cloned row, ReferenceMap pairs
 * template nodes with their clones, and RemapReferences uses the pairs to move references and
 * registrations from the template's animators to the row's own.
 */
#include "ui/binding/nodes/UiDataStorageNode.h"

#include "data/localisation/ILocalisationConverter.h"
#include "data/sheets/SheetAttributes.h"
#include "ui/binding/UiNodeHost.h"
#include "ui/binding/nodes/UiDataStorageAsset.h"
#include "ui/binding/presentation/UiDataStorageNodeAnimate.h"

namespace Halvix {

void UiDataStorageNode::Describe(Engine::Type<UiDataStorageNode>& type) {
    type.Base<DataStorageNode>()
        .Field("identifier", &UiDataStorageNode::identifier, DataStorageNodeIdentifierAttribute())
        .Field("animatorList", &UiDataStorageNode::animatorList);
}

void UiDataStorageNode::HandleLoaded() {
    DataStorageNode::HandleLoaded();
    // Matches and StorageIdentifier read this field, so the fallback is settled here, at load.
    if (identifier.empty()) identifier = Name();
}

Ref<UiDataStorageAsset> UiDataStorageNode::GetDataStorageAsset() const {
    return GetAsset().Cast<UiDataStorageAsset>();
}

Ref<UiNodeHost> UiDataStorageNode::GetManager() const {
    const Ref<UiDataStorageAsset> owner = GetDataStorageAsset();
    return owner.Readable() ? owner->GetManager() : nullptr;
}

Ref<ILocalisationConverter> UiDataStorageNode::LocalisationConverter() const {
    // Needs a manager, so call it only between the asset's initialisation and its shutdown.
    return GetManager()->LocalisationConverter();
}

std::string UiDataStorageNode::GetDisplayName(int, const NodeList&) const {
    // A node "slot" in the row with key "7" shows as "slot[7]"; without a key it shows as "slot".
    return customIdentifier.empty() ? StorageIdentifier()
                                    : StorageIdentifier() + "[" + customIdentifier + "]";
}

bool UiDataStorageNode::AllowPrefabReferences() const {
    return GetDataStorageAsset()->AllowPrefabReferences();
}

void UiDataStorageNode::OnInitialise(const Ref<UiDataStorageNode>&) {
    for (const auto& animator : animatorList) {
        if (animator) animator->RegisterAffectedNode(this);
    }
}

void UiDataStorageNode::OnShutdown() {
    for (const auto& animator : animatorList) {
        if (animator.Readable()) animator->UnregisterAffectedNode(this);
    }
    shutdownEvent();
    shutdownEvent.Clear();
}

void UiDataStorageNode::RemapReferences(const ReferenceMap& referenceMap) {
    // A clone is initialised before it is remapped, so its registration moves to the row's own animator.
    for (auto& animator : animatorList) {
        const Ref<UiDataStorageNodeAnimate> before = animator;
        // TryRemap overwrites the reference, so the old animator is kept in before. An empty or
        // unmapped animator gives false, and before is then not touched.
        if (referenceMap.TryRemap(animator) && before->UnregisterAffectedNode(this)) {
            animator->RegisterAffectedNode(this);
        }
    }
}

void ReferenceMap::AddMapping(const Ref<UiDataStorageNode>& originalNode, Ref<UiDataStorageNode> remapNode) {
    if (originalNode.Empty()) throw ArgumentError("The node to map is empty");
    map.Add(originalNode, std::move(remapNode));
}

std::vector<Ref<UiDataStorageNode>> ReferenceMap::RemappedNodes() const {
    std::vector<Ref<UiDataStorageNode>> clones;
    for (const auto& [original, clone] : map) clones.push_back(clone);
    return clones;
}

Ref<UiDataStorageNode> ReferenceMap::Find(const Ref<UiDataStorageNode>& originalNode) const {
    // An empty node is not looked up and counts as unmapped, so TryRemap can be given empty
    // references.
    const auto found = originalNode ? map.find(originalNode) : map.end();
    return found == map.end() ? nullptr : found->second;
}

}  // namespace Halvix
