#include "core/notifications/BaseNotificationObject.h"

#include "core/notifications/NotificationManager.h"

namespace Halvix {

void BaseNotificationObject<>::Reset() {
    EngineAsset::Reset();
    if (notificationManager) StopListener(this);
}

void BaseNotificationObject<>::Dispose() {
    if (notificationManager) StopListener(this);
    EngineAsset::Dispose();
}

void BaseNotificationObject<>::Setup(const Ref<IInitialiser>& ownerInitialiser) {
    initialiser = ownerInitialiser;
    notificationManager = initialiser->GetManager<NotificationManager>();
}

NotificationManager& BaseNotificationObject<>::Bus() {
    return *notificationManager;
}

}  // namespace Halvix
