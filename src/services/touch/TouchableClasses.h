#pragma once

#include <memory>

#include "core/notifications/INotification.h"
#include "core/objects/EngineBehaviour.h"

namespace Halvix {

/// A message about a touchable object whose behaviour is announced as a T. See TouchableClasses.
template <class T>
struct NotificationTouchableObjectInteraction : BaseNotification {
    explicit NotificationTouchableObjectInteraction(Ref<T> behaviour)
        : touchLinkedBehaviour(std::move(behaviour)) {}

    Ref<T> touchLinkedBehaviour;
};

/// A touch has begun on the object.
template <class T>
struct NotificationTouchDownOnTouchableObject : NotificationTouchableObjectInteraction<T> {
    using NotificationTouchableObjectInteraction<T>::NotificationTouchableObjectInteraction;
};

/// The object was touched, and its behaviour has no OnTouched.
template <class T>
struct NotificationTouchableObjectTouched : NotificationTouchableObjectInteraction<T> {
    using NotificationTouchableObjectInteraction<T>::NotificationTouchableObjectInteraction;
};

/// The service that makes those two messages for a class that is known only at run time. Whoever listens
/// for one adds its class first: `Service<TouchableClasses>().Add<Chest>()`.
class TouchableClasses {
public:
    enum class Interaction { TouchDown, Touched };
    using Notification = std::unique_ptr<INotification>;

    TouchableClasses() { Add<EngineBehaviour>(); }

    template <std::derived_from<EngineBehaviour> T>
    void Add() {
        factories[&Engine::TypeOf<T>()] = [](Interaction interaction,
                                             const Ref<EngineBehaviour>& behaviour) -> Notification {
            if (interaction == Interaction::Touched) {
                return std::make_unique<NotificationTouchableObjectTouched<T>>(behaviour.Cast<T>());
            }
            return std::make_unique<NotificationTouchDownOnTouchableObject<T>>(behaviour.Cast<T>());
        };
    }

    /// Typed by the behaviour's own class. Null for a class that was not added.
    Notification CreateNotification(Interaction interaction, const Ref<EngineBehaviour>& behaviour) const;
    /// Typed by the ancestor of that name, or with none by the direct base. Only classes that have a Describe
    /// count as ancestors.
    Notification CreateNotificationFromParentName(Interaction interaction,
                                                  const Ref<EngineBehaviour>& behaviour,
                                                  const std::string& parentClassName) const;

private:
    Notification CreateNotificationFromType(Interaction interaction, const Engine::TypeInfo* type,
                                            const Ref<EngineBehaviour>& behaviour) const;

    OrderedMap<const Engine::TypeInfo*, Notification (*)(Interaction, const Ref<EngineBehaviour>&)> factories;
};

}  // namespace Halvix
