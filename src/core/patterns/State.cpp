/*
 * Gives states their debug text and their access to the bus; Setup takes the manager from the
 * initialiser, so it must run before Bus is used.
 */
#include "core/patterns/State.h"

#include "core/notifications/NotificationManager.h"
#include "core/reflection/TypeHelper.h"

namespace Halvix {

std::string BaseState::ToString() const {
    return TypeHelper::GetDebugString(*this);
}

void BaseNotificationState::Setup(const Ref<IInitialiser>& ownerInitialiser) {
    notificationManager = ownerInitialiser->GetManager<NotificationManager>();
    initialiser = ownerInitialiser;
}

NotificationManager& BaseNotificationState::Bus() {
    return *notificationManager;
}

}  // namespace Halvix
