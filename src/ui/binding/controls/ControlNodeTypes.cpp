/*
 * Adds the node types for buttons, value controls, scroll views and canvas groups to the registry
 * that the caller passes in.
 */
#include "engine/reflection/TypeRegistry.h"
#include "ui/binding/UiBindingTypes.h"
#include "ui/binding/controls/ButtonNodes.h"
#include "ui/binding/controls/CanvasGroupNodes.h"
#include "ui/binding/controls/ScrollViewNodes.h"
#include "ui/binding/controls/ValueControlNodes.h"

namespace Halvix {

// A new control node needs an entry here to be registered with the others. In each list a base
// stands before the nodes derived from it, as UiDataStorageNodeInteractable does before
// UiDataStorageNodeButton.
void RegisterControlNodeTypes(Engine::TypeRegistry& types) {
    types.Add<UiDataStorageNodeInteractable, UiDataStorageNodeButton, UiDataStorageNodeButtonAnimationValue,
              UiDataStorageNodeDraggableButton, UiDataStorageNodeAntiButton, UiDataStorageNodeUrlButton,
              UiDataStorageNodeTextEntryButton, UiDataStorageNodeSwitch>();
    types.Add<UiDataStorageNodeToggle, UiDataStorageNodeToggleGroup, UiDataStorageNodeSlider,
              UiDataStorageNodeInputContentTypeValue, UiDataStorageNodeInput, UiDataStorageNodeTabView>();
    types.Add<UiDataStorageNodeScrollView, UiDataStorageNodeScrollViewPageSnap,
              UiDataStorageNodeScrollViewPagePriority>();
    types.Add<UiDataStorageNodeCanvasGroup, UiDataStorageNodeCombinedCanvasGroup>();
}

}  // namespace Halvix
