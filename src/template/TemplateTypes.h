/*
 * Lets callers register the template's types with only a forward-declared registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Halvix::Template {

void RegisterTemplateTypes(Engine::TypeRegistry& types);

}  // namespace Halvix::Template
