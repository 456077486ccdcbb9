#include "core/notifications/INotification.h"

#include "core/notifications/NotificationTrigger.h"
#include "engine/reflection/TypeInfo.h"

namespace Halvix {

std::string BaseNotification::ToString() const {
    return "[" + Engine::ShortNameOf(typeid(*this)) + "]";
}

void INotificationTrigger::ThrowWrongMessage(const INotification& notification,
                                             const std::type_info& wanted) {
    throw Engine::InvalidCastError("Cannot cast " + Engine::ShortNameOf(typeid(notification)) + " to " +
                                   Engine::ShortNameOf(wanted));
}

}  // namespace Halvix
