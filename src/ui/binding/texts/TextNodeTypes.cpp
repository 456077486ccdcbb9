/*
 * Adds the text nodes to the type registry in three groups: plain texts, numbers with their
 * progress bars, and times. The shared base UiDataStorageNodeTextCommon is not listed, only the
 * node classes built on it and the progress nodes.
 */
#include "engine/reflection/TypeRegistry.h"
#include "ui/binding/UiBindingTypes.h"
#include "ui/binding/texts/NumberTextNodes.h"
#include "ui/binding/texts/TextNodes.h"
#include "ui/binding/texts/TimeTextNodes.h"

namespace Halvix {

void RegisterTextNodeTypes(Engine::TypeRegistry& types) {
    types.Add<UiDataStorageNodeRawText, UiDataStorageNodeText, UiDataStorageNodeApplicationNameText,
              UiDataStorageNodeVersionText>();
    types.Add<UiDataStorageNodeNumberText, UiDataStorageNodeNumberCountText, UiDataStorageNodeOrdinalNumber,
              UiDataStorageNodeProgress, UiDataStorageNodeNumberCountProgress,
              UiDataStorageNodeProgressNumber>();
    types.Add<UiDataStorageNodeTimer, UiDataStorageNodeTimeSpanText, UiDataStorageNodeDateTime,
              UiDataStorageNodeShortDate>();
}

}  // namespace Halvix
