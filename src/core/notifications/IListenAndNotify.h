#pragma once

#include <memory>

#include "core/notifications/NotificationTrigger.h"
#include "engine/object/Object.h"

namespace Halvix {

class NotificationManager;

/// The operations of the bus, for anything that can reach it. The listener is usually `this`:
///
///     Listen<SceneLoadedNotification>(this, &Foo::OnSceneLoaded);
///     Trigger(NotificationLoadSceneAssetsComplete());
///
/// An action is a member function of the listener or a lambda, with or without the message as its argument.
/// The bus holds the listener, and a destroyed listener hears nothing.
class IListenAndNotify {
public:
    using Listener = Engine::Ref<INotificationListener>;

    virtual ~IListenAndNotify() = default;

    /// A second registration of one listener for one type is an ArgumentError.
    template <class TNotification, class Pointer, class Action>
    void Listen(const Pointer& listener, Action action) {
        if constexpr (std::is_convertible_v<Action, std::shared_ptr<const INotificationTrigger>>) {
            AddTrigger(typeid(TNotification), listener, std::move(action));
        } else {
            AddTrigger(typeid(TNotification), listener,
                       std::make_shared<NotificationTriggerAction<TNotification>>(
                           Adapt<TNotification>(listener, std::move(action)), 0));
        }
    }

    template <class TNotification, class TPredicateNotification = TNotification, class Pointer, class Action,
              class Predicate>
    void Listen(const Pointer& listener, Action action, Predicate predicate) {
        AddTrigger(typeid(TNotification), listener,
                   std::make_shared<NotificationTriggerPredicate<TNotification, TPredicateNotification>>(
                       Adapt<TNotification>(listener, std::move(action)),
                       Adapt<TPredicateNotification>(listener, std::move(predicate)), 0));
    }

    template <class TNotification>
    bool IsListening(const Listener& listener) {
        return HasTrigger(typeid(TNotification), listener);
    }

    template <class TNotification>
    void StopListener(const Listener& listener) {
        RemoveTrigger(typeid(TNotification), listener);
    }
    void StopListener(const Listener& listener);

    /// Delivers the message before it returns. A listener's exception ends the delivery and passes to the
    /// caller.
    void Trigger(const INotification& notification);

private:
    virtual NotificationManager& Bus() = 0;

    template <class TNotification, class Pointer, class Callable>
    static auto Adapt(const Pointer& listener, Callable callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Adapt<TNotification>(listener, Engine::Bind(listener, callable));
        } else if constexpr (std::is_invocable_v<Callable&, const TNotification&>) {
            return callable;
        } else {
            return [callable = std::move(callable)](const TNotification&) mutable { return callable(); };
        }
    }

    void AddTrigger(const std::type_info& type, const Listener& listener,
                    std::shared_ptr<const INotificationTrigger> trigger);
    bool HasTrigger(const std::type_info& type, const Listener& listener);
    void RemoveTrigger(const std::type_info& type, const Listener& listener);
};

}  // namespace Halvix
