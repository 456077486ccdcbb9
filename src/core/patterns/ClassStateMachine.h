#pragma once

#include "core/patterns/State.h"
#include "core/patterns/StateMachine.h"

namespace Halvix {

/// A machine whose states are objects with behaviour of their own. It disposes of each when done with it.
class ClassStateMachine : public BaseStateMachine<Ref<IState>> {
public:
    static Ref<ClassStateMachine> Create(StateMachineOwner owner, const Ref<IState>& initialState,
                                         StateChangedHandler onStateChanged = {});

    /// Ignored unless both the current state and the last pending one can be interrupted.
    void RequestState(const Ref<IState>& newState) override;
    Ref<IState> Update() override;
    void RenderGui() override;

protected:
    void EnterState(const Ref<IState>& stateToEnter) override;
    void ExitState(const Ref<IState>& stateToExit) override { stateToExit->Exit(); }
    void DisposeOfState(const Ref<IState>& state) override;
};

}  // namespace Halvix
