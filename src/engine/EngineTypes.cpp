#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Transform.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Transform>();
    RegisterAnimationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
}

}  // namespace Engine
