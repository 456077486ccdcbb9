#pragma once

#include <functional>
#include <typeinfo>

#include "core/notifications/INotification.h"

namespace Halvix {

/// What one registration does with a message. Higher priorities hear it first.
class INotificationTrigger {
public:
    virtual ~INotificationTrigger() = default;

    virtual int Priority() const = 0;
    virtual void Invoke(const INotification& notification) const = 0;

protected:
    template <class T>
    static const T& Cast(const INotification& notification) {
        const T* typed = dynamic_cast<const T*>(&notification);
        if (!typed) ThrowWrongMessage(notification, typeid(T));
        return *typed;
    }

private:
    [[noreturn]] static void ThrowWrongMessage(const INotification& notification,
                                               const std::type_info& wanted);
};

/// Calls an action.
template <class TNotification>
class NotificationTriggerAction : public INotificationTrigger {
public:
    using Action = std::function<void(const TNotification&)>;

    NotificationTriggerAction(Action action, int priority) : action(std::move(action)), priority(priority) {}

    int Priority() const override { return priority; }
    void Invoke(const INotification& notification) const override {
        action(Cast<TNotification>(notification));
    }

private:
    Action action;
    int priority;
};

/// Calls an action for the messages that a predicate accepts. The predicate may see them as a base class.
template <class TActionNotification, class TPredicateNotification = TActionNotification>
class NotificationTriggerPredicate : public NotificationTriggerAction<TActionNotification> {
    using Base = NotificationTriggerAction<TActionNotification>;

public:
    using Predicate = std::function<bool(const TPredicateNotification&)>;

    NotificationTriggerPredicate(typename Base::Action action, Predicate predicate, int priority)
        : Base(std::move(action), priority), predicate(std::move(predicate)) {}

    void Invoke(const INotification& notification) const override {
        if (predicate(INotificationTrigger::Cast<TPredicateNotification>(notification)))
            Base::Invoke(notification);
    }

private:
    Predicate predicate;
};

}  // namespace Halvix
