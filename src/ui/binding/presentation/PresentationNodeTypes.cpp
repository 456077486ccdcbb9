/*
 * Hands a list of concrete binding types to the type registry in a single call: selectors,
 * transforms and layout, prefabs, effects, fetched media, a sprite holder and a loading panel. The
 * list is explicit, so a type added to one of these groups has to be named here as well for this
 * call to register it. The headers above supply the class definitions.
 */
#include "engine/reflection/TypeRegistry.h"
#include "ui/binding/UiBindingTypes.h"
#include "ui/binding/layout/LayoutNodes.h"
#include "ui/binding/layout/TransformNodes.h"
#include "ui/binding/panels/UiDataPanelLoadingScreen.h"
#include "ui/binding/prefabs/PrefabNodes.h"
#include "ui/binding/presentation/EffectNodes.h"
#include "ui/binding/presentation/FetchedMediaNodes.h"
#include "ui/binding/presentation/SpriteReference.h"
#include "ui/binding/selectors/SelectorNodes.h"

namespace Halvix {

void RegisterPresentationNodeTypes(Engine::TypeRegistry& types) {
    // Enable and the resizable element stand with the selectors because they too derive from the
    // enumeration selector and carry a named state.
    types.Add<UiDataStorageNodeSelectorToggle, UiDataStorageNodeSelectorIndex,
              UiDataStorageNodeSelectorGeneric, UiDataStorageNodeSelectorDevice,
              UiDataStorageNodeSelectorNotch, UiDataStorageNodeSelectorQuadrant, UiDataStorageNodeEnable,
              UiDataStorageNodeResizableLayoutElement>();
    types.Add<UiDataStorageNodeTransform, UiDataStorageNodeRectTransform,
              UiDataStorageNodeRectTransformFollower>();
    types.Add<UiDataStorageNodeScreenPosition, UiDataStorageNodeScreenRectangle,
              UiDataStorageNodeScreenPositionAndRotation, UiDataStorageNodeTransformInset,
              UiDataStorageNodeAspectRatioFitter, UiDataStorageNodeAspectModeValue,
              UiDataStorageNodeLayoutElement, UiDataStorageNodeLayoutGroup,
              UiDataStorageNodeRadialLayoutGroup, UiDataStorageNodeSortingGroup, UiDataStorageNodeCanvas>();
    types.Add<UiDataStorageNodePrefab, UiDataStorageNodePrefabReference, UiDataStorageNodeParticlePrefab>();
    types.Add<UiDataStorageNodeBounce, UiDataStorageNodeBounceAnimationValue, UiDataStorageNodeBadge,
              UiDataStorageNodeOnboarding, UiDataStorageNodeIdleRandomRewardAdvert>();
    types.Add<UiDataStorageNodeVideoClipValue, UiDataStorageNodeCacheUrlValue, UiDataStorageNodeVideoPlayer,
              UiDataStorageNodeImageReference, UiDataStorageNodeImageUrl>();
    // This one is a component, not a storage node.
    types.Add<SpriteReference>();
    types.Add<UiDataPanelLoadingScreen>();
}

}  // namespace Halvix
