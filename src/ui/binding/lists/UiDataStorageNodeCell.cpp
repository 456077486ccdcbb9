#include "ui/binding/lists/UiDataStorageNodeCell.h"

#include "ui/binding/controls/ButtonNodes.h"
#include "ui/binding/nodes/UiDataStorageAsset.h"
#include "ui/binding/presentation/MediaNodes.h"
#include "ui/binding/texts/TextNodes.h"

namespace Halvix {

void UiDataStorageNodeCell::Describe(Engine::Type<UiDataStorageNodeCell>& type) {
    type.Base<UiDataStorageNode>().Field("components", &UiDataStorageNodeCell::components);
}

Ref<UiDataStorageNodeButton> UiDataStorageNodeCell::FirstButton() const {
    return FirstComponent<UiDataStorageNodeButton>();
}

Ref<UiDataStorageNodeText> UiDataStorageNodeCell::FirstText() const {
    return FirstComponent<UiDataStorageNodeText>();
}

Ref<UiDataStorageNodeImage> UiDataStorageNodeCell::FirstImage() const {
    return FirstComponent<UiDataStorageNodeImage>();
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
