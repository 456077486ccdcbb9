#include "engine/EngineTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Transform.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Transform>();
}

}  // namespace Engine
