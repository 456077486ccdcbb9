/*
 * Puts the particle system, its two renderers and the two trail components into the registry it is
 * given.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/particles/ParticleRenderers.h"
#include "engine/particles/TrailRenderers.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

void RegisterParticleTypes(TypeRegistry& registry) {
    registry.Add<ParticleSystem, ParticleRenderer, CanvasParticles, TrailRenderer, CanvasTrail>();
}

}  // namespace Engine
