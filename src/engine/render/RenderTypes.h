/*
 * Declares the registration of the render types and picture importer.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace Engine
