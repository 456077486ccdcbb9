#pragma once

#include "core/logging/IDebugLogType.h"
#include "core/managers/IInitialiser.h"
#include "core/notifications/IListenAndNotify.h"
#include "core/time/MonotonicTime.h"

namespace Halvix {

/// One state of a ClassStateMachine.
class IState {
public:
    virtual ~IState() = default;

    virtual bool CanBeInterruptedExternally() const = 0;
    virtual void Enter() = 0;
    /// The state to change to in the next update, or nothing to stay.
    virtual Ref<IState> Update() = 0;
    virtual void RenderGui() = 0;
    virtual void Exit() = 0;
    virtual void Dispose() = 0;
};

/// A state that can be interrupted, and knows how long ago it was entered.
class BaseState : public Engine::Object, public IState, public IDebugLogType {
public:
    bool CanBeInterruptedExternally() const override { return true; }
    void Enter() override { stateEntryTime = MonotonicTime::Now(); }
    void Exit() override {}

    Engine::TimeSpan TimeInState() const { return MonotonicTime::Now() - stateEntryTime; }
    std::string ToString() const;

private:
    MonotonicTime stateEntryTime;
};

/// A state with access to the bus. It stops listening when it is exited.
class BaseNotificationState : public BaseState, public INotificationListener, public IListenAndNotify {
public:
    template <class TState>
    static Ref<TState> Create(const Ref<IInitialiser>& initialiser) {
        Ref<TState> state = New<TState>();
        static_cast<BaseNotificationState&>(*state).Setup(initialiser);
        return state;
    }

    void Exit() override { StopListener(this); }
    void Dispose() override { StopListener(this); }

protected:
    virtual void Setup(const Ref<IInitialiser>& ownerInitialiser);
    const Ref<IInitialiser>& GetInitialiser() const { return initialiser; }

private:
    NotificationManager& Bus() final;

    Ref<NotificationManager> notificationManager;
    Ref<IInitialiser> initialiser;
};

/// A notification state with a companion, through which it reaches what its machine controls.
template <class TProxy>
class BaseNotificationStateWithProxy : public BaseNotificationState {
public:
    /// Hides the form without a proxy.
    template <class TState>
    static Ref<TState> Create(const Ref<IInitialiser>& initialiser, TProxy proxy) {
        Ref<TState> state = New<TState>();
        static_cast<BaseNotificationStateWithProxy&>(*state).Setup(initialiser, std::move(proxy));
        return state;
    }

protected:
    virtual void Setup(const Ref<IInitialiser>& ownerInitialiser, TProxy ownProxy) {
        BaseNotificationState::Setup(ownerInitialiser);
        proxy = std::move(ownProxy);
    }
    const TProxy& Proxy() const { return proxy; }

private:
    void Setup(const Ref<IInitialiser>&) final {
        throw InvalidOperationError("Call Setup(initialiser, proxy) instead.");
    }

    TProxy proxy{};
};

}  // namespace Halvix
