#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Halvix::Template {

/// The initialisers, the splash, and the panels' schemas and selectors.
void RegisterTemplateManagingTypes(Engine::TypeRegistry& types);

}  // namespace Halvix::Template
