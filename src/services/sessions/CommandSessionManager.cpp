/*
 * Does the untyped part of AcquireSession and UnregisterSession, with the session's concrete class
 * as the key.
 */
#include "services/sessions/CommandSessionManager.h"

namespace Halvix {

void CommandSessionManager::RequireSender(const Ref<ISessionSender>& sessionSender) {
    if (sessionSender) return;
    throw Engine::NullReferenceError(
        "Session sender cannot be null, otherwise the session will not be able to talk to the outside "
        "world.");
}

void CommandSessionManager::Store(const std::type_info& type, const Ref<CommandSession>& session,
                                  const Ref<ISessionSender>& sessionSender) {
    // Claims the key first, so that a duplicate throws before the session is persisted or given a
    // sender.
    if (!sessionMap.try_emplace(type, session).second) {
        throw InvalidOperationError("Session of type " + Engine::ShortNameOf(type) + " already exists");
    }
    PersistManagedObject(session);
    session->SetSender(sessionSender);
}

void CommandSessionManager::Forget(const std::type_info& type) {
    // Erasing gives 0 for a class that is not in the map, so forgetting twice throws.
    if (!sessionMap.erase(type)) throw InvalidOperationError("Cannot unregister session - not registered");
}

}  // namespace Halvix
