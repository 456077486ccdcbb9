#include "ui/binding/UiBindingTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "ui/binding/lists/UiDataStorageNodeCell.h"
#include "ui/binding/lists/UiDataStorageNodeList.h"
#include "ui/binding/nodes/UiDataStorageAsset.h"
#include "ui/binding/presentation/MediaNodes.h"
#include "ui/binding/presentation/UiDataStorageNodeAnimate.h"

namespace Halvix {

void RegisterUiBindingTypes(Engine::TypeRegistry& types) {
    types.Add<UiDataStorageAsset, UiDataStorage, UiDataStorageLoader>();
    types.Add<UiDataStorageNodeList, UiDataStorageNodeListOrder, UiDataStorageNodeCell>();
    types.Add<UiDataStorageNodeAnimate, UiDataStorageNodeAnimator>();
    types.Add<UiDataStorageNodeImage, UiDataStorageNodeImageSequence, UiDataStorageNodeRawImage,
              UiDataStorageNodeOutline, UiDataStorageNodeParticles, UiDataStorageNodeMaterial,
              UiDataStorageNodeMesh, UiDataStorageNodeAudioClip>();
    RegisterValueNodeTypes(types);
    RegisterTextNodeTypes(types);
    RegisterControlNodeTypes(types);
    RegisterPresentationNodeTypes(types);
}

}  // namespace Halvix
