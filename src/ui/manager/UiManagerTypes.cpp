#include "ui/manager/UiManagerTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "ui/manager/input/StandaloneInputModuleExtended.h"
#include "ui/manager/panels/Occluder.h"
#include "ui/manager/panels/UiPanel.h"
#include "ui/manager/sound/ButtonSoundTrigger.h"
#include "ui/manager/sound/UiSoundManager.h"

namespace Halvix {

void RegisterUiManagerTypes(Engine::TypeRegistry& types) {
    types.Add<UiPanel, GraphicRaycaster, Occluder, StandaloneInputModuleExtended>();
    types.Add<UiSoundManager, UiManagerReference, ButtonSoundTrigger>();
}

}  // namespace Halvix
