#include "core/CoreTypes.h"

#include "core/execution/ExecutionManager.h"
#include "core/logging/DebugLoggingConfiguration.h"
#include "core/logging/StatusLoggingManager.h"
#include "core/notifications/NotificationManager.h"
#include "core/scenes/HierarchyHelper.h"
#include "core/scenes/SceneManager.h"
#include "engine/reflection/TypeRegistry.h"

namespace Halvix {

void RegisterCoreTypes(Engine::TypeRegistry& types) {
    types.Add<ExecutionManager, NotificationManager, SceneManager, HalvixRoot, SceneNestedObject>();
    types.Add<DebugLoggingConfiguration, DummyStatusLogging, StatusLoggingManager>();
}

}  // namespace Halvix
