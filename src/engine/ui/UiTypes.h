#pragma once

namespace Engine {

class TypeRegistry;

/// Adds the UI toolkit's components and assets.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace Engine
