#include "ui/binding/layout/LayoutNodes.h"

namespace Halvix {

void UiDataStorageNodeScreenPosition::Describe(Engine::Type<UiDataStorageNodeScreenPosition>& type) {
    type.Base<UiDataStorageNode>().Field("screenPosition", &UiDataStorageNodeScreenPosition::screenPosition);
}

void UiDataStorageNodeScreenRectangle::Describe(Engine::Type<UiDataStorageNodeScreenRectangle>& type) {
    type.Base<UiDataStorageNodeScreenPosition>().Field("screenRectangle",
                                                       &UiDataStorageNodeScreenRectangle::screenRectangle);
}

void UiDataStorageNodeScreenPositionAndRotation::Describe(
    Engine::Type<UiDataStorageNodeScreenPositionAndRotation>& type) {
    type.Base<UiDataStorageNode>()
        .Field("screenPosition", &UiDataStorageNodeScreenPositionAndRotation::screenPosition)
        .Field("rotation", &UiDataStorageNodeScreenPositionAndRotation::rotation);
}

void UiDataStorageNodeTransformInset::Describe(Engine::Type<UiDataStorageNodeTransformInset>& type) {
    type.Base<UiDataStorageNode>().Field("inset", &UiDataStorageNodeTransformInset::inset);
}

void UiDataStorageNodeAspectRatioFitter::Describe(Engine::Type<UiDataStorageNodeAspectRatioFitter>& type) {
    type.Base<UiDataStorageNode>()
        .Field("aspectMode", &UiDataStorageNodeAspectRatioFitter::aspectMode)
        .Field("aspectRatio", &UiDataStorageNodeAspectRatioFitter::aspectRatio);
}

void UiDataStorageNodeLayoutElement::Describe(Engine::Type<UiDataStorageNodeLayoutElement>& type) {
    type.Base<UiDataStorageNode>()
        .Field("ignoreLayout", &UiDataStorageNodeLayoutElement::ignoreLayout)
        .Field("minimumWidth", &UiDataStorageNodeLayoutElement::minimumWidth)
        .Field("minimumHeight", &UiDataStorageNodeLayoutElement::minimumHeight)
        .Field("preferredWidth", &UiDataStorageNodeLayoutElement::preferredWidth)
        .Field("preferredHeight", &UiDataStorageNodeLayoutElement::preferredHeight)
        .Field("flexibleWidth", &UiDataStorageNodeLayoutElement::flexibleWidth)
        .Field("flexibleHeight", &UiDataStorageNodeLayoutElement::flexibleHeight)
        .Field("layoutPriority", &UiDataStorageNodeLayoutElement::layoutPriority);
}

void UiDataStorageNodeLayoutGroup::Describe(Engine::Type<UiDataStorageNodeLayoutGroup>& type) {
    type.Base<UiDataStorageNode>().Field("childAlignment", &UiDataStorageNodeLayoutGroup::childAlignment);
}

void UiDataStorageNodeRadialLayoutGroup::Describe(Engine::Type<UiDataStorageNodeRadialLayoutGroup>& type) {
    type.Base<UiDataStorageNode>().Field("rotation", &UiDataStorageNodeRadialLayoutGroup::rotation);
}

void UiDataStorageNodeSortingGroup::Describe(Engine::Type<UiDataStorageNodeSortingGroup>& type) {
    type.Base<UiDataStorageNode>().Field("sortingOrder", &UiDataStorageNodeSortingGroup::sortingOrder);
}

void UiDataStorageNodeCanvas::Describe(Engine::Type<UiDataStorageNodeCanvas>& type) {
    type.Base<UiDataStorageNode>()
        .Field("disabled", &UiDataStorageNodeCanvas::disabled)
        .Field("enableSorting", &UiDataStorageNodeCanvas::enableSorting)
        .Field("sortOrder", &UiDataStorageNodeCanvas::sortOrder);
}

}  // namespace Halvix
