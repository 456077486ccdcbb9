#include "core/managers/ManagedObject.h"

#include "core/notifications/NotificationManager.h"

namespace Halvix {

void ManagedBase::Dispose() {
    if (!owner.Empty() && !std::exchange(disposed, true)) OnShutdown();
}

void ManagedBase::OnShutdown() {
    // When the runtime ends, an object may outlast its owner or the bus.
    if (owner && GetInitialiser() && GetInitialiser()->GetNotificationManager()) StopListener(this);
    owner = nullptr;
}

void ManagedBase::BindOwner(BaseManager& ownerManager) {
    if (owner) throw InvalidOperationError("Object has already been registered with a manager");
    owner = &ownerManager;
    disposed = false;
}

NotificationManager& ManagedBase::Bus() {
    return *GetInitialiser()->GetNotificationManager();
}

}  // namespace Halvix
