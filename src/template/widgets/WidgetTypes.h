#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Halvix::Template {

/// The widgets with their views, and the other small components and assets that a game may author.
void RegisterWidgetTypes(Engine::TypeRegistry& types);

}  // namespace Halvix::Template
