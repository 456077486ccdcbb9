/*
 * Registers the value node classes with the engine's type registry in one call. The list holds the
 * concrete classes of ValueNodes.h, and leaves out the substitution template, which serves as a
 * base.
 */
#include "engine/reflection/TypeRegistry.h"
#include "ui/binding/UiBindingTypes.h"
#include "ui/binding/values/ValueNodes.h"

namespace Halvix {

void RegisterValueNodeTypes(Engine::TypeRegistry& types) {
    // A new node class has to be added here by hand, as the compiler does not notice one that is
    // left out. The font and rich text font nodes hold the same type but are separate classes, so
    // each needs its own entry.
    types.Add<UiDataStorageNodeBooleanValue, UiDataStorageNodeIntegerValue, UiDataStorageNodeFloatValue,
              UiDataStorageNodeColourValue, UiDataStorageNodeRectangleValue, UiDataStorageNodeVector2Value,
              UiDataStorageNodeVector3Value, UiDataStorageNodeSpriteValue, UiDataStorageNodeSpriteArrayValue,
              UiDataStorageNodeTextureValue, UiDataStorageNodeMaterialValue, UiDataStorageNodePrefabValue,
              UiDataStorageNodeRectTransformValue, UiDataStorageNodeRectTransformChildValue,
              UiDataStorageNodeFontValue, UiDataStorageNodeRichTextFontValue, UiDataStorageNodeFontStyleValue,
              UiDataStorageNodeRichTextFontStyleValue, UiDataStorageNodeTextAnchorValue,
              UiDataStorageNodeTransformInsetValue, UiDataStorageNodeStringBoolPairValue,
              UiDataStorageNodeStringIntPairValue, UiDataStorageNodeStringFloatPairValue,
              UiDataStorageNodeStringValue, UiDataStorageNodeLocalisationValue,
              UiDataStorageNodeConstantStringValue, UiDataStorageNodeLocalisedColourValue,
              UiDataStorageNodeNamedSpriteValue, UiDataStorageNodeCount>();
}

}  // namespace Halvix
