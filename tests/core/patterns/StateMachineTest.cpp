/*
 * Checks the order in which state machines enter, leave and dispose of states, and when requests
 * take effect. States and the change callback write in one diary, so a single list shows how the
 * calls interleave. Requests wait in a queue that Update works through, while a request made
 * during a change is left for the next Update.
 */
#include "core/patterns/ClassStateMachine.h"
#include "support/engine/EngineTest.h"

namespace Halvix {
namespace {

using testing::ElementsAre;

/// Writes what is done to it in a shared diary.
struct DiaryState : BaseState {
    DiaryState(std::string name, std::vector<std::string>& diary) : name(std::move(name)), diary(diary) {}

    bool CanBeInterruptedExternally() const override { return interruptible; }
    void Enter() override { diary.push_back("enter " + name); }
    // Hands over the next state once and then returns null, which means staying where it is.
    Ref<IState> Update() override { return std::exchange(next, nullptr); }
    void RenderGui() override {}
    void Exit() override { diary.push_back("exit " + name); }
    void Dispose() override { diary.push_back("dispose " + name); }

    std::string name;
    std::vector<std::string>& diary;
    bool interruptible = true;
    Ref<IState> next;
};

class StateMachineTest : public Engine::EngineTest {
protected:
    // Must be declared before the states and the machine, because they keep references to it.
    std::vector<std::string> diary;
    const Ref<DiaryState> a = New<DiaryState>("a", diary);
    const Ref<DiaryState> b = New<DiaryState>("b", diary);
    const Ref<DiaryState> c = New<DiaryState>("c", diary);
    const Ref<ClassStateMachine> machine =
        ClassStateMachine::Create("Owner", a, [this](auto&, auto&) { diary.push_back("changed"); });
};

TEST_F(StateMachineTest, PassesThroughEveryRequestedStateInOneUpdate) {
    machine->RequestState(b);
    machine->RequestState(c);
    EXPECT_EQ(machine->Update(), c);
    // The old state is disposed of only after the change has been announced, so a callback can
    // still use both states.
    EXPECT_THAT(diary, ElementsAre("enter a", "exit a", "enter b", "changed", "dispose a", "exit b",
                                   "enter c", "changed", "dispose b"));
}

TEST_F(StateMachineTest, AStateThatCannotBeInterruptedMayStillLeaveByItself) {
    a->interruptible = b->interruptible = false;
    a->next = b;
    machine->RequestState(c);
    // The request for c cannot move a. The b that a itself hands back takes effect in the next
    // Update.
    EXPECT_EQ(machine->Update(), a);
    a->interruptible = true;
    machine->RequestState(c);
    // By now a may be interrupted but b may not, so the machine goes to b and c gets no further.
    EXPECT_EQ(machine->Update(), b);
}

TEST_F(StateMachineTest, DisposesOfEachStateOnceAndNeverWhileItIsNeeded) {
    for (const auto& state : {a, b, a}) machine->RequestState(state);
    machine->Update();
    // There is no disposal when a follows itself, nor when b takes over, since a is still waiting
    // in the queue. Only b is dropped for good.
    EXPECT_THAT(diary, ElementsAre("enter a", "exit a", "enter a", "changed", "exit a", "enter b", "changed",
                                   "exit b", "enter a", "changed", "dispose b"));

    diary.clear();
    for (const auto& state : {a, c, c}) machine->RequestState(state);
    machine->Dispose();
    // The queue was never worked through, so c is disposed of without being entered, and once
    // although it was requested twice. The current state a goes last.
    EXPECT_THAT(diary, ElementsAre("dispose c", "dispose a"));
}

enum class Light { Red, Green, Amber };

TEST_F(StateMachineTest, ARequestMadeDuringAChangeWaitsForTheNextUpdate) {
    const auto lights = EnumStateMachine<Light>::Create({}, Light::Red);
    lights->OnStateChanged.Add([&](Light, Light now) {
        if (now == Light::Green) lights->RequestState(Light::Amber);
    });
    std::vector<std::pair<Light, int>> seen;
    lights->OnUpdate.Add([&](Light now) { seen.emplace_back(now, lights->NumFramesInState()); });

    lights->RequestState(Light::Green);
    for (int i = 0; i < 3; ++i) lights->Update();
    // The frame count starts at 0 in the update that makes the change. Amber was requested during
    // the change to Green and so appears one update later.
    EXPECT_EQ(seen, (decltype(seen){{Light::Green, 0}, {Light::Amber, 0}, {Light::Amber, 1}}));
    RunSeconds(2);
    // Time in the state runs on with the engine's clock, without further calls to Update.
    EXPECT_NEAR(lights->TimeCurrentInState().TotalSeconds(), 2, 0.05);
}

}  // namespace
}  // namespace Halvix
