#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Halvix {

/// Makes the core's components and assets known to the loader.
void RegisterCoreTypes(Engine::TypeRegistry& types);

}  // namespace Halvix
