/*
 * Drives button views with simulated pointers and keys and checks what reaches the data nodes
 * behind them. A test loads a panel, acts on an object's screen position and compares the words
 * that the node's actions have logged. TakeLog hands back the log and empties it, so a comparison
 * covers just the steps since the one before.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "support/ui/populators/ViewTest.h"

namespace Halvix {
namespace {

using namespace Engine::Gestures;

class ButtonPopulatorTest : public ViewTest {
protected:
    // Both arguments are pasted into YAML flow maps: nodeFields sets up the node, viewFields the
    // populator that shows it. Cover has an unnamed node whose actions are not recorded, so a
    // logged word can come only from buy.
    void Load(const std::string& nodeFields = {}, const std::string& viewFields = {}) {
        LoadPanel("buy: {UiDataStorageNodeButton: {" + nodeFields + "}}", R"(
          - {name: Buy, components: [Image, Button, UiButtonPopulator: {node: buy, )" +
                                                                              viewFields + R"(}]}
          - {name: Cover, active: false, components: [Image, Button, UiButtonPopulator: {node: {}}]})");
        node = Node<UiDataStorageNodeButton>("buy");
        centre = CentreOf("Buy");
        Record(node->pressedDownAction, "down");
        Record(node->pressedUpAction, "up");
        Record(node->pressedAction, "press");
        Record(node->heldAction, "held");
    }

    Ref<UiDataStorageNodeButton> node;
    Vector2 centre;
};

TEST_F(ButtonPopulatorTest, ALongPressIsAHoldInstead) {
    Load("holdDuration: 1, animation: LightClick");
    // Half a second stays under the holdDuration of 1 and ends as a press. 1.2 seconds passes it,
    // so held comes while the finger is still down and no press follows the up.
    for (const auto& [seconds, expected] :
         {std::pair{0.5, Words{"down", "up", "press"}}, {1.2, {"down", "held", "up"}}}) {
        Press(centre);
        EXPECT_TRUE(ComponentOf<Engine::ClipPlayer>("Buy")->IsPlaying());
        RunSeconds(seconds);
        Lift();
        EXPECT_EQ(TakeLog(), expected);
    }
}

TEST_F(ButtonPopulatorTest, ALostReleaseLeavesNoHoldAndNoPress) {
    Load("holdDuration: 1");
    Press(centre);
    // Switched off while the finger is down, the node misses the up. It is on again before the two
    // seconds run, so a hold still counting from the press would have time to fire and show in the
    // log.
    node->pressEnabled.SetValue(false);
    Lift();
    node->pressEnabled.SetValue(true);
    RunSeconds(2);
    EXPECT_EQ(TakeLog(), Words{"down"});

    Engine::SendEvent(Named("Buy"), &Engine::IClickHandler::OnPointerClick, Engine::PointerEvent());
    Named("Buy")->SetActive(false);
    Named("Buy")->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeLog(), Words{});
}

TEST_F(ButtonPopulatorTest, AHandlerMayRestartOrDestroyTheButton) {
    Load();
    // This runs between up and press and destroys the button there; the press must still be logged
    // after it.
    node->pressedUpAction.Add([button = Named("Buy")] {
        button->SetActive(false);
        button->SetActive(true);
        Destroy(button);
    });
    Tap(centre);
    EXPECT_EQ(TakeLog(), (Words{"down", "up", "press"}));
}

TEST_F(ButtonPopulatorTest, SwipesAndSecondFingersAreNoPress) {
    Load({}, "preventAccidentalSwipeTouch: true, multiTouchCancelsButtonInteraction: true");
    // The same move of 30 units counts as a swipe with 5 as the last argument, and as a press with
    // 20 further down.
    Drag(centre, centre + Vector2(30, 0), 5);
    EXPECT_EQ(TakeLog(), (Words{"down", "up"}));

    Press(centre);
    // The second pointer, index 1, lands while the first is down. That cancels the interaction for
    // good: lifting both logs neither up nor press.
    Press({5, 5}, 1);
    Lift();
    Lift(1);
    EXPECT_EQ(TakeLog(), Words{"down"});

    Drag(centre, centre + Vector2(30, 0), 20);
    EXPECT_EQ(TakeLog(), (Words{"down", "up", "press"}));
}

TEST_F(ButtonPopulatorTest, TheBackKeyPressesOnlyAnUncoveredButtonAndNeverItsCover) {
    Load("backButtonMode: BackOnly");
    Tap(centre);
    Named("Cover")->SetActive(true);
    TapKey(Engine::Key::Escape);
    EXPECT_EQ(TakeLog(), Words{});
    EXPECT_EQ(ComponentOf<Engine::Button>("Cover")->State(), Engine::SelectionState::Normal);

    Named("Cover")->SetActive(false);
    RunFrames();
    TapKey(Engine::Key::Escape);
    EXPECT_EQ(TakeLog(), (Words{"down", "up", "press"}));
}

TEST_F(ButtonPopulatorTest, ADisabledButtonChangesColourAndIgnoresTaps) {
    Load("disabledColour: '#000000', pressEnabled: false", "imageChangeFlags: [Colour]");
    Tap(centre);
    EXPECT_EQ(TakeLog(), Words{});
    EXPECT_EQ(ComponentOf<Engine::Image>("Buy")->GetColour(), Colour::Black());
    node->pressEnabled.SetValue(true);
    RunFrames();
    EXPECT_EQ(ComponentOf<Engine::Image>("Buy")->GetColour(), Colour::White());
}

TEST_F(ButtonPopulatorTest, SwitchesLinksAndDraggableButtonsReportToTheirNodes) {
    LoadPanel(R"(
      sound: {UiDataStorageNodeSwitch: {}}
      link: {UiDataStorageNodeUrlButton: {url: "https://example.com"}}
      grip: {UiDataStorageNodeDraggableButton: {}})",
              R"(
      - name: Switch
        components: [Image, Button, UiSwitchPopulator: {node: sound, slider: Knob, sliderOffset: [2, 0]}]
        children: [{name: Knob, rect: {size: 20}}]
      - {name: Link, rect: {anchors: top}, components: [RichText, Button, UiUrlButtonPopulator: link]}
      - {name: Grip, rect: {anchors: bottom}, components: [Image, Button, UiButtonDraggablePopulator: grip]})");
    Tap(CentreOf("Switch"));
    RunSeconds(0.1);
    // The full way is 40, the sliderOffset of 2 times the Knob's size of 20. After 0.1 seconds
    // less than half of it is done, and by 0.3 seconds the Knob rests exactly at its end.
    EXPECT_NEAR(PlaceOf("Knob").x, 16, 3);
    RunSeconds(0.2);
    EXPECT_EQ(PlaceOf("Knob").x, 40);

    Record(Node<UiDataStorageNodeUrlButton>("link")->pressedActionWithData, "open");
    Tap(CentreOf("Link"));
    EXPECT_EQ(TakeLog(), Words{"open " + Shown("Link")});

    // The handler owns a share of this vector, so the pointer stays valid for as long as the node
    // keeps the handler, even past the end of the test body.
    const auto last = std::make_shared<Vector2>();
    Node<UiDataStorageNodeDraggableButton>("grip")->dragAction.Add(
        [last](const Engine::PointerEvent* drag) { *last = drag->position; });
    Drag(CentreOf("Grip"), {300, 300});
    EXPECT_EQ(*last, Vector2(300, 300));
}

TEST_F(ButtonPopulatorTest, ASwitchWithNoKnobAndALinkWithNoTextStillWork) {
    LoadPanel(R"(
      sound: {UiDataStorageNodeSwitch: {}}
      link: {UiDataStorageNodeUrlButton: {url: "https://example.com"}})",
              R"(
      - {name: Switch, components: [Image, Button, UiSwitchPopulator: sound]}
      - {name: Link, rect: {anchors: top}, components: [Image, Button, UiUrlButtonPopulator: link]})");
    Record(Node<UiDataStorageNodeSwitch>("sound")->toggledAction, "toggled");
    Record(Node<UiDataStorageNodeUrlButton>("link")->pressedAction, "followed");
    Tap(CentreOf("Switch"));
    Tap(CentreOf("Link"));
    EXPECT_EQ(TakeLog(), (Words{"toggled", "followed"}));
}

}  // namespace
}  // namespace Halvix
