/*
 * Adds the selector populators to the type registry, together with components such as
 * SelectorAnimator that are not selectors themselves.
 */
#include "engine/reflection/TypeRegistry.h"
#include "ui/populators/UiPopulatorTypes.h"
#include "ui/populators/bubble/Bubbles.h"
#include "ui/populators/selectors/AnimatedSelectors.h"
#include "ui/populators/selectors/LookSelectors.h"
#include "ui/populators/selectors/SwitchingSelectors.h"
#include "ui/populators/selectors/TextSelectors.h"
#include "ui/populators/selectors/UiSelectorPopulatorPrefab.h"
#include "ui/populators/selectors/UiSelectorPopulatorSlide.h"

namespace Halvix {

// A new selector class has to be listed here to be registered with the others. The nested State
// types are not listed.
void RegisterSelectorPopulatorTypes(Engine::TypeRegistry& types) {
    types.Add<UiSelectorPopulatorImage, UiSelectorPopulatorImageColour, UiSelectorPopulatorAlpha,
              UiSelectorPopulatorSlide, UiSelectorPopulatorEnable, UiSelectorPopulatorPrefab,
              UiSelectorPopulatorScrollView, UiParticleSelectorActivatePopulator>();
    types.Add<UiSelectorPopulatorAnimation, UiSelectorPopulatorAnimator, SelectorAnimator,
              UiSelectorPopulatorBoolAnimator>();
    // These are the four named classes; the template they derive from is not added itself.
    types.Add<UiSelectorPopulatorText, UiSelectorPopulatorRawText, UiSelectorPopulatorRichText,
              UiSelectorPopulatorRawRichText>();
    types.Add<UiSelectorPopulatorRandomAdvert, UiIdleRandomRewardAdvertPopulator, Bounce>();
}

}  // namespace Halvix
