/*
 * Builds one complete shop panel from two text layouts, one for nodes and one for views, and
 * drives it both as a player and as the game. The fixture's constructor loads the layouts, fills
 * ten rows and connects the button actions; the tests then tap, drag and select, and read the
 * outcome from the widgets. Setting a node's value changes what is shown, while a tap runs a
 * node's pressed action, which in turn changes other nodes. Rows are looked up by child order, so
 * they have to be created in lane order.
 */
#include "engine/ui/graphics/Image.h"
#include "support/engine/Pictures.h"
#include "support/ui/populators/ViewTest.h"

namespace Halvix {
namespace {

// The keys are the names that the views and tests use to find these nodes, so a renamed key must
// change in all three places. The row cell is the pattern for the list: each clone gets its own
// name, buy and owned nodes. Since owned starts Off, a new row shows Buy and hides Tick.
constexpr const char* ShopNodes = R"(
coins: {UiDataStorageNodeNumberText: {}}
toggle: {UiDataStorageNodeButton: {}}
page: {UiDataStorageNodeSelectorGeneric: {}}
scrollTo: {UiDataStorageNodeSelectorGeneric: {}}
name: {UiDataStorageNodeRawText: {}}
buy: {UiDataStorageNodeButton: {animation: LightClick}}
owned: {UiDataStorageNodeSelectorToggle: {state: Off}}
row: {UiDataStorageNodeCell: {components: [name, buy, owned]}}
rows: {UiDataStorageNodeList: {element: row}}
)";

// Each stateList ties a node's state to the children shown for it: page chooses between Shop and
// About, and owned shows Tick for On and Buy for Off. The child names are also what the tests
// search for.
constexpr const char* Shop = R"(
- {rect: stretch, components: [Graphic: {colour: "#8fd3ff"}]}
- template: ui/counter
  rect: {anchors: top-left, width: 280, margins: [40, 24]}
  overrides: {Amount: {components: [UiRawRichTextPopulator: coins]}}
- template: ui/icon_button
  name: Toggle
  rect: {anchors: top-right, margins: [20, 4]}
  components: [UiButtonPopulator: toggle]
- rect: {anchors: stretch, margins: [10, 10, 10, 160]}
  components:
    - UiSelectorPopulatorSlide: {node: page, offset: [540, 0, 0], duration: 0.3, stateList: [[Shop, Shop], [About, About]]}
  children:
    - {template: ui/panel, name: About, rect: stretch, children: [{template: ui/body, components: [RichText: {text: Thank you!}]}]}
    - template: ui/panel
      name: Shop
      rect: stretch
      children:
        - name: Scroller
          rect: {anchors: stretch, margins: [28, 44, 28, 28]}
          components:
            - Graphic: {colour: "#0000"}
            - RectMask
            - ScrollRect: {content: Rows}
            - ScrollViewSelector: {scrollRect: ., content: Rows, locatorContainerList: [Rows@UiListPopulator]}
            - UiSelectorPopulatorScrollView: scrollTo
          children:
            - name: Rows
              rect: top-stretch
              components:
                - VerticalLayoutGroup: {spacing: 8, controlWidth: true, expandWidth: true}
                - ContentFitter: {height: Preferred}
                - UiListPopulator: rows
              children:
                - template: ui/card
                  components:
                    - UiCellPopulator: row
                    - UiSelectorPopulatorEnable: {node: owned, stateList: [[On, [Tick]], [Off, [Buy]]]}
                  children:
                    - {template: ui/heading, rect: {margins: [32, 0, 220, 0]}, components: [UiRawRichTextPopulator: name]}
                    - {template: ui/icon, name: Tick, rect: {anchors: right, position: [-50, 0]}, components: [Image: {sprite: ui/icons/tick}]}
                    - template: ui/button
                      name: Buy
                      rect: {anchors: right, size: [180, 130], position: [-24, 0]}
                      components: [UiButtonPopulator: buy]
                      overrides: {Label: {components: [RichText: {text: Buy}]}}
)";

/// A little shop. The fixture plays the game's part, and touches only nodes.
class WholePanelTest : public ViewTest {
protected:
    WholePanelTest() {
        LoadPanel(ShopNodes, Shop);
        const auto coins = Node<UiDataStorageNodeNumberText>("coins");
        coins->SetNumber(500);
        for (int lane = 1; lane <= 10; ++lane) {
            const std::string name = "Lane " + std::to_string(lane);
            const auto row =
                ui->CloneListElement<UiDataStorageNodeCell>(panel, Node<UiDataStorageNodeList>("rows"), name);
            const auto buy = row->FirstComponent<UiDataStorageNodeButton>();
            row->FirstComponent<UiDataStorageNodeRawText>()->text.SetValue(name);
            // Lane 3 alone cannot be pressed, which gives the tests a visible button that must not
            // sell.
            buy->pressEnabled.SetValue(lane != 3);
            // The node handles and the lane are captured by value because the action runs long
            // after this loop's locals are gone. A lane costs ten times its number, so lane 2
            // takes 20 coins.
            buy->pressedAction.Add(
                [coins, lane, owned = row->FirstComponent<UiDataStorageNodeSelectorToggle>()] {
                    coins->SetNumber(coins->Number() - 10 * lane);
                    owned->SetCurrentBooleanState(true);
                });
        }
        Node<UiDataStorageNodeButton>("toggle")->pressedAction.Add(
            [page = Node<UiDataStorageNodeSelector>("page")] { page->SetCurrentStateString("About"); });
        Select("page", "Shop");
        // The page slide lasts 0.3 seconds, so half a second leaves the panel at rest before a
        // test measures positions or taps.
        RunSeconds(0.5);
    }

    // Lanes count from 1 and children from 0, hence the subtraction.
    Ref<Transform> Part(int lane, const std::string& name) const {
        return Named("Rows")->GetTransform()->Child(lane - 1)->Find(name);
    }
    // The button is 180 wide and its position lies on its right edge, so moving 90 to the left
    // gives its middle. The position is read on each call and therefore follows the scrolling.
    Vector2 BuyButton(int lane) const { return Part(lane, "Buy")->Position().XY() - Vector2(90, 0); }
};

TEST_F(WholePanelTest, NodesDriveWidgetsAndTouchesDriveNodes) {
    using namespace Engine::Gestures;
    std::vector<Engine::Bitmap> pictures{Engine::TakePicture()};
    EXPECT_EQ(Shown("Amount"), "500");

    Tap(BuyButton(2));
    // Only lane 2 may sell: 500 - 20 = 480. Had lane 3 sold as well, the counter would read 450.
    Tap(BuyButton(3));
    RunFrames(20);
    EXPECT_EQ(Shown("Amount"), "480");
    EXPECT_TRUE(Part(2, "Tick")->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Part(1, "Tick")->GetSceneObject()->ActiveSelf());
    pictures.push_back(Engine::TakePicture());

    // A drag that starts on a button scrolls, and buys nothing.
    Drag(BuyButton(4), BuyButton(2), 30);
    RunSeconds(2);
    EXPECT_GT(PlaceOf("Rows").y, 300);
    EXPECT_EQ(Shown("Amount"), "480");

    // The state to select is the name given to the row when it was cloned. Lane 10 must be
    // scrolled into view before it can be tapped; its price of 100 then brings 480 down to 380.
    Select("scrollTo", "Lane 10");
    RunSeconds(1);
    Tap(BuyButton(10));
    RunFrames(20);
    EXPECT_EQ(Shown("Amount"), "380");
    pictures.push_back(Engine::TakePicture());

    Tap(CentreOf("Toggle"));
    // Nine frames are about half of the 0.3 second slide, so this picture catches both pages on
    // the move.
    RunFrames(9);
    pictures.push_back(Engine::TakePicture());
    RunSeconds(0.5);
    EXPECT_TRUE(Active("About") && !Active("Shop"));
    Engine::SavePicture("whole_panel", Engine::FilmStrip(pictures));
}

TEST_F(WholePanelTest, ViewsOutliveTheirNodesQuietly) {
    Engine::Gestures::Press(BuyButton(1));
    const auto rows = Named("Rows");
    // The nodes go away while a finger still holds a buy button, so the lift reaches a view whose
    // node has been shut down.
    Node<UiDataStorageNodeList>("rows")->GetDataStorageAsset()->Shutdown();
    Engine::Gestures::Lift();
    StartScene<TestUiManager>();
    RunFrames(3);
    // The handle turns false once its object is destroyed, which shows that the new scene really
    // replaced the old panel.
    EXPECT_FALSE(rows);
}

}  // namespace
}  // namespace Halvix
