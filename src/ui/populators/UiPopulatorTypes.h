#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Halvix {

/// Makes every view known to the loader.
void RegisterUiPopulatorTypes(Engine::TypeRegistry& types);

// Its parts.
void RegisterCommonPopulatorTypes(Engine::TypeRegistry& types);
void RegisterSelectorPopulatorTypes(Engine::TypeRegistry& types);
void RegisterWidgetPopulatorTypes(Engine::TypeRegistry& types);

}  // namespace Halvix
