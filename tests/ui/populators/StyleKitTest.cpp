/*
 * Checks the shared templates as they look on screen, by tapping them and reading colours out of a
 * picture of the frame. A panel puts a template next to a populator bound to a node, the test
 * changes the node or taps, and pixels or edges are then compared.
 */
#include "support/engine/Pictures.h"
#include "support/ui/populators/ViewTest.h"

namespace Halvix {
namespace {

using namespace Engine;

/// The templates of content/ui, bound to nodes as a screen binds them.
class StyleKitTest : public ViewTest {
protected:
    // The share is a fraction of the object's screen rect, counted from its minimum corner: for an
    // area of 200 by 50, a share of (0.5, 0.08) is the point 100 across and 4 up.
    Colour32 PixelOf(const std::string& name, Vector2 share) const {
        const Rect area = OnScreen(name);
        return Probe(TakePicture(), area.Min() + Vector2::Scale(area.Size(), share));
    }
};

TEST_F(StyleKitTest, AButtonIsPressedThroughItsLabelAndTurnsGreyWhenDisabled) {
    LoadPanel("  buy: {UiDataStorageNodeButton: {}}",
              "  - {template: ui/price_button, name: Buy, components: [UiButtonPopulator: buy]}");
    const auto buy = Node<UiDataStorageNodeButton>("buy");
    int presses = 0;
    buy->pressedAction.Add([&] { ++presses; });
    const Vector2 lip(0.5f, 0.08f);

    // The tap is aimed at the label within the template, not at the button; the press must pass
    // through to Buy.
    Gestures::Tap(CentreOf("Price"));
    RunSeconds(0.5);
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(PixelOf("Buy", lip), IsColour(*Colour::Parse("#238f3a")));

    buy->pressEnabled.SetValue(false);
    RunFrames();
    Gestures::Tap(CentreOf("Price"));
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(PixelOf("Buy", lip), IsColour(*Colour::Parse("#8683a3")));
}

TEST_F(StyleKitTest, ASwitchSlidesFromEndToEndAndShowsGreenOnlyWhenOn) {
    LoadPanel("  sound: {UiDataStorageNodeSwitch: {}}",
              "  - {template: ui/switch, name: Sound, components: [UiSwitchPopulator: sound]}");
    const auto green = [] { return CountPixels(TakePicture(), *Colour::Parse("#5fd344")); };
    // The knob's edges are compared with the switch's own, to within half a unit, at the low end
    // when off and at the high end when on.
    EXPECT_NEAR(OnScreen("Knob").Min().x, OnScreen("Sound").Min().x, 0.5f);
    EXPECT_EQ(green(), 0);

    Gestures::Tap(CentreOf("Sound"));
    RunSeconds(0.5);
    EXPECT_NEAR(OnScreen("Knob").Max().x, OnScreen("Sound").Max().x, 0.5f);
    EXPECT_GT(green(), 3000);
}

TEST_F(StyleKitTest, AProgressBarIsFilledAsFarAsItsNodeSays) {
    LoadPanel("  level: {UiDataStorageNodeProgress: {defaultValue: 0.5}}",
              "  - {template: ui/progress_bar, name: Level, components: [UiProgressPopulator: level]}");
    // The two probes lie just either side of the edge at 0.5, one on the filled part and one on
    // the empty part.
    EXPECT_THAT(PixelOf("Level", {0.45f, 0.6f}), IsColour(*Colour::Parse("#6fe04a")));
    EXPECT_THAT(PixelOf("Level", {0.55f, 0.6f}), IsColour(*Colour::Parse("#463b85")));
}

}  // namespace
}  // namespace Halvix
