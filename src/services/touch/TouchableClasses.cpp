/*
 * Turns the run-time class of a behaviour into a message typed for that class or for an ancestor.
 * Both public methods settle on a type and then share one lookup in the table of factories that
 * Add fills.
 */
#include "services/touch/TouchableClasses.h"

namespace Halvix {

TouchableClasses::Notification TouchableClasses::CreateNotification(
    Interaction interaction, const Ref<EngineBehaviour>& behaviour) const {
    return CreateNotificationFromType(interaction, &behaviour->GetType(), behaviour);
}

TouchableClasses::Notification TouchableClasses::CreateNotificationFromParentName(
    Interaction interaction, const Ref<EngineBehaviour>& behaviour,
    const std::string& parentClassName) const {
    // Starts at the base, so a class never matches its own name. An empty name stops at the first
    // step.
    for (const Engine::TypeInfo* type = behaviour->GetType().BaseType(); type; type = type->BaseType()) {
        if (parentClassName.empty() || type->Name() == parentClassName) {
            return CreateNotificationFromType(interaction, type, behaviour);
        }
    }
    throw InvalidOperationError("Class: '" + behaviour->Name() + "' does not have a parent: '" +
                                parentClassName + "' within its hierarchy");
}

TouchableClasses::Notification TouchableClasses::CreateNotificationFromType(
    Interaction interaction, const Engine::TypeInfo* type, const Ref<EngineBehaviour>& behaviour) const {
    // An ancestor that matched but was not added also gives null; the search does not go on
    // further up.
    return factories.contains(type) ? factories.at(type)(interaction, behaviour) : nullptr;
}

}  // namespace Halvix
