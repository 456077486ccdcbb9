#include "ui/binding/lists/UiDataStorageNodeCell.h"

#include "ui/binding/nodes/UiDataStorageAsset.h"

namespace Halvix {

void UiDataStorageNodeCell::Describe(Engine::Type<UiDataStorageNodeCell>& type) {
    type.Base<UiDataStorageNode>().Field("components", &UiDataStorageNodeCell::components);
}

void UiDataStorageNodeCell::OnAddNode(ReferenceMap& referenceMap) {
    for (Ref<UiDataStorageNode>& component : components) {
        const auto clone =
            GetDataStorageAsset()->AddNode(referenceMap, component->GetType(), component, customIdentifier);
        referenceMap.AddMapping(component, clone);
        component = clone;
    }
    for (const Ref<UiDataStorageNode>& clone : referenceMap.RemappedNodes())
        clone->RemapReferences(referenceMap);
}

void UiDataStorageNodeCell::OnRemoveNode() {
    for (const Ref<UiDataStorageNode>& component : components) {
        GetDataStorageAsset()->RemoveNode(component->GetType(), component);
    }
}

}  // namespace Halvix
