/*
 * Registers the idle node types, then the version text node, the generic menu and the initialiser
 * data, in the registry that the caller passes.
 */
#include "idle/IdleTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "idle/hud/IdleTemplateGenericMenu.h"
#include "idle/schemas/IdleNodes.h"
#include "idle/schemas/UiDataStorageNodeIdleVersionText.h"
#include "idle/startup/IdleTemplateInitialiserData.h"

namespace Halvix::Template {

void RegisterIdleTypes(Engine::TypeRegistry& types) {
    RegisterIdleNodeTypes(types);
    types.Add<UiDataStorageNodeIdleVersionText>();
    types.Add<IdleTemplateGenericMenu, IdleTemplateInitialiserData>();
}

}  // namespace Halvix::Template
