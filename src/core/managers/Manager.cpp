/*
 * Gives a manager its initialiser's bus, and stops its listening before the persistent objects are
 * disposed.
 */
#include "core/managers/Manager.h"

#include "core/notifications/NotificationManager.h"

namespace Halvix {

void Manager::OnShutdown() {
    StopListener(this);
    BaseManager::OnShutdown();
}

NotificationManager& Manager::Bus() {
    return *GetInitialiser()->GetNotificationManager();
}

}  // namespace Halvix
