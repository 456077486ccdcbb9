/*
 * Registers the core library's components and assets with the type registry. RegisterAllTypes
 * calls it before the first scene is loaded, so a new core type that content names has to be added
 * to a list here.
 */
#include "core/CoreTypes.h"

#include "core/execution/ExecutionManager.h"
#include "core/logging/DebugLoggingConfiguration.h"
#include "core/logging/StatusLoggingManager.h"
#include "core/maths/HorizontalFit.h"
#include "core/notifications/NotificationManager.h"
#include "core/scenes/HierarchyHelper.h"
#include "core/scenes/SceneManager.h"
#include "core/utilities/AuthoringComponents.h"
#include "engine/reflection/TypeRegistry.h"

namespace Halvix {

void RegisterCoreTypes(Engine::TypeRegistry& types) {
    types.Add<ExecutionManager, NotificationManager, SceneManager, HalvixRoot, SceneNestedObject>();
    types.Add<DebugLoggingConfiguration, DummyStatusLogging, StatusLoggingManager>();
    types.Add<HorizontalFov, HorizontalSize, DirectoryDuplicator, LightmapMerger>();
}

}  // namespace Halvix
