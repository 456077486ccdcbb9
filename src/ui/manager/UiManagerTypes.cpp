/*
 * Enters the component classes of the UI in the engine's type registry, in one pass over groups of
 * related classes: panels and input, sound, images, controls, text, layout, screen fitting,
 * scrolling and adjusting. It keeps no state of its own.
 */
#include "ui/manager/UiManagerTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "ui/manager/adjust/UiAdjusters.h"
#include "ui/manager/controls/HalvixButton.h"
#include "ui/manager/controls/Indicators.h"
#include "ui/manager/images/HalvixImage.h"
#include "ui/manager/images/ImageVariants.h"
#include "ui/manager/input/StandaloneInputModuleExtended.h"
#include "ui/manager/layout/EncapsulatingLayoutElement.h"
#include "ui/manager/layout/LayoutElements.h"
#include "ui/manager/layout/RadialLayoutGroup.h"
#include "ui/manager/layout/ScaledLayoutGroups.h"
#include "ui/manager/panels/Occluder.h"
#include "ui/manager/panels/UiPanel.h"
#include "ui/manager/screen/CanvasScalers.h"
#include "ui/manager/screen/ScreenFitters.h"
#include "ui/manager/scrolling/ScrollViewPageSnap.h"
#include "ui/manager/scrolling/ScrollViewSelector.h"
#include "ui/manager/sound/ButtonSoundTrigger.h"
#include "ui/manager/sound/UiSoundManager.h"
#include "ui/manager/text/ScaledTexts.h"
#include "ui/manager/text/TextElement.h"

namespace Halvix {

// The registry belongs to the caller and is used just for this call. The classes are template
// arguments, so a new one needs its header above as well as its name in a group.
void RegisterUiManagerTypes(Engine::TypeRegistry& types) {
    types.Add<UiPanel, GraphicRaycaster, Occluder, StandaloneInputModuleExtended>();
    types.Add<UiSoundManager, UiManagerReference, ButtonSoundTrigger>();
    types.Add<HalvixImage, HalvixImageSheet, SkewImage, GradientImage, GreyscaleImage, AutoAdjustImage,
              NonDrawingGraphic>();
    types.Add<HalvixButton, AntiButton, UiSpinner, ProgressBarScaler>();
    types.Add<FontGroup, TextElement, HalvixRichText, ScaledText, ScaledRichText>();
    types.Add<ScaledLayoutElement, ResizableLayoutElement, EncapsulatingLayoutElement, PixelLayoutElement,
              PointLayoutElement, IPhoneXNotchLayoutElement>();
    types.Add<HalvixLayoutGroup, HalvixGridLayoutGroup, HalvixAspectRatioFitter, RadialLayoutGroup,
              ScaledHorizontalLayoutGroup, ScaledVerticalLayoutGroup, ScaledHalvixLayoutGroup,
              ScaledGridLayoutGroup>();
    types.Add<HalvixCanvasScaler, FullScreenTransform, CameraViewportFitter, RectTransformFollower>();
    types.Add<ScrollRect, ScrollViewPageSnap, ScrollViewPagePriority, ScrollViewPageDots, ScrollViewLocator,
              ScrollViewSelector>();
    // The controller goes in with the six adjusters that it can drive. Their bases
    // UiAdjustComponent, UiAdjustGeneric and UiAdjustRect are left out: they have pure virtual
    // methods, so no object can carry one by itself. AnchorInfo is a value inside an adjuster's
    // corrections, not a component.
    types.Add<UiAdjustSceneController, UiAdjustAnchoredPosition, UiAdjustLocalPosition, UiAdjustRectHeight,
              UiAdjustUiAnchor, UiAdjustCanvasScalerWidthHeightMatch, UiAdjustAnimation>();
}

}  // namespace Halvix
