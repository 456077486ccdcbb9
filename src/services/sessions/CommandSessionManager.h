#pragma once

#include <typeindex>

#include "services/sessions/CommandSession.h"

namespace Halvix {

/// Keeps at most one session of each class. Sessions survive scene changes.
class CommandSessionManager : public Manager {
public:
    using CommandSession = Halvix::CommandSession;
    using IApplicationCommandSession = Halvix::IApplicationCommandSession;
    using ISessionAccessor = Halvix::ISessionAccessor;

    /// A session that exists already keeps its sender.
    template <class TSession>
    Ref<TSession> AcquireSession(const Ref<ISessionSender>& sessionSender) {
        if (!sessionMap.contains(typeid(TSession))) {
            Store(typeid(TSession), CreateManagedObject<TSession>(), sessionSender);
        }
        return sessionMap.at(typeid(TSession)).template Cast<TSession>();
    }

    template <class TSession>
    void AcquireSession(const Ref<ISessionSender>& sessionSender,
                        Ref<IApplicationCommandSession>& sessionInterface,
                        Ref<ISessionAccessor>& gameSessionInterface) {
        RequireSender(sessionSender);
        const Ref<TSession> session = AcquireSession<TSession>(sessionSender);
        sessionInterface = session;
        gameSessionInterface = session;
    }

    /// Takes a session by any of its interfaces and forgets it, without releasing it.
    template <class TView>
    void UnregisterSession(const Ref<TView>& session) {
        const TView& view = *session;
        Forget(typeid(view));
    }

private:
    static void RequireSender(const Ref<ISessionSender>& sessionSender);
    void Store(const std::type_info& type, const Ref<CommandSession>& session,
               const Ref<ISessionSender>& sessionSender);
    void Forget(const std::type_info& type);

    OrderedMap<std::type_index, Ref<CommandSession>> sessionMap;
};

}  // namespace Halvix
