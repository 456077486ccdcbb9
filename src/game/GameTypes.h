#pragma once

namespace Engine {
class TypeRegistry;
}  // namespace Engine

namespace Halvix::Bowling {

/// Makes the bowling game's components and assets known to the loader.
void RegisterGameTypes(Engine::TypeRegistry& types);

}  // namespace Halvix::Bowling
