#include "core/patterns/ClassStateMachine.h"

namespace Halvix {

Ref<ClassStateMachine> ClassStateMachine::Create(StateMachineOwner owner, const Ref<IState>& initialState,
                                                 StateChangedHandler onStateChanged) {
    return BaseStateMachine::Create<ClassStateMachine>(std::move(owner), initialState,
                                                       std::move(onStateChanged));
}

void ClassStateMachine::RequestState(const Ref<IState>& newState) {
    if (!CurrentState()->CanBeInterruptedExternally()) return;
    if (!HasPendingState() || LastPendingState()->CanBeInterruptedExternally()) ForceStateChange(newState);
}

Ref<IState> ClassStateMachine::Update() {
    if (const Ref<IState> state = UpdatePendingStates()) {
        if (const Ref<IState> next = state->Update()) ForceStateChange(next);
    }
    return CurrentState();
}

void ClassStateMachine::RenderGui() {
    if (CurrentState()) CurrentState()->RenderGui();
}

void ClassStateMachine::EnterState(const Ref<IState>& stateToEnter) {
    BaseStateMachine::EnterState(stateToEnter);
    stateToEnter->Enter();
}

void ClassStateMachine::DisposeOfState(const Ref<IState>& state) {
    if (state.Readable()) state->Dispose();
}

}  // namespace Halvix
