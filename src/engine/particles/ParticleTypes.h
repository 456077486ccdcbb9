/*
 * Declares the call that registers the particle and trail components.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterParticleTypes(TypeRegistry& registry);

}  // namespace Engine
