/*
 * Creates clients and request queues as managed objects, and lends requests the execution
 * manager's queue, which OnRegister has to acquire before Queue is called.
 */
#include "services/rest/RestManager.h"

#include "core/execution/ExecutionManager.h"
#include "services/rest/RestClient.h"
#include "services/rest/RestRequestQueue.h"

namespace Halvix {

void RestManager::OnRegister() {
    Manager::OnRegister();
    executionManager = GetInitialiser()->AcquireManager<ExecutionManager>();
}

Ref<RestClient> RestManager::CreateClient(std::string url, SubSystem subSystem, bool persistDeactivate) {
    // Refused before anything is created, so a subsystem added to the enum throws here until it
    // has a client of its own.
    if (subSystem != SubSystem::Http) {
        throw NotImplementedError("Rest SubSystem " + EnumName(subSystem) + " is not implemented");
    }
    const auto client = CreateManagedObject<RestClient>(std::move(url));
    if (persistDeactivate) PersistManagedObject(client);
    return client;
}

Ref<RestRequestQueue> RestManager::CreateQueue() {
    return CreateManagedObject<RestRequestQueue>();
}

const std::shared_ptr<ExecutionQueue>& RestManager::Queue() const {
    return executionManager->Queue();
}

}  // namespace Halvix
