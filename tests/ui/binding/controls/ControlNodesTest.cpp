/*
 * Checks the nodes behind buttons, switches, toggles, text entries, pagers, tab views and canvas
 * groups without a real view. Nodes are loaded from YAML or created directly, and the tests play
 * the part of the view by calling methods such as OnPressed or RegisterInstance. Handlers and two
 * bus listeners write into one shared log, so its order shows who was told and when. Sounds, taps
 * and bus messages pass through the host of the fixture.
 */
#include "support/ui/binding/NodeTest.h"
#include "ui/binding/Nodes.h"
#include "ui/binding/controls/UiNotifications.h"

namespace Halvix {
namespace {

using testing::ElementsAre;

class ControlNodesTest : public NodeTest {
protected:
    ControlNodesTest() {
        // A press reaches the bus when the button has no handler of its own, so a "bus" line in
        // the log means that nobody else took it.
        host->Listen<UiButtonNotification>(host, [this](const UiButtonNotification& message) {
            log.push_back("bus " + message.Data->identifier);
        });
        host->Listen<UiToggleNotification>(host, [this](const UiToggleNotification& message) {
            // Compares the message with the state of the node, so "bus ticked" also proves that
            // the state was stored before the message went out.
            log.push_back(message.Ticked && message.Data->ticked.Value() ? "bus ticked" : "bus clear");
        });
    }

    // The line is copied into the handler, because the handler outlives the argument.
    std::function<void()> Note(const std::string& line) {
        return [this, line] { log.push_back(line); };
    }

    std::vector<std::string> log;
};

TEST_F(ControlNodesTest, OneSingleTouchButtonCountsInAFrameAndUnhandledPressesGoOnTheBus) {
    LoadNodes(R"(
        a: {UiDataStorageNodeButton: {hapticMode: HeavyImpact}}
        b: {UiDataStorageNodeButton: {}}
        free: {UiDataStorageNodeButton: {singleTouch: false, pressedSound: Tap}})");
    // All three are pressed in the same frame. "a" uses up the frame's single touch, so "b" is
    // ignored with neither sound nor message, while "free" is exempt and still counts.
    for (const char* name : {"a", "b", "free"}) Node<UiDataStorageNodeButton>(name)->OnPressed();
    EXPECT_THAT(host->sounds, ElementsAre(ButtonSound::Click, ButtonSound::Tap));
    EXPECT_THAT(StandIns().vibrator.last, ElementsAre(25));

    // A new frame lets "b" count again. It now has a handler, so its press no longer goes on the
    // bus.
    RunFrames();
    Node<UiDataStorageNodeButton>("b")->pressedActionWithData.Add(Note("data"));
    Node<UiDataStorageNodeButton>("b")->OnPressed();
    EXPECT_THAT(log, ElementsAre("bus a", "bus free", "data"));
}

TEST_F(ControlNodesTest, APressHandlerMayThrowUnsubscribeOrRemoveItsRow) {
    LoadNodes(R"(
        cell: {UiDataStorageNodeCell: {components: [button]}}
        button: {UiDataStorageNodeButton: {singleTouch: false}})");
    const auto button = Node<UiDataStorageNodeButton>("button");
    // The exception stays inside OnPressed, but it ends the round of handlers: "after the throw"
    // never reaches the log. The click sound has been played by then.
    button->pressedAction.Add([] { throw InvalidOperationError("from a handler"); });
    button->pressedActionShared.Add(Note("after the throw"));
    button->OnPressed();
    EXPECT_EQ(host->sounds.size(), 1u);

    ReferenceMap map;
    const auto row = nodes->AddNode(map, Node<UiDataStorageNodeCell>("cell"), "row");
    // The handler clears the list it is being called from and removes its own row. The press must
    // survive both, and it still counts as handled, so no bus line follows.
    row->FirstButton()->pressedAction.Add([&] {
        row->FirstButton()->ClearAllActions();
        nodes->RemoveNode(row->GetType(), row);
        log.push_back("removed");
    });
    row->FirstButton()->OnPressed();
    RunFrames();
    EXPECT_THAT(log, ElementsAre("removed"));
}

TEST_F(ControlNodesTest, AUrlButtonWritesAndOpensItsLink) {
    LoadNodes(R"(
        pattern: {UiDataStorageNodeLocalisationValue: {value: "{title} at {url}, {url} {other}"}}
        title: {UiDataStorageNodeLocalisationValue: {value: Policy}}
        link: {UiDataStorageNodeUrlButton: {url: "https://a.test", displayText: pattern, titleText: title, openUrl: true}}
        bare: {UiDataStorageNodeUrlButton: {url: "https://b.test"}})");
    const auto link = Node<UiDataStorageNodeUrlButton>("link"),
               bare = Node<UiDataStorageNodeUrlButton>("bare");
    // Both {url} marks are filled in, and the unknown {other} stays as it is. The title is
    // translated by itself and the pattern again around it, hence the two "en:" prefixes.
    EXPECT_EQ(link->FormattedText(), "en:en:Policy at https://a.test, https://a.test {other}");
    EXPECT_EQ(bare->FormattedText(), "https://b.test");
    link->OnPressed();
    // This button does not ask to open its link, so the last opened address stays that of the
    // first one.
    bare->OnPressed();
    EXPECT_EQ(StandIns().urlOpener.lastUrl, "https://a.test");
}

TEST_F(ControlNodesTest, ATextEntryButtonShowsItsTranslatedHintWhileEmpty) {
    LoadNodes(R"(
        entry: {UiDataStorageNodeTextEntryButton: {unsetText: hint, displayText: shown}}
        hint: {UiDataStorageNodeLocalisationValue: {value: Name}}
        shown: {UiDataStorageNodeRawText: {}})");
    const auto entry = Node<UiDataStorageNodeTextEntryButton>("entry");
    EXPECT_EQ(entry->displayText->AssignedText(), "en:Name");
    entry->changedActionWithValue.Add(
        [&](const std::string& text) { log.push_back(text + "/" + entry->displayText->AssignedText()); });
    entry->OnChanged("Ada");
    entry->OnChanged("");
    EXPECT_THAT(log, ElementsAre("Ada/Ada", "/en:Name"));
}

TEST_F(ControlNodesTest, SwitchesAndTogglesStoreTheirStateBeforeTheyReport) {
    LoadNodes(R"(
        switch: {UiDataStorageNodeSwitch: {defaultState: true}}
        toggle: {UiDataStorageNodeToggle: {}})");
    const auto flip = Node<UiDataStorageNodeSwitch>("switch");
    // Reads the state inside the handler. It starts as on, so the first press must already report
    // "off".
    flip->toggledAction.Add([&] { log.push_back(flip->state.Value() ? "on" : "off"); });
    flip->OnPressed();
    flip->OnPressed();

    const auto toggle = Node<UiDataStorageNodeToggle>("toggle");
    toggle->OnTickedChanged(true);
    // Added after the first change. That one went to the bus, and the next goes to this handler
    // alone.
    toggle->tickedAction.Add(Note("handled"));
    toggle->OnTickedChanged(false);
    EXPECT_THAT(log, ElementsAre("off", "on", "bus ticked", "handled"));
}

TEST_F(ControlNodesTest, APagerReportsWhatChangedForEachView) {
    const auto pager = CreateAsset<UiDataStorageNodeScrollViewPageSnap>();
    pager->InstanceHasRegistered.Add(Note("registered"));
    pager->InstancePageHasChanged.Add(Note("page"));
    pager->InstancePageCountHasChanged.Add(Note("count"));
    pager->InstancePriorityPageHasChanged.Add(Note("priority"));
    // A view without an identifier is ignored. For a new view only values other than zero are
    // reported, so "a" gives page and count, and "b" gives just the priority. Repeating the same
    // values reports nothing.
    pager->RegisterInstance("", 1, 1, 1);
    pager->RegisterInstance("a", 2, 5, 0);
    pager->RegisterInstance("a", 2, 5, 0);
    pager->RegisterInstance("b", 0, 0, 1);
    EXPECT_THAT(log, ElementsAre("registered", "page", "count", "registered", "priority"));
    EXPECT_EQ(pager->FirstInstancePage(), 2);

    // Removes the view in the middle of the report about it. The rest of that update must cope
    // with the missing entry; afterwards "b" is the one view left, with its count of 0.
    pager->instancePageChanged.Add([&](const std::string& id) { pager->UnregisterInstance(id); });
    pager->RegisterInstance("a", 3, 6, 0);
    EXPECT_EQ(pager->InstanceCount(), 1);
    EXPECT_EQ(pager->FirstInstancePageCount(), 0);
}

TEST_F(ControlNodesTest, ATabViewTracksItsViewsTabOnlyWhenAskedTo) {
    const auto tabs = CreateAsset<UiDataStorageNodeTabView>();
    // With no view registered there is no first one to ask, so this throws instead of returning a
    // default.
    EXPECT_THROW(tabs->FirstInstanceCurrent(), InvalidOperationError);
    tabs->InstanceHasRegistered.Add(Note("registered"));
    tabs->InstanceCurrentHasChanged.Add(Note("changed"));
    tabs->RegisterInstance("strip", 0);
    tabs->RegisterInstance("strip", 0);
    // Turning tracking off stops the copy into the node's own value, which stays at 0. The view's
    // entry is still updated to 2 and the change is still reported.
    tabs->trackChanges = false;
    tabs->RegisterInstance("strip", 2);
    EXPECT_THAT(log, ElementsAre("registered", "changed", "changed"));
    EXPECT_EQ(tabs->current.Value(), 0);
    EXPECT_EQ(tabs->FirstInstanceCurrent(), 2);
}

TEST_F(ControlNodesTest, CanvasGroupsAskTheirViewsAboutTapsUntilShutdown) {
    LoadNodes(R"(
        group: {UiDataStorageNodeCanvasGroup: {}}
        combined: {UiDataStorageNodeCombinedCanvasGroup: {}})");
    const auto group = Node<UiDataStorageNodeCanvasGroup>("group");
    // Nobody can answer yet, and no answer counts as a miss.
    EXPECT_FALSE(group->CheckValidUiTapOnChild({}));
    group->processValidUiTapAction.Add([&](const TouchedObjectInfo& info, const auto& reply) {
        log.push_back("asked");
        reply(info.HasObject());
    });
    const TouchedObjectInfo tap{SceneObject::Create("Tapped"), nullptr};
    // The group asks its views only when someone listens for the result, so this tap leaves no
    // "asked" in the log.
    host->validTap(tap);  // Nobody wants the answer yet.

    group->validUiTapAction.Add(
        [&](bool hit, const TouchedObjectInfo&) { log.push_back(hit ? "hit" : "missed"); });
    const auto combined = Node<UiDataStorageNodeCombinedCanvasGroup>("combined");
    // The combined group gets its answer through a call back into OnValidUiTap, and false means
    // that the tap was outside.
    combined->validTapOnUiObjectEventForPopulator.Add([&] { combined->OnValidUiTap(false); });
    combined->onOutsideCanvasGroupClicked.Add(Note("outside"));
    host->validTap(tap);
    // A direct question is asked again and adds the second "asked", but it does not notify the
    // listeners for the result.
    EXPECT_TRUE(group->CheckValidUiTapOnChild(tap));
    nodes->Shutdown();
    // Shutdown must have detached both groups from the host, so this last tap adds nothing to the
    // log.
    host->validTap(tap);
    EXPECT_THAT(log, ElementsAre("asked", "hit", "outside", "asked"));
}

}  // namespace
}  // namespace Halvix
