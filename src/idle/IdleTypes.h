/*
 * Declares the call that enters the idle types in a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Halvix::Template {

void RegisterIdleTypes(Engine::TypeRegistry& types);

}  // namespace Halvix::Template
