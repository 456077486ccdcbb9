#pragma once

namespace Engine {

class TypeRegistry;

/// Makes the engine's components, assets and kinds of file known to the loader.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Engine
