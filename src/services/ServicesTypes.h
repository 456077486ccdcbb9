/*
 * Declares the call that registers the services' types for reflection.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Halvix {

void RegisterServicesTypes(Engine::TypeRegistry& types);

}  // namespace Halvix
