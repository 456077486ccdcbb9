#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Halvix {

/// Makes the data layer's components and assets known to the loader.
void RegisterDataTypes(Engine::TypeRegistry& types);

}  // namespace Halvix
