#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Halvix::Template {

/// The tuning sheets, the localisation sheets and the configuration assets.
void RegisterSheetTypes(Engine::TypeRegistry& types);

}  // namespace Halvix::Template
