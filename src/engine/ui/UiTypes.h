#pragma once

namespace Engine {

class TypeRegistry;

/// Adds the UI toolkit's components and assets. It comes after the renderer's types.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace Engine
