#include "core/execution/ExecutionManager.h"

namespace Halvix {

void ExecutionManager::HandleDestroyed() {
    executionQueue->Shutdown();
    Manager::HandleDestroyed();
}

void ExecutionManager::OnShutdown() {
    executionQueue->Shutdown();
    Manager::OnShutdown();
}

}  // namespace Halvix
