#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Object.h"

namespace Engine {

/// Names one lambda's subscription to an event. Dropping the token does not end the subscription.
class EventToken {
    friend class EventBase;
    std::weak_ptr<const void> function;
};

/// The part of Event that does not depend on the arguments.
class EventBase {
public:
    bool HasHandlers() const { return HandlerCount() > 0; }
    std::size_t HandlerCount() const;

    /// Removes the latest subscription of this member function. One that is not subscribed is ignored.
    template <class T, class Method>
    void Remove(T* receiver, Method method) {
        RemoveMethod(Ref<T>(receiver).Identity(), KeyOf(method));
    }
    template <class T, class Method>
    void Remove(const Ref<T>& receiver, Method method) {
        RemoveMethod(receiver.Identity(), KeyOf(method));
    }
    void Remove(const EventToken& token);
    /// Removes every handler of one receiver.
    void RemoveAll(const Ref<Object>& receiver);
    void Clear() { handlers.reset(); }

protected:
    using MethodKey = std::array<std::byte, sizeof(void (Object::*)())>;

    struct Handler {
        Ref<Object> receiver;
        MethodKey method;
        std::shared_ptr<const void> function;

        bool Live() const { return receiver.Empty() || receiver; }
    };
    using Snapshot = std::shared_ptr<const std::vector<Handler>>;

    template <class Method>
    static MethodKey KeyOf(const Method& method) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Method>)
            std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    EventToken Append(Handler handler);
    /// Drops the handlers of destroyed receivers first.
    Snapshot TakeSnapshot() const;

private:
    void RemoveMethod(const void* receiver, const MethodKey& method);
    void Keep(FunctionRef<bool(const Handler&)> wanted) const;

    mutable Snapshot handlers;  ///< Never changed in place, so raising needs no copy.
};

/// A multicast event. Raising it calls the handlers in subscription order, from a snapshot; an exception
/// from one stops the rest. A handler may leave out all of the arguments.
template <class... Args>
class Event : public EventBase {
public:
    using Function = std::function<void(Args...)>;

    /// Subscribes a member function of `receiver`, or a lambda that captured its `this`. The event holds
    /// the receiver, and drops the handler once the receiver is destroyed.
    template <class T, class Callable>
    EventToken Add(T* receiver, Callable callable) {
        if (!receiver) Detail::ThrowNullReference(false);
        const MethodKey key = KeyOf(callable);
        if constexpr (!std::is_member_function_pointer_v<Callable>) {
            return Append({Ref<T>(receiver).template As<Object>(), key, Wrap(std::move(callable))});
        } else if constexpr (std::is_invocable_v<Callable, T*, Args...>) {
            return Append({Ref<T>(receiver).template As<Object>(), key,
                           Wrap([=](Args... args) { (receiver->*callable)(std::forward<Args>(args)...); })});
        } else {
            return Append(
                {Ref<T>(receiver).template As<Object>(), key, Wrap([=] { (receiver->*callable)(); })});
        }
    }
    template <class T, class Callable>
    EventToken Add(const Ref<T>& receiver, Callable callable) {
        return Add(&*receiver, std::move(callable));
    }

    /// Subscribes a lambda that belongs to no object.
    template <class Callable>
    EventToken Add(Callable callable) {
        return Append({nullptr, {}, Wrap(std::move(callable))});
    }

    void operator()(Args... args) const {
        const Snapshot snapshot = TakeSnapshot();
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler.Live()) (*static_cast<const Function*>(handler.function.get()))(args...);
        }
    }

private:
    template <class Callable>
    static std::shared_ptr<const void> Wrap(Callable callable) {
        if constexpr (std::is_invocable_v<Callable&, Args...>) {
            return Share(std::move(callable));
        } else {
            return Share([callable = std::move(callable)](Args...) mutable { callable(); });
        }
    }

    static std::shared_ptr<const void> Share(Function function) {
        return function ? std::shared_ptr<const void>(new Function(std::move(function))) : nullptr;
    }
};

}  // namespace Engine
