#include "engine/particles/ParticleTypes.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

void RegisterParticleTypes(TypeRegistry& registry) {
    registry.Add<ParticleSystem>();
}

}  // namespace Engine
