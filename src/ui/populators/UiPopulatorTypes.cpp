#include "ui/populators/UiPopulatorTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "ui/populators/UiPopulator.h"

namespace Halvix {

void RegisterUiPopulatorTypes(Engine::TypeRegistry& types) {
    types.Add<UiPopulator>();
    RegisterCommonPopulatorTypes(types);
    RegisterSelectorPopulatorTypes(types);
    RegisterWidgetPopulatorTypes(types);
}

}  // namespace Halvix
