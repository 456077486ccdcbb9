/*
 * Pins down when selectors report their state and in what words. Watch records the state string at
 * each report, so the expected lists show the order of reports as well as how many there were.
 * Enumerations report each assignment, bitmasks report changes and clearing, and completion
 * callbacks are called separately through OnStateComplete.
 */
#include "ui/binding/selectors/SelectorNodes.h"

#include "support/ui/binding/NodeTest.h"
#include "ui/binding/selectors/UiDataStorageNodeSelectorAnimationEnumeration.h"

namespace Halvix {
namespace {

using testing::ElementsAre;

// The value 2 has no name here, so a mask of 7 has to be written as Level,2,Unlock.
enum class Parts { None = 0, Level = 1, Unlock = 4, Zones = 128 };
constexpr bool IsFlagSet(Parts) {
    return true;
}

class PartsSelector : public UiDataStorageNodeSelectorBitmaskEnumeration<Parts> {};
class AnimatedSelector : public UiDataStorageNodeSelectorAnimationEnumeration<ToggleState> {};

class SelectorNodesTest : public NodeTest {
protected:
    void Watch(const Ref<UiDataStorageNodeSelector>& selector) {
        // The handler reads the state when it runs, so it records what the selector holds at that
        // moment. It sits in the selector's own action, so a plain pointer will do.
        selector->stateSetAction.Add(
            [this, node = &*selector] { states.push_back(node->CurrentStateString()); });
    }

    std::vector<std::string> states;
};

TEST_F(SelectorNodesTest, AnEnumerationReportsEveryAssignment) {
    LoadNodes(R"(
        toggle: {UiDataStorageNodeSelectorToggle: {state: Off}}
        index: {UiDataStorageNodeSelectorIndex: {}})");
    const auto toggle = Node<UiDataStorageNodeSelectorToggle>("toggle");
    EXPECT_EQ(toggle->CurrentStateString(), "Off");
    EXPECT_THAT(toggle->StateStringList(), ElementsAre("On", "Off"));
    Watch(toggle);
    toggle->SetCurrentBooleanState(true);
    toggle->SetCurrentBooleanState(true);
    // A value outside the enumeration is accepted and written as its number.
    toggle->SetCurrentState(ToggleState{7});
    EXPECT_THAT(states, ElementsAre("On", "On", "7"));
    EXPECT_THROW(toggle->SetCurrentStateString("Off"), InvalidOperationError);
    // Names are case-sensitive, and an unknown one throws; the bitmask selector below returns None
    // instead.
    EXPECT_THROW(toggle->GetState("off"), ArgumentError);

    const auto index = Node<UiDataStorageNodeSelectorIndex>("index");
    EXPECT_EQ(index->CurrentStateString(), "0");
    index->index.SetValue(40);
    EXPECT_EQ(index->CurrentStateString(), "40");
}

TEST_F(SelectorNodesTest, ABitmaskReportsOnlyChangesAndClearing) {
    Register<PartsSelector>();
    LoadNodes(R"(
        parts: {PartsSelector: {bitmask: Zones}})");
    const auto parts = Node<PartsSelector>("parts");
    Watch(parts);
    // Zones is already set from loading, so Level alone makes this a change: 128 becomes 129.
    EXPECT_TRUE(parts->SetState(Parts::Level | Parts::Zones));
    EXPECT_FALSE(parts->SetState(Parts::Zones));
    EXPECT_FALSE(parts->UnsetState(Parts::Unlock));
    // HasState wants all the flags it is given; Level alone is not enough.
    EXPECT_FALSE(parts->HasState(Parts::Level | Parts::Unlock));
    // Passing false removes the flags. Zones goes, Unlock was not set, and Level is what gets
    // reported.
    EXPECT_TRUE(parts->SetState(Parts::Zones | Parts::Unlock, false));
    parts->ClearState();
    // Clearing an empty mask is still reported, which accounts for the second empty string.
    parts->ClearState();
    EXPECT_THAT(states, ElementsAre("Level,Zones", "Level", "", ""));

    parts->SetIntegerBitmask(7);
    EXPECT_EQ(parts->CurrentStateString(), "Level,2,Unlock");
    EXPECT_EQ(parts->GetState("Level,Unlock"), Parts::Level | Parts::Unlock);
    EXPECT_EQ(parts->GetState("level"), Parts::None);
}

TEST_F(SelectorNodesTest, EveryListenerHearsTheReportedStateEvenIfOneChangesIt) {
    const auto toggle = CreateAsset<UiDataStorageNodeSelectorToggle>();
    // The first listener switches the toggle to Off in the middle of the report. Watch records
    // that Off at once, and the second listener must still hear On, the state being reported.
    toggle->stateCompleteAction.Add([&] { toggle->SetCurrentBooleanState(false); });
    toggle->stateCompleteAction.Add([&](const std::string& state) { states.push_back(state); });
    Watch(toggle);
    toggle->OnStateComplete(toggle->CurrentStateString());
    EXPECT_THAT(states, ElementsAre("Off", "On"));
}

TEST_F(SelectorNodesTest, CompletionCallbacksRunUntilTheyStopAndNewOnesWait) {
    using enum UiDataStorageNode::ActionState;
    const auto selector = CreateAsset<AnimatedSelector>();
    selector->AddStateCompleteAction([&](ToggleState state) {
        states.push_back("once " + EnumName(state));
        // Added while callbacks are running, this one must wait for the next completion, so the
        // first Off yields only the once entry.
        selector->AddStateCompleteAction([&](ToggleState later) {
            states.push_back("always " + EnumName(later));
            return Continue;
        });
        return Stop;
    });
    for (const char* state : {"Off", "On", "Off"}) selector->OnStateComplete(state);
    EXPECT_THAT(states, ElementsAre("once Off", "always On", "always Off"));
}

TEST_F(SelectorNodesTest, AnEnableNodeMirrorsItsBooleanUntilShutdown) {
    LoadNodes(R"(
        enable: {UiDataStorageNodeEnable: {enabledSelf: true}})");
    const auto enable = Node<UiDataStorageNodeEnable>("enable");
    // The loaded true does not show yet; the state stays Default until the first assignment.
    EXPECT_EQ(enable->CurrentStateString(), "Default");
    Watch(enable);
    enable->enabledSelf.SetValue(false);
    enable->enabledSelf.SetValue(true);
    // Unsetting the boolean counts as Disabled. Shutdown then reports Default and stops listening,
    // so the last assignment adds nothing.
    enable->enabledSelf.Unset();
    nodes->Shutdown();
    enable->enabledSelf.SetValue(true);
    EXPECT_THAT(states, ElementsAre("Disabled", "Enabled", "Disabled", "Default"));
}

}  // namespace
}  // namespace Halvix
