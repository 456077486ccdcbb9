#pragma once

#include <typeindex>
#include <unordered_map>

#include "core/managers/BaseManager.h"
#include "core/notifications/IListenAndNotify.h"

namespace Halvix {

/// The bus: synchronous, re-entrant, and keyed by a message's exact type. Registrations survive scene
/// changes.
class NotificationManager : public BaseManager, public IListenAndNotify {
public:
    using IListenAndNotify::Trigger;
    /// Delivers the message to the listeners of `notificationType`, whatever its own type.
    void Trigger(const std::type_info& notificationType, const INotification& notification);

private:
    friend class IListenAndNotify;
    class TriggerMap;

    NotificationManager& Bus() override { return *this; }

    void Add(std::type_index type, const Listener& listener,
             std::shared_ptr<const INotificationTrigger> trigger);
    bool Contains(std::type_index type, const Listener& listener) const;
    void Remove(std::type_index type, const Listener& listener);
    void RemoveAll(const Listener& listener);

    /// A delivery shares its map, since the last listener may stop from inside its own action.
    std::unordered_map<std::type_index, std::shared_ptr<TriggerMap>> triggerMapsByNotificationType;
    std::unordered_map<Listener, OrderedSet<std::type_index>> listenerMapByListener;
};

}  // namespace Halvix
