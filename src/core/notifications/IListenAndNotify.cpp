#include "core/notifications/IListenAndNotify.h"

#include "core/notifications/NotificationManager.h"

namespace Halvix {

namespace {

const IListenAndNotify::Listener& Required(const IListenAndNotify::Listener& listener) {
    if (listener.Empty()) throw ArgumentError("Specified notificationListener cannot be null");
    return listener;
}

}  // namespace

void IListenAndNotify::StopListener(const Listener& listener) {
    Bus().RemoveAll(Required(listener));
}

void IListenAndNotify::Trigger(const INotification& notification) {
    Bus().Trigger(typeid(notification), notification);
}

void IListenAndNotify::AddTrigger(const std::type_info& type, const Listener& listener,
                                  std::shared_ptr<const INotificationTrigger> trigger) {
    if (!trigger) throw ArgumentError("Specified trigger cannot be null");
    Bus().Add(type, Required(listener), std::move(trigger));
}

bool IListenAndNotify::HasTrigger(const std::type_info& type, const Listener& listener) {
    return Bus().Contains(type, listener);
}

void IListenAndNotify::RemoveTrigger(const std::type_info& type, const Listener& listener) {
    Bus().Remove(type, Required(listener));
}

}  // namespace Halvix
