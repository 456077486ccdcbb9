#pragma once

#include "core/managers/ManagedObject.h"
#include "services/rest/RestRequest.h"
#include "services/sessions/ISession.h"

namespace Halvix {

class CommandSessionManager;

/// Runs the local part of each command, and then hands it to its sender.
class CommandSession : public ManagedObject<CommandSessionManager>, public virtual IMessageSending {
public:
    /// A message with an effect on this side too.
    class Command : public Engine::Object, public ISessionMessage {
    public:
        virtual void Process() = 0;

    protected:
        Ref<CommandSession> session;

    private:
        friend class CommandSession;
    };

    /// A command that says how it goes over HTTP.
    class RestCommand : public Command {
    public:
        virtual std::string Resource() const = 0;
        virtual OrderedMap<std::string, std::string> Headers() const = 0;
        virtual std::vector<std::pair<std::string, std::string>> QueryParameters() const = 0;
        virtual RestRequestMethod Method() const = 0;
    };

    /// A message that is heard twice, around an action.
    struct ActionNotification : BaseNotification {
        enum class Mode { Invalid, Before, After };

        Mode mode = Mode::Invalid;
    };

    const Ref<ISessionSender>& Sender() const { return sender; }
    void SetSender(const Ref<ISessionSender>& value) { sender = value; }

    template <std::derived_from<Command> TCommand>
    Ref<TCommand> CreateCommand() {
        Ref<TCommand> command = New<TCommand>();
        static_cast<Command&>(*command).session = this;
        return command;
    }

    void SendMessage(const Message& message) override;
    void SendMessage(const Message& message, const Operation& operation) override;
    void SendMessageExpecting(const Engine::TypeInfo& responseType, const Message& message,
                              const Operation& operation) override;

protected:
    CommandSession() = default;

    void InvokeAction(ActionNotification& notification, const std::function<void()>& action);

private:
    Ref<ISessionSender> sender;
};

/// The application's view of a CommandSession.
class IApplicationCommandSession : public ISession {
public:
    template <class TCommand>
    Ref<TCommand> CreateCommand() {
        return Ref<IApplicationCommandSession>(this).Cast<CommandSession>()->CreateCommand<TCommand>();
    }
};

/// Marks the game's view of one.
class ISessionAccessor {
public:
    virtual ~ISessionAccessor() = default;
};

}  // namespace Halvix
