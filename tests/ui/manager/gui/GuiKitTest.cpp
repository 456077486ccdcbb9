/*
 * Tests a small kit of immediate mode elements, such as groups, labels, buttons and toggles. The
 * fixture draws one root group in each pass of the GUI: bounds are calculated first, then the tree
 * is rendered within them. Tests add elements to that root, then either ask for the bounds
 * directly, tap at computed rows or look at pixels of the finished picture. Drawing and answering
 * clicks both happen inside a pass, so results need frames to run.
 */
#include "core/device/GuiHelper.h"
#include "engine/gui/ImmediateGui.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Gestures.h"
#include "support/engine/Pictures.h"
#include "ui/manager/gui/GuiGroups.h"

namespace Halvix {
namespace {

namespace Gestures = Engine::Gestures;

/// A panel 300 wide at the top left of the 540 x 960 screen. A line of the skin's text is 28 high with its
/// padding.
class GuiKitTest : public Engine::EngineTest {
protected:
    GuiKitTest() {
        gui.PassIsRunning.Add([this] { root.Render(root.CalculateBounds(GuiPositioning(0, 0, 300, 960))); });
    }

    // Touches count y from the bottom of the screen while the panel fills from the top. Row 0 is
    // at 960 - 15 = 945, inside the first line, and row 1 at 917.
    static Vector2 Row(int row) { return {100, 960.0f - 15 - 28 * row}; }

    Engine::ImmediateGui& gui = Service<Engine::ImmediateGui>();
    int changes = 0;
    GuiElementVerticalGroup root{GuiFormat::Box(), [this] { ++changes; }};
};

TEST_F(GuiKitTest, GroupsPlaceTheirChildrenInsideTheirPadding) {
    GuiElementSpacing::Create(root, 5, 20);
    const auto row =
        GuiElementHorizontalGroup::Create(root, {"", {}, {.top = 2, .left = 3, .bottom = 4, .right = 7}});
    GuiElementLabel::Create(*row,
                            {"Much wider than fifty", {}, GuiPadding::Zero(), GuiAlignment::FixedWidth(50)});
    GuiElementSpacing::Create(*row, 10, 30);
    // Width 3 + 50 + 10 + 7 = 70. Height 2 + 30 + 4 = 36, because the spacing is taller than a
    // line of text.
    EXPECT_EQ(row->CalculateBounds(GuiPositioning(0, 0, 300, 900)), Rect(0, 0, 70, 36));

    GuiElementLabel::Create(*row, "Takes the rest");
    EXPECT_EQ(row->CalculateBounds(GuiPositioning(0, 0, 300, 900)).width, 300);
    // The spacing of 20 and the row of 36 make 56; the root's own box adds the other 2.
    EXPECT_EQ(root.CalculateBounds(GuiPositioning(10, 40, 300, 900)), Rect(10, 40, 300, 58));
}

TEST_F(GuiKitTest, ButtonsAndTogglesAnswerOnlyAWholeClickWhileEnabled) {
    int presses = 0;
    const auto button = GuiElementButton::Create(root, "Bowl", [&] { ++presses; });
    const auto toggle = GuiElementToggle::Create(root, "Bumpers", false, nullptr);
    // Listeners hear the new value before the toggle takes it over, so Value still returns the old
    // one here.
    toggle->OnValueChanged.Add([&](bool value) { EXPECT_NE(toggle->Value(), value); });
    Gestures::Tap(Row(0));
    // Pressed on the toggle and released on the button, this must trigger neither.
    Gestures::Drag(Row(1), Row(0));
    button->SetEnabled(false);
    Gestures::Tap(Row(0));
    EXPECT_EQ(presses, 1);
    // Drawing a disabled button must not leave the whole GUI disabled.
    EXPECT_TRUE(gui.enabled);

    Gestures::Tap(Row(1));
    RunFrames(3);
    EXPECT_TRUE(toggle->Value());
    EXPECT_EQ(changes, 1);
}

TEST_F(GuiKitTest, AHandlerMayEmptyItsOwnGroup) {
    // The group is emptied while it is being drawn, so rendering has to survive losing the
    // elements it is walking through.
    GuiElementButton::Create(root, "Clear", [this] { root.Reset(); });
    GuiElementLabel::Create(root, "Gone");
    Gestures::Tap(Row(0));
    RunFrames();
    EXPECT_EQ(root.NumElements(), 0);
    EXPECT_EQ(Engine::CountPixels(Engine::TakePicture(), Colour::White()), 0);
}

TEST_F(GuiKitTest, IndentingMovesTheCursorBothWays) {
    GuiPositioning cursor(0, 0, 100, 50);
    cursor.SetIndentLevel(3);
    cursor.SetIndentLevel(1);
    cursor.MoveVertical(5);
    // One level of indent is 10 units, taken from the width as well. Going from level 3 back to 1
    // must not add the two up.
    EXPECT_EQ(cursor.Position(), Rect(10, 5, 90, 45));
    cursor.Reset();
    EXPECT_EQ(cursor.Position(), Rect(0, 0, 100, 50));
}

TEST_F(GuiKitTest, TheKitAndTheHelpersMessagesAreDrawnOnlyInThePass) {
    Spawn("{tag: MainCamera, position: [0, 0, -10], components: [Camera: {background: '#00ff00'}]}");
    GuiElementButton::Create(root, "Bowl", nullptr);
    GuiElementButton::Create(root, "Disabled", nullptr)->SetEnabled(false);
    GuiElementToggle::Create(root, "Bumpers", true, nullptr);
    GuiElementLabel::Create(root, "Lane 3");
    gui.PassIsRunning.Add([] { GuiHelper::RenderGuiMessageAboveObject("Head pin", {}); });
    RunFrames();
    const Engine::Bitmap picture = Engine::TakePicture();
    Engine::SavePicture("gui_kit", picture);
    EXPECT_THAT(Engine::Probe(picture, Row(0)), Engine::IsColour(gui.skin.button.background));
    // The camera looks straight at the origin, which lands at (270, 480). The message starts just
    // above that point and leaves the green background untouched just below it.
    EXPECT_LT(Engine::Probe(picture, {270, 481}).g, 100);
    EXPECT_EQ(Engine::Probe(picture, {270, 478}).g, 255);

    gui.PassIsRunning.Add([] { GuiHelper::RenderGuiFullscreenMessage("Paused", 60); });
    RunFrames();
    EXPECT_EQ(Engine::CountPixels(Engine::TakePicture(), Colour::Green()), 0);
    // No pass is running here, so the helper throws.
    EXPECT_THROW(GuiHelper::RenderGuiFullscreenMessage("Late", 60), InvalidOperationError);
}

}  // namespace
}  // namespace Halvix
