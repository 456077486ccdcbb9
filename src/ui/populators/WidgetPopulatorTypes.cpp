#include "ui/populators/UiPopulatorTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "ui/populators/controls/ScrollViewPopulators.h"
#include "ui/populators/controls/TextEntryPopulators.h"
#include "ui/populators/controls/ValueInputPopulators.h"
#include "ui/populators/graphics/ImagePopulators.h"
#include "ui/populators/graphics/PropertyPopulators.h"
#include "ui/populators/graphics/UiBouncePopulator.h"
#include "ui/populators/graphics/UiProgressPopulator.h"
#include "ui/populators/graphics/UiVideoPlayerPopulator.h"
#include "ui/populators/layout/CanvasGroupPopulators.h"
#include "ui/populators/layout/LayoutPopulators.h"
#include "ui/populators/layout/VisibilityPopulators.h"
#include "ui/populators/placement/ScreenPopulators.h"
#include "ui/populators/placement/TransformPopulators.h"

namespace Halvix {

void RegisterWidgetPopulatorTypes(Engine::TypeRegistry& types) {
    types.Add<UiImagePopulator, UiImageSequencePopulator, UiManualImageSequencePopulator,
              UiPhasePopulatorImage, UiRawImagePopulator, UIMaterialPopulator, UiOutlinePopulator,
              UiParticlesPopulator, Ui3dMeshPopulator, UiBouncePopulator, UiProgressPopulator,
              UiVideoPlayerPopulator>();
    types.Add<RectangleWatcher, UiScreenPositionPopulator, UiScreenPositionAndRotationPopulator,
              UiScreenRectanglePopulator, UiRectTransformPopulator, UiRectTransformFollowerPopulator,
              UiTransformInsetPopulator, UiTransformPopulator, Ui3dTransformPopulator>();
    types.Add<UiCanvasGroupPopulator, UiCanvasGroupCombinedPopulator, UiLayoutElementPopulator,
              UiResizableLayoutElementPopulator, UiLayoutGroupPopulator, UiRadialLayoutGroupPopulator,
              UiAspectRatioFitterPopulator, UiCanvasPopulator, UiSortingGroupPopulator, UiEnablePopulator,
              UiOnboardingPopulator>();
    types.Add<UiScrollViewPopulator, UiScrollViewPageSnapPopulator, UiScrollViewPagePriorityPopulator,
              UiTextEntryButtonPopulator, UiEmailEntryButtonPopulator, UiTogglePopulator,
              UiToggleGroupPopulator, UiSliderPopulator, UiAntiButtonPopulator, UiInputPopulator>();
}

}  // namespace Halvix
