/*
 * Each send runs a command's Process on this side and then forwards the same message to the
 * sender, which must be set by then. Messages that are not commands are just forwarded. An
 * exception from Process keeps the message from being sent.
 */
#include "services/sessions/CommandSession.h"

namespace Halvix {
namespace {

void ProcessLocally(const Ref<ISessionMessage>& message) {
    if (const auto command = message.As<CommandSession::Command>()) command->Process();
}

}  // namespace

void CommandSession::SendMessage(const Message& message) {
    ProcessLocally(message);
    sender->SendMessage(message);
}

void CommandSession::SendMessage(const Message& message, const Operation& operation) {
    // Begun before the local part, so that its time counts too.
    operation->Begin(*message);
    ProcessLocally(message);
    sender->SendMessage(message, operation);
}

void CommandSession::SendMessageExpecting(const Engine::TypeInfo& responseType, const Message& message,
                                          const Operation& operation) {
    operation->Begin(*message);
    ProcessLocally(message);
    sender->SendMessageExpecting(responseType, message, operation);
}

void CommandSession::InvokeAction(ActionNotification& notification, const std::function<void()>& action) {
    notification.mode = ActionNotification::Mode::Before;
    Trigger(notification);
    if (action) action();
    notification.mode = ActionNotification::Mode::After;
    Trigger(notification);
    // Both triggers share one object, which reads as Invalid again once they are over.
    notification.mode = ActionNotification::Mode::Invalid;
}

}  // namespace Halvix
