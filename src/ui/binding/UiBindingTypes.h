#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Halvix {

/// Makes every kind of node known to the loader.
void RegisterUiBindingTypes(Engine::TypeRegistry& types);

// Its parts.
void RegisterValueNodeTypes(Engine::TypeRegistry& types);
void RegisterTextNodeTypes(Engine::TypeRegistry& types);
void RegisterControlNodeTypes(Engine::TypeRegistry& types);
void RegisterPresentationNodeTypes(Engine::TypeRegistry& types);

}  // namespace Halvix
