#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Halvix {

/// Makes every view known to the loader.
void RegisterUiPopulatorTypes(Engine::TypeRegistry& types);

}  // namespace Halvix
