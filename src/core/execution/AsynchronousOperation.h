#pragma once

#include <memory>

#include "core/execution/IError.h"
#include "core/execution/IHandle.h"
#include "engine/object/Event.h"

namespace Halvix {

/// The three ways in which an asynchronous call can end without a result.
class IAsynchronousOperationFailure {
public:
    virtual ~IAsynchronousOperationFailure() = default;

    virtual void OnFailed(const IError& error) = 0;
    virtual void OnException(std::exception_ptr exception) = 0;
    virtual void OnCancel() = 0;
};

/// Receives the one outcome of an asynchronous call that gives a T, or nothing.
template <class T = void>
class IAsynchronousOperation : public IAsynchronousOperationFailure {
public:
    virtual void OnComplete(const T& data) = 0;
};

template <>
class IAsynchronousOperation<void> : public IAsynchronousOperationFailure {
public:
    virtual void OnComplete() = 0;
};

/// The callbacks of a DefaultAsynchronousOperation that do not depend on its result.
struct FailureActions {
    Engine::Event<const IError&> failedAction;
    Engine::Event<std::exception_ptr> exceptionAction;
    Engine::Event<> cancelAction;

    /// Passes all three outcomes on to a receiver, held by Ref or shared_ptr.
    template <class Pointer>
    void ForwardFailuresTo(const Pointer& other) {
        failedAction.Add([other](const IError& error) { other->OnFailed(error); });
        exceptionAction.Add([other](std::exception_ptr exception) { other->OnException(exception); });
        cancelAction.Add([other] { other->OnCancel(); });
    }
};

namespace Detail {

template <class Pointer>
concept OutcomeReceiver = requires(const Pointer& receiver) {
    receiver->OnCancel();
};

template <class Interface, class... Result>
class CallbackOperation : public Interface, public FailureActions {
    template <class Callable>
    static constexpr bool completes =
        std::is_invocable_v<Callable&, Result...> || std::is_invocable_v<Callable&>;

public:
    Engine::Event<Result...> completionAction;

    CallbackOperation() = default;

    template <class Callable>
    requires completes<Callable> CallbackOperation(Callable onCompletion) {
        completionAction.Add(std::move(onCompletion));
    }

    /// Completes by a member function of `receiver`, or a lambda that captured it. See Event::Add.
    template <std::derived_from<Engine::Object> Receiver, class Callable>
    CallbackOperation(Receiver* receiver, Callable onCompletion) {
        completionAction.Add(receiver, std::move(onCompletion));
    }

    /// Passes all four outcomes on to a receiver, held by Ref or shared_ptr.
    template <OutcomeReceiver Pointer>
    CallbackOperation(const Pointer& other) {
        completionAction.Add([other](Result... result) { other->OnComplete(result...); });
        ForwardFailuresTo(other);
    }

    /// Has a completion of its own, and fails as `other` does.
    template <class Callable>
    requires completes<Callable> CallbackOperation(Callable onCompletion, const FailureActions& other)
        : FailureActions(other) {
        completionAction.Add(std::move(onCompletion));
    }
    template <class Callable, OutcomeReceiver Pointer>
    requires completes<Callable> CallbackOperation(Callable onCompletion, const Pointer& other) {
        completionAction.Add(std::move(onCompletion));
        ForwardFailuresTo(other);
    }

    void OnComplete(Result... result) override { completionAction(result...); }
    void OnFailed(const IError& error) override {
        if (failedAction.HasHandlers()) {
            failedAction(error);
        } else {
            error.Log();
        }
    }
    void OnException(std::exception_ptr exception) override { exceptionAction(std::move(exception)); }
    void OnCancel() override { cancelAction(); }
};

template <class T>
using CallbackOperationOf =
    std::conditional_t<std::is_void_v<T>, CallbackOperation<IAsynchronousOperation<>>,
                       CallbackOperation<IAsynchronousOperation<T>, std::add_lvalue_reference_t<const T>>>;

}  // namespace Detail

/// The outcomes of an asynchronous call as four events: completionAction, failedAction, exceptionAction and
/// cancelAction. Every such call takes one by value, and a lambda or `{this, &Class::Method}` will do for one
/// that only completes. Subscribe before handing it over: each copy has its own subscribers.
template <class T = void>
class DefaultAsynchronousOperation final : public Detail::CallbackOperationOf<T> {
    using Base = Detail::CallbackOperationOf<T>;

public:
    using Base::Base;
};

}  // namespace Halvix
