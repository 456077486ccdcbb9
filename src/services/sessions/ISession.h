#pragma once

#include "core/Vocabulary.h"
#include "core/logging/Profiling.h"
#include "services/rest/ITransportResponse.h"

namespace Halvix {

/// Marks an Object that a session can send.
class ISessionMessage {
public:
    virtual ~ISessionMessage() = default;
};

/// Marks the answer to one.
class ISessionMessageResponse {
public:
    virtual ~ISessionMessageResponse() = default;
};

/// The callbacks of one message, which it times from Begin to its outcome.
template <class TMessage = ISessionMessage, class TResponse = ISessionMessageResponse,
          class TTransportResponse = ITransportResponse>
class SessionResponseOperation : public Engine::Object {
public:
    Event<const TMessage&, const TTransportResponse&> completeAction;
    Event<const TMessage&, const TTransportResponse&, const TResponse&> responseAction;
    /// Says whether it has dealt with the error.
    std::function<bool(const TMessage&, const TTransportResponse&)> errorHandler;

    void Begin(const TMessage& message) {
        performanceCounterHandle = PerformanceCounterHelper::BeginTiming(
            "SessionCommand(" + Engine::FullNameOf(typeid(message)) + ")");
    }

    void OnResponse(const TMessage& message, const TTransportResponse& transportResponse,
                    const TResponse& response) {
        responseAction(message, transportResponse, response);
        OnComplete(message, transportResponse);
    }

    void OnComplete(const TMessage& message, const TTransportResponse& transportResponse) {
        completeAction(message, transportResponse);
        PerformanceCounterHelper::EndTiming(performanceCounterHandle);
    }

    bool OnError(const TMessage& message, const TTransportResponse& transportResponse) {
        PerformanceCounterHelper::EndTiming(performanceCounterHandle);
        return errorHandler && errorHandler(message, transportResponse);
    }

private:
    PerformanceCounterHelper::Handle performanceCounterHandle;
};

/// What sessions and their senders have in common. It is a virtual base, so that a CommandSession's sending
/// also serves the interfaces that its subclass adds.
class IMessageSending {
public:
    using Message = Ref<ISessionMessage>;
    using Operation = Ref<SessionResponseOperation<>>;

    virtual ~IMessageSending() = default;

    virtual void SendMessage(const Message& message) = 0;
    virtual void SendMessage(const Message& message, const Operation& operation) = 0;

    template <class TResponse>
    void SendMessageReceiveResponse(const Message& message, const Operation& operation) {
        SendMessageExpecting(Engine::TypeOf<TResponse>(), message, operation);
    }
    virtual void SendMessageExpecting(const Engine::TypeInfo& responseType, const Message& message,
                                      const Operation& operation) = 0;
};

/// Carries a session's messages to the outside world.
class ISessionSender : public virtual IMessageSending {};

/// A conversation with the outside world.
class ISession : public virtual IMessageSending {
public:
    virtual void Close() = 0;
};

}  // namespace Halvix
