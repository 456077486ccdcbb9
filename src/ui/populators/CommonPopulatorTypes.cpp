/*
 * Adds the common populators and their helper components to the type registry it is given, in one
 * call for each group: texts, lists, buttons, animation and prefabs.
 */
#include "engine/reflection/TypeRegistry.h"
#include "ui/populators/UiPopulatorTypes.h"
#include "ui/populators/animation/AnimatePopulators.h"
#include "ui/populators/animation/UiAnimatorPopulator.h"
#include "ui/populators/buttons/ClickPopulators.h"
#include "ui/populators/buttons/UiButtonPopulator.h"
#include "ui/populators/lists/ListPopulators.h"
#include "ui/populators/prefabs/PrefabPopulators.h"
#include "ui/populators/texts/TextPopulators.h"

namespace Halvix {

void RegisterCommonPopulatorTypes(Engine::TypeRegistry& types) {
    // Types are passed as template arguments, so a new one needs its header included above as well
    // as its name in one of these lists.
    types.Add<UiTextPopulator, UiRawTextPopulator, UiRichTextPopulator, UiRawRichTextPopulator,
              UiTypewriteTextPopulator, Ui3dTextPopulator>();
    types.Add<UiListPopulator, UiCellPopulator, UiListOrderPopulator>();
    types.Add<UiButtonPopulator, UiButtonDraggablePopulator, UiSwitchPopulator, UiUrlButtonPopulator>();
    types.Add<UiAnimatePopulatorSingleClip, UiAnimatePopulatorAlpha, UiAnimatePopulatorScale,
              UiAnimatePopulatorShaderFloatProperty, Ui3dAnimatePopulatorShaderFloatProperty,
              UiAnimatorPopulator>();
    // Besides populators, this group takes in the components that work alongside them.
    types.Add<UiPrefabPopulator, UiParticlePrefabPopulator, UiPrefabInstance, UiPrefabEventHandler,
              SceneObjectDisabler, PrefabTrimmer>();
}

}  // namespace Halvix
