/*
 * Declares the function that registers the UI's component classes.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Halvix {

void RegisterUiManagerTypes(Engine::TypeRegistry& types);

}  // namespace Halvix
