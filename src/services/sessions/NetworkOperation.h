#pragma once

#include <exception>

#include "core/execution/IError.h"
#include "engine/object/Event.h"

namespace Halvix {

/// The ways in which a network call can end without completing.
template <class TStatus>
class INetworkOperationCommon {
public:
    virtual ~INetworkOperationCommon() = default;

    virtual void OnIncomplete(const TStatus& status) = 0;
    virtual void OnTimeout() = 0;
    virtual void OnFailed(const IError& error) = 0;
    virtual void OnException(std::exception_ptr exception) = 0;
    virtual void OnCancel() = 0;
};

/// Receives the outcome of a network call that gives a status, and perhaps data.
template <class TStatus, class... TData>
class INetworkOperation : public INetworkOperationCommon<TStatus> {
public:
    virtual void OnComplete(const TStatus& status, const TData&... data) = 0;
};

/// The outcomes of a network call as events. Each copy has its own subscribers.
template <class TStatus, class... TData>
class DefaultNetworkOperation final : public INetworkOperation<TStatus, TData...> {
public:
    Engine::Event<const TStatus&, const TData&...> completeAction;
    Engine::Event<const TStatus&> incompleteAction;
    Engine::Event<> timeoutAction;
    Engine::Event<const IError&> failedAction;
    Engine::Event<std::exception_ptr> exceptionAction;
    Engine::Event<> cancelAction;

    void OnComplete(const TStatus& status, const TData&... data) override { completeAction(status, data...); }
    void OnIncomplete(const TStatus& status) override { incompleteAction(status); }
    void OnTimeout() override { timeoutAction(); }
    void OnFailed(const IError& error) override { failedAction(error); }
    void OnException(std::exception_ptr exception) override { exceptionAction(std::move(exception)); }
    void OnCancel() override { cancelAction(); }
};

}  // namespace Halvix
