#include "core/notifications/NotificationManager.h"

#include "core/collections/DeferredList.h"

namespace Halvix {

/// The registrations for one type of message, highest priority first.
class NotificationManager::TriggerMap {
public:
    bool Empty() const { return registrationsByListener.empty(); }

    void Add(const Listener& listener, std::shared_ptr<const INotificationTrigger> trigger) {
        const auto registration = std::make_shared<const Registration>(listener, std::move(trigger));
        registrationsByListener.emplace(listener, registration);
        sortedTriggers.Insert(registration, &PlaceOf);
    }

    void Remove(const Listener& listener) {
        sortedTriggers.Remove(Lookup(registrationsByListener, listener));
        registrationsByListener.erase(listener);
    }

    void Trigger(const INotification& notification) {
        for (const Entry& registration : sortedTriggers) {
            if (registration->listener) registration->trigger->Invoke(notification);
        }
    }

private:
    struct Registration {
        Listener listener;
        std::shared_ptr<const INotificationTrigger> trigger;
    };
    using Entry = std::shared_ptr<const Registration>;

    /// Among equal priorities the newcomer goes before whichever the bisection meets first. That fixes the
    /// order of delivery, so no other search will do.
    static int PlaceOf(const std::vector<Entry>& list, const Entry& newcomer) {
        const int priority = newcomer->trigger->Priority();
        int low = 0;
        int high = static_cast<int>(list.size()) - 1;
        while (low <= high) {
            const int probe = low + (high - low) / 2;
            const int probed = list[probe]->trigger->Priority();
            if (probed == priority) return probe;
            if (probed > priority) {
                low = probe + 1;
            } else {
                high = probe - 1;
            }
        }
        return low;
    }

    std::unordered_map<Listener, Entry> registrationsByListener;
    DeferredList<Entry> sortedTriggers;
};

void NotificationManager::Trigger(const std::type_info& notificationType, const INotification& notification) {
    const auto found = triggerMapsByNotificationType.find(notificationType);
    if (found != triggerMapsByNotificationType.end()) std::shared_ptr(found->second)->Trigger(notification);
}

void NotificationManager::Add(std::type_index type, const Listener& listener,
                              std::shared_ptr<const INotificationTrigger> trigger) {
    if (!listenerMapByListener[listener].insert(type)) {
        throw ArgumentError("The key '" + listener.As<Engine::Object>()->TypeName() +
                            "' already exists in this dictionary.");
    }
    std::shared_ptr<TriggerMap>& triggers = triggerMapsByNotificationType[type];
    if (!triggers) triggers = std::make_shared<TriggerMap>();
    triggers->Add(listener, std::move(trigger));
}

bool NotificationManager::Contains(std::type_index type, const Listener& listener) const {
    const auto found = listenerMapByListener.find(listener);
    return found != listenerMapByListener.end() && found->second.contains(type);
}

void NotificationManager::Remove(std::type_index type, const Listener& listener) {
    if (!Contains(type, listener)) return;
    TriggerMap& triggers = *Lookup(triggerMapsByNotificationType, type);
    triggers.Remove(listener);
    if (triggers.Empty()) triggerMapsByNotificationType.erase(type);

    OrderedSet<std::type_index>& types = Lookup(listenerMapByListener, listener);
    types.erase(type);
    if (types.empty()) listenerMapByListener.erase(listener);
}

void NotificationManager::RemoveAll(const Listener& listener) {
    const auto found = listenerMapByListener.find(listener);
    if (found == listenerMapByListener.end()) return;
    for (const std::type_index type : std::vector(found->second.Items())) Remove(type, listener);
}

}  // namespace Halvix
