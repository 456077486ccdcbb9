/*
 * Follows UI panels through their life: loading from a scene, opening, cloning list rows,
 * surviving or ending with a scene change, and closing. Tests add panel content under a name, load
 * it through the manager and let frames pass until the completion callback hands over the panel.
 * Loading blocks input, and much of what is checked here is that this block is given back on every
 * tested way out: success, failure, cancelling, refusal or closing early. Callbacks and
 * notifications append words to the shared steps list, so one comparison checks both what happened
 * and in which order. The last tests cover taps, blockers and occlusion.
 */
#include "data/assets/AssetManager.h"
#include "engine/object/ObjectHeap.h"
#include "engine/object/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "support/engine/Gestures.h"
#include "support/engine/UiTest.h"
#include "support/ui/manager/PanelTest.h"
#include "ui/binding/lists/UiDataStorageNodeCell.h"
#include "ui/binding/panels/UiDataPanelLoadingScreen.h"
#include "ui/binding/presentation/UiDataStorageNodeAnimate.h"
#include "ui/manager/input/StandaloneInputModuleExtended.h"
#include "ui/manager/panels/UiPanel.h"

namespace Halvix {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Animate = UiDataStorageNodeAnimate;
using Panel = UiManager::Panel;
using Schema = UiDataPanelLoadingScreen;

// The label names pop as its animator and both belong to the row, so cloning a row must point the
// label's copy at the copy of pop, not at the template's. The label comes first in the cell, which
// is why tests reach it as components[0].
constexpr const char* RowNodes = R"(
  schema: {UiDataPanelLoadingScreen: {mainLoadingTransition: slide}}
  slide: {UiDataStorageNodeAnimate: {}}
  rows: {UiDataStorageNodeList: {element: row}}
  row: {UiDataStorageNodeCell: {components: [label, pop]}}
  label: {UiDataStorageNodeOutline: {animatorList: [pop]}}
  pop: {UiDataStorageNodeAnimate: {}})";

constexpr const char* OneButton = "- {name: Buy, components: [Image, Button]}";

// The using declarations make the delayed actions callable from a test, and the pause calls are
// kept in the order they arrive.
class OpenedPanel : public Panel {
public:
    using Panel::DelayedAction;
    using Panel::DelayedActionBlocked;
    using Panel::Panel;

    void OnPause(bool paused) override { pauses.push_back(paused); }

    std::vector<bool> pauses;
};

class UiManagerTest : public PanelTest {
protected:
    std::vector<std::string> steps;
};

TEST_F(UiManagerTest, ALoadBlocksInputUntilAFrameAfterItsCompletion) {
    AddPanel("shop", RowNodes, OneButton);
    // Records the manager's block and the state of the panel's own raycaster together, since both
    // decide whether a touch gets through.
    const auto note = [&](const std::string& step) {
        const bool touchable = ComponentOf<GraphicRaycaster>("Panel")->Enabled();
        steps.push_back(step + (ui->InputBlocked() ? " blocked" : " free") + (touchable ? " on" : " off"));
    };
    ui->Listen<NotificationUiPanel>(
        ui, [&](const NotificationUiPanel& message) { note(EnumName(message.panelState)); });
    ui->Load<Panel>("shop", [&](const Ref<Panel>& loaded) {
        panel = loaded;
        // The panel can be found by name before its completion callback runs.
        EXPECT_EQ(ui->GetPanelByName("shop"), loaded);
        EXPECT_EQ(Node<Animate>("slide")->GetManager(), ui);
        note("complete");
    });
    // Blocked as soon as Load returns, before a single frame has passed; while blocked, even a
    // finger that touches nothing counts as handled.
    EXPECT_TRUE(ui->InputBlocked());
    EXPECT_TRUE(ui->IsHandlingInput(3));

    ASSERT_TRUE(RunUntil([&] { return panel != nullptr; }));
    note("same frame");
    RunFrames();
    note("next frame");
    // Panels have an event system field of their own, yet only one event system may exist across
    // the loaded scenes.
    EXPECT_EQ(Service<Engine::Scenes>().FindComponents<Engine::EventSystem>().size(), 1u);
    EXPECT_FALSE(ui->HasCameraCanvas());
    panel->Close();
    // Completion comes before the Opened message, and input returns only a frame later, so a tap
    // cannot reach a panel in the frame it appears. Close announces itself at once, with no frame
    // in between.
    EXPECT_THAT(steps, ElementsAre("complete blocked off", "Opened blocked off", "same frame blocked off",
                                   "next frame free on", "Closed free on"));
    EXPECT_THROW(ui->GetPanelByName("shop"), KeyNotFoundError);
}

TEST_F(UiManagerTest, RowsAreClonedWithTheirReferencesAndClosingLeavesNothingBehind) {
    AddPanel("shop", RowNodes, OneButton);
    const auto useAndClose = [&] {
        OpenPanel("shop");
        EXPECT_EQ(panel->GetPanelData<Schema>()->mainLoadingTransition, Node<Animate>("slide"));
        const auto rows = Node<UiDataStorageNodeList>("rows");
        // The template row does not count as an element of its list.
        EXPECT_EQ(rows->Count(), 0);
        const auto first = ui->CloneListElement<UiDataStorageNodeCell>(panel, rows, "first");
        // The flag puts the new row among the disabled nodes of the list.
        const auto second = ui->CloneListElement(panel, rows, "second", true).Cast<UiDataStorageNodeCell>();
        EXPECT_TRUE(rows->DisabledNodes().contains(second));
        // One pop belongs to the template and one to each of the two clones.
        EXPECT_EQ(panel->FindDataStorageNodeList<Animate>("pop").size(), 3u);

        const auto pop = panel->FindDataStorageNode<Animate>("pop", "second");
        EXPECT_EQ(pop, second->FirstComponent<Animate>());
        pop->SetAnimationTimeValues(1);
        pop->SetAnimateState(Animate::State::Forward);
        RunFrames(2);
        // Only the second row's pop is playing, so a count on the first row would mean that the
        // clones share a reference.
        EXPECT_EQ(second->components[0]->AnimatorReferenceCount(), 1);
        EXPECT_EQ(first->components[0]->AnimatorReferenceCount(), 0);

        ui->RemoveListElement(panel, rows, rows->Nodes().front());
        EXPECT_THAT(rows->Nodes(), ElementsAre(second));
        EXPECT_FALSE(panel->FindDataStorageNode<Animate>("pop", "first"));
        // Clears the fixture's own reference as well, so that it does not keep the closed panel on
        // the heap while objects are counted.
        ui->Close(std::exchange(panel, nullptr));
    };
    const auto countAfterUse = [&] {
        useAndClose();
        // Objects are released over the next frames, so the count is taken after them.
        RunFrames(3);
        return GetRuntime().Heap().Count();
    };
    // The first use may fill caches that stay for good. Later uses must end at the same count, so
    // anything lost on each opening shows up as growth.
    const std::size_t withCaches = countAfterUse();
    EXPECT_EQ(countAfterUse(), withCaches);
    EXPECT_EQ(countAfterUse(), withCaches);
    EXPECT_FALSE(Service<Engine::Scenes>().Find("shop"));
}

TEST_F(UiManagerTest, ARowTemplateInItsOwnFileFollowsTheNodesOfAReopenedPanel) {
    AddContent("row_view.yaml", "components: [UiDataStorageLoader: {asset: shop_nodes}]");
    AddPanel("shop", RowNodes, "- {template: row_view, name: Row}");
    // The panel is opened twice because a row that kept the nodes of the first opening would look
    // right until the second.
    OpenPanel("shop")->Close();
    RunFrames(2);
    OpenPanel("shop");
    EXPECT_EQ(ComponentOf<UiDataStorageLoader>("Row")->UiAsset(), panel->Data()->UiAsset());
}

TEST_F(UiManagerTest, ABrokenSceneThrowsAndGivesInputBack) {
    // The UiPanel sits on a child, where the search for the panel's root object does not find it.
    AddContent("scenes/nested.yaml", "objects: [children: [components: [UiPanel]]]");
    AddPanel("no_data", "", "", "dataStorage: null");
    AddPanel("no_events", "", "", "eventSystem: null");
    AddPanel("no_list", "", "", "secondaryDataStorageList: null");
    for (const auto& [name, complaint] : std::vector<std::pair<std::string, std::string>>{
             {"nested", "Could not find the UiPanel object in the scene: "},
             {"no_data", "Panel's dataStorage field is null in the scene: "},
             {"no_events", "Panel's eventSystem field is null in scene: "},
             {"no_list", "Panel's secondard data storage node list is null in scene: "}}) {
        ui->Load<Panel>(name, [] { FAIL(); });
        RunFrames(5);
        // One error per broken scene, ending in the scene's name; the complaint has to match
        // letter for letter.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint + name)));
        EXPECT_FALSE(ui->InputBlocked() || ui->HasPanel(name)) << name;
    }
}

TEST_F(UiManagerTest, AFailedCancelledOrRefusedLoadGivesInputBack) {
    AddPanel("shop", "");
    DefaultAsynchronousOperation<Ref<Panel>> operation;
    operation.failedAction.Add([&] { steps.push_back("failed"); });
    operation.cancelAction.Add([&] { steps.push_back("cancelled"); });
    // The same operation object serves three loads in turn, so its callbacks also show that each
    // load reports just its own outcome.
    ui->Load("missing", operation);
    RunFrames(5);
    TakeErrors();
    // Cancelling acts at once: the callback has run and the block is gone before another frame.
    ui->Load("shop", operation)->Cancel();
    EXPECT_THAT(steps, ElementsAre("failed", "cancelled"));
    EXPECT_FALSE(ui->InputBlocked());

    // Lets the cancelled load run out before the same name is opened again.
    RunFrames(5);
    OpenPanel("shop");
    // A name that is already open is refused by the call itself, which must leave neither a block
    // nor a change to the open panel.
    EXPECT_THROW(ui->Load("shop", operation), ArgumentError);
    EXPECT_FALSE(ui->InputBlocked());
    EXPECT_EQ(ui->GetPanelByName("shop"), panel);
}

TEST_F(UiManagerTest, OfTwoOverlappingLoadsOfANameTheLaterLeavesNoScene) {
    AddPanel("shop", "", OneButton);
    const std::size_t scenes = Service<Engine::Scenes>().Loaded().size();
    ui->Load<Panel>("shop", [&] { steps.push_back("first"); });
    // Neither panel exists yet, so both calls are accepted. The clash shows only when the second
    // scene arrives: it is logged as an error, its callback is not run and its scene is unloaded,
    // leaving one scene more than before.
    ui->Load<Panel>("shop", [&] { steps.push_back("second"); });
    RunFrames(10);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already loaded: shop")));
    EXPECT_THAT(steps, ElementsAre("first"));
    EXPECT_EQ(Service<Engine::Scenes>().Loaded().size(), scenes + 1);
    EXPECT_FALSE(ui->InputBlocked());
}

TEST_F(UiManagerTest, APanelClosedInItsOwnCompletionIsNeverAnnouncedAsOpen) {
    AddPanel("shop", "");
    ui->Listen<NotificationUiPanel>(
        ui, [&](const NotificationUiPanel& message) { steps.push_back(EnumName(message.panelState)); });
    // Opened would normally follow the completion callback. As the panel is already closed by
    // then, only Closed may be heard, and the block has to go all the same.
    ui->Load<Panel>(
        "shop", [](const Ref<Panel>& loaded) { loaded->Close(); }, {}, {}, true);
    RunFrames(10);
    EXPECT_THAT(steps, ElementsAre("Closed"));
    EXPECT_FALSE(ui->InputBlocked() || ui->HasPanel("shop"));
}

TEST_F(UiManagerTest, ATapListenersPanelMayOutliveTheInputModule) {
    LoadPanel("\n  group: {UiDataStorageNodeCanvasGroup: {}}");
    // The module goes while the panel is still open, so Close has to manage without it.
    Engine::DestroyNow(ui->InputModule());
    RunFrames(2);
    EXPECT_NO_THROW(panel->Close());
}

TEST_F(UiManagerTest, AnIdentifierChoosesOnlyAmongSeveralSchemas) {
    LoadPanel("only: {UiDataPanelLoadingScreen: {}}");
    // With a single schema of the type the identifier is ignored, even one that names nothing.
    EXPECT_EQ(panel->GetPanelData<Schema>("other"), Node<Schema>("only"));
    EXPECT_FALSE(panel->GetPanelData<Animate>());

    LoadPanel("a: {UiDataPanelLoadingScreen: {}}\nb: {UiDataPanelLoadingScreen: {}}");
    EXPECT_EQ(panel->GetPanelData<Schema>("b"), Node<Schema>("b"));
    // Among several schemas an unknown identifier gives null, whereas leaving it out is an error
    // that lists the candidates.
    EXPECT_FALSE(panel->GetPanelData<Schema>("c"));
    EXPECT_THROW_SAYING(
        panel->GetPanelData<Schema>(), ArgumentError,
        "no identifier was specified: UiDataPanelLoadingScreen[a], UiDataPanelLoadingScreen[b]");
}

TEST_F(UiManagerTest, ASceneChangeKeepsOnlyWhatIsPersistent) {
    AddContent("shared.yaml", "{UiDataStorageAsset: {}, assets: {schema: {UiDataPanelLoadingScreen: {}}}}");
    for (const char* name : {"passing", "staying"}) {
        AddPanel(name, "", "- {name: Shared, components: [UiDataStorage: {asset: shared}]}",
                 "secondaryDataStorageList: [Shared]");
    }
    const auto passing = OpenPanel("passing");
    const auto staying = OpenPanel<OpenedPanel>("staying", true);
    const auto shared = passing->GetSecondaryPanelData<Schema>();
    // Both panels refer to the same asset, so they get the very same node and not a copy each.
    EXPECT_EQ(staying->GetSecondaryPanelData<Schema>(), shared);
    int shutdowns = 0;
    shared->shutdownEvent.Add([&] { ++shutdowns; });

    StartScene<TestUiManager>();
    RunFrames(3);
    // The node is shut down once, although two panels list it.
    EXPECT_EQ(shutdowns, 1);
    // The persistent panel is paused for the change and resumed after it.
    EXPECT_THAT(staying->pauses, ElementsAre(true, false));
    EXPECT_FALSE(ui->HasPanel("passing") || Service<Engine::Scenes>().Find("passing"));
    EXPECT_TRUE(ui->HasPanel("staying") && Service<Engine::Scenes>().Find("staying"));

    // The new scene has no UI manager, so even the persistent panel goes.
    StartScene<>();
    RunFrames(3);
    EXPECT_FALSE(Service<Engine::Scenes>().Find("staying"));
    EXPECT_FALSE(Engine::EventSystem::Current());
}

TEST_F(UiManagerTest, DelayedActionsRunByTheUiClockAndEndWithThePanel) {
    AddPanel("shop", "");
    const auto shop = OpenPanel<OpenedPanel>("shop");
    shop->DelayedAction(0, [&] { steps.push_back("now"); });
    // Game time stands still from here on, so what still runs must be using the UI clock.
    Service<Engine::Time>().SetTimeScale(0);
    RunFrames(1, 0.05);
    shop->DelayedActionBlocked(0.125f, [&] { steps.push_back(ui->InputBlocked() ? "blocked" : "free"); });
    // Two frames make 0.10 s, short of 0.125; the third reaches 0.15 and runs the action. Input is
    // still blocked inside the action and free right after it.
    RunFrames(2, 0.05);
    EXPECT_THAT(steps, ElementsAre("now"));
    RunFrames(1, 0.05);
    EXPECT_THAT(steps, ElementsAre("now", "blocked"));
    EXPECT_FALSE(ui->InputBlocked());

    shop->DelayedActionBlocked(0.1f, [] { FAIL(); });
    // Closing drops the waiting action and its block together. The half second that follows would
    // let it fire if it were still pending.
    shop->Close();
    EXPECT_FALSE(ui->InputBlocked());
    RunSeconds(0.5);
}

TEST_F(UiManagerTest, ButtonsAnswerOnlyOnceEveryBlockerIsDisposed) {
    LoadPanel("", OneButton);
    int clicks = 0;
    ComponentOf<Engine::Button>("Buy")->Clicked.Add([&] { ++clicks; });
    const auto first = ui->BlockInput();
    const auto second = ui->BlockInput();
    first->Dispose();
    // A second Dispose throws, so it cannot quietly lift the block that the other handle still
    // holds.
    EXPECT_THROW_SAYING(first->Dispose(), InvalidOperationError, "DisableHandle has already been disposed");
    Engine::Gestures::Tap(CentreOf("Buy"));
    EXPECT_EQ(clicks, 0);
    second->Dispose();
    Engine::Gestures::Tap(CentreOf("Buy"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui->IsHandlingInput(0));
    Engine::Gestures::Press({5, 5});
    // The finger is down on empty space, so the UI does not claim it.
    EXPECT_FALSE(ui->IsHandlingInput());
    EXPECT_TRUE(panel->IsTouchOver(CentreOf("Buy")));
    EXPECT_FALSE(panel->IsTouchOver({5, 5}));

    EXPECT_TRUE(ui->AcquireSingleTouch());
    // Only one caller per frame gets the touch; the next frame offers it again.
    EXPECT_FALSE(ui->AcquireSingleTouch());
    RunFrames();
    EXPECT_TRUE(ui->AcquireSingleTouch());
}

TEST_F(UiManagerTest, OnlyOpaqueOccludersCountAndEachChangeIsToldOnce) {
    ui->Listen<ScreenHasBecomeOccludedByUiNotification>(ui, [&] { steps.push_back("hidden"); });
    ui->Listen<ScreenHasStoppedBeingOccludedByUiNotification>(ui, [&] { steps.push_back("shown"); });
    LoadPanel("", R"(
      - name: Group
        rect: stretch
        components: [CanvasGroup]
        children:
          - {name: A, rect: {anchors: bottom-left, size: 10}, components: [Image, Occluder: {image: .}]}
          - {name: B, rect: {anchors: bottom-left, size: 10, position: 100}, components: [HalvixImage, Occluder: {image: .}]})",
              "occluders: [Group/A, Group/B]");
    RunFrames(3);
    // A covers 0 to 10 and B 100 to 110 on both axes, and the area is the box around the two.
    EXPECT_THAT(ui->GetOcclusionArea(), testing::Optional(Engine::IsRect(0, 0, 110, 110)));
    // This rectangle begins exactly where the area ends, and sharing an edge is not overlap.
    EXPECT_FALSE(ui->IsRectangleOccluded({110, 0, 50, 50}));
    // Anything short of full opacity disqualifies an occluder, even when it comes from a parent
    // group. The answer is renewed by frames, so the old one still stands on the next line.
    ComponentOf<Engine::CanvasGroup>("Group")->SetAlpha(0.999f);
    EXPECT_TRUE(ui->IsScreenOccluded());
    RunFrames(3);
    EXPECT_THAT(steps, ElementsAre("hidden", "shown"));
}

TEST_F(UiManagerTest, AValidTapGoesDownAndUpOnOneObjectOrButton) {
    LoadPanel("", R"(
      - rect: top-left
        components: [Button]
        children:
          - {name: Label, components: [Image]}
          - {name: Icon, rect: {position: [100, 0]}, components: [Image]}
      - {name: Other, components: [Image, Button]}
      - {name: Plain, rect: bottom-left, components: [Image]}
      - {name: Veil, rect: bottom-right, tag: InvisibleUI, components: [NonDrawingGraphic]})");
    ui->ValidTapEvent()->Add(
        [&](const TouchedObjectInfo& info) { steps.push_back(info.touchedObject->Name()); });
    // Label and Icon lie under one button, so sliding between them is still a tap, reported for
    // the object where the finger lifts. Crossing to another object is not, and neither is a tap
    // on the one tagged InvisibleUI.
    for (const auto& [down, up] : {std::pair("Label", "Icon"),
                                   {"Label", "Other"},
                                   {"Plain", "Veil"},
                                   {"Veil", "Veil"},
                                   {"Plain", "Plain"}}) {
        Engine::Gestures::Drag(CentreOf(down), CentreOf(up));
    }
    Engine::Gestures::Tap({400, 700});
    EXPECT_THAT(steps, ElementsAre("Icon", "Plain"));
}

}  // namespace

}  // namespace Halvix
