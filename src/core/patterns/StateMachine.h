#pragma once

#include <algorithm>
#include <deque>
#include <functional>

#include "core/Vocabulary.h"
#include "core/logging/DebugLogging.h"
#include "core/time/MonotonicTime.h"

namespace Halvix {

/// Whom a state machine belongs to, as log categories.
struct StateMachineOwner {
    StateMachineOwner() = default;
    StateMachineOwner(std::vector<std::string> categories) : logCategories(std::move(categories)) {}
    StateMachineOwner(std::string category) : logCategories{std::move(category)} {}
    StateMachineOwner(const char* category) : logCategories{category} {}
    StateMachineOwner(const IDebugLogType& owner) : logCategories{DebugLogging::GetLogCategory(owner)} {}

    std::vector<std::string> logCategories;
};

/// A machine that its owner drives, by calling Update once a frame.
template <class TState>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual void RequestState(const TState& newState) = 0;
    virtual bool HasPendingState() const = 0;
    /// Gives the current state.
    virtual TState Update() = 0;
    virtual void RenderGui() = 0;
    virtual void Dispose() = 0;
};

/// Queues the states requested, and passes through each of them in its next update. One requested during
/// that pass waits for the update after it. When a change throws, the later ones stay pending.
template <class TState>
class BaseStateMachine : public Engine::Object, public IStateMachine<TState> {
public:
    using StateChangedHandler = std::function<void(const TState& oldState, const TState& newState)>;

    template <class TStateMachine>
    static Ref<TStateMachine> Create(StateMachineOwner owner, const TState& initialState,
                                     StateChangedHandler onStateChanged = {}) {
        Ref<TStateMachine> machine = New<TStateMachine>();
        BaseStateMachine& base = *machine;
        base.Setup(std::move(owner), initialState);
        if (onStateChanged) base.OnStateChanged.Add(std::move(onStateChanged));
        return machine;
    }

    /// With the old and the new state, while the old is still current. The initial state is not announced.
    Event<const TState&, const TState&> OnStateChanged;

    const std::vector<std::string>& OwnerLogCategories() const { return owner.logCategories; }
    const TState& CurrentState() const { return currentState; }
    Engine::TimeSpan TimeCurrentInState() const { return MonotonicTime::Now() - stateStartTime; }
    /// The updates since the one that entered the state.
    int NumFramesInState() const { return numFramesInState; }
    bool HasPendingState() const override { return !pendingStates.empty(); }

    void RequestState(const TState& newState) override { ForceStateChange(newState); }

    void Dispose() override {
        while (HasPendingState()) Retire(TakePendingState());
        SetCurrentState({});
    }

protected:
    virtual void Setup(StateMachineOwner ownedBy, const TState& initialState) {
        owner = std::move(ownedBy);
        EnterState(initialState);
        currentState = initialState;
    }

    virtual void EnterState(const TState& /*stateToEnter*/) {
        numFramesInState = 0;
        stateStartTime = MonotonicTime::Now();
    }
    virtual void ExitState(const TState& /*stateToExit*/) {}
    virtual void DisposeOfState(const TState& state) = 0;

    void ForceStateChange(const TState& newState) { pendingStates.push_back(newState); }
    const TState& FirstPendingState() const { return At(pendingStates, 0); }
    const TState& LastPendingState() const { return At(pendingStates, std::ssize(pendingStates) - 1); }
    void SetCurrentState(TState state) { Retire(std::exchange(currentState, std::move(state))); }

    TState UpdatePendingStates() {
        if (!HasPendingState()) ++numFramesInState;
        for (std::size_t due = pendingStates.size(); due > 0 && HasPendingState(); --due) {
            const TState previous = currentState;
            const TState next = TakePendingState();
            ExitState(previous);
            EnterState(next);
            OnStateChanged(previous, next);
            SetCurrentState(next);
        }
        return currentState;
    }

private:
    TState TakePendingState() {
        TState state = FirstPendingState();
        pendingStates.pop_front();
        return state;
    }

    /// A state that is current again, or soon will be, is still needed.
    void Retire(const TState& state) {
        if (state != currentState && std::ranges::count(pendingStates, state) == 0) DisposeOfState(state);
    }

    StateMachineOwner owner;
    TState currentState{};
    std::deque<TState> pendingStates;
    MonotonicTime stateStartTime;
    int numFramesInState = 0;
};

/// A machine whose states are plain values, and whose behaviour is in the handlers of its events.
template <class TStateEnum>
class EnumStateMachine : public BaseStateMachine<TStateEnum> {
    using Base = BaseStateMachine<TStateEnum>;

public:
    static Ref<EnumStateMachine> Create(StateMachineOwner owner, TStateEnum initialState,
                                        typename Base::StateChangedHandler onStateChanged = {}) {
        return Base::template Create<EnumStateMachine>(std::move(owner), initialState,
                                                       std::move(onStateChanged));
    }

    Event<TStateEnum> OnUpdate;
    Event<TStateEnum> OnRenderGui;

    TStateEnum Update() override {
        OnUpdate(this->UpdatePendingStates());
        return this->CurrentState();
    }
    void RenderGui() override { OnRenderGui(this->CurrentState()); }

protected:
    void DisposeOfState(const TStateEnum&) override {}
};

}  // namespace Halvix
