/*
 * Checks that input widgets and their nodes stay in step in both directions. Each test shows one
 * small view bound to a node called data, then either sets node values and reads the widget, or
 * makes gestures and reads what the node reports. Listeners are added after the view is shown, so
 * they record only what the test itself causes. Some changes arrive at once and others are checked
 * after a frame has run, and the places where frames are run reflect that.
 */
#include "engine/text/widgets/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/ui/populators/WidgetViewTest.h"
#include "ui/binding/controls/ButtonNodes.h"
#include "ui/binding/controls/ScrollViewNodes.h"
#include "ui/binding/controls/ValueControlNodes.h"
#include "ui/manager/scrolling/ScrollRect.h"
#include "ui/manager/scrolling/ScrollViewPageSnap.h"

namespace Halvix {
namespace {

using namespace Engine;
using ControlPopulatorsTest = WidgetViewTest;
using testing::ElementsAre;

TEST_F(ControlPopulatorsTest, AScrollViewMovesOnlyWhenThePositionChangesEvenToAFirstZero) {
    const auto node = Show<UiDataStorageNodeScrollView>(R"(rect: {size: [300, 300]},
        components: [Image, ScrollRect: {content: Rows, inertia: false}, UiScrollViewPopulator: data],
        children: [{name: Rows, rect: {anchors: top-stretch, height: 900}}])");
    const auto position = [&] { return Widget<ScrollRect>()->NormalisedPosition().y; };
    int starts = 0;
    node->startedScrolling.Add([&] { ++starts; });
    // The view starts at the top, which is position 1. A first value of 0 has to count as a change
    // even though it equals a number's usual default, or the view would stay at the top.
    node->normalizedVerticalPosition.SetValue(0);
    EXPECT_NEAR(position(), 0, 0.001);

    // The finger moves down by 200 while the content can travel 900 - 300 = 600, so the position
    // rises to roughly a third. Inertia is off, so nothing moves on after the lift.
    Gestures::Drag({270, 580}, {270, 380});
    // Setting the 0 that the node already holds must not pull the view away from where the player
    // dragged it.
    node->normalizedVerticalPosition.SetValue(0);
    RunFrames(2);
    EXPECT_GT(position(), 0.2);
    EXPECT_EQ(starts, 1);
    node->normalizedVerticalPosition.Unset();
    EXPECT_NEAR(position(), 1, 0.001);
    // Asking for a reset takes effect on the next frame, unlike the unset above, which moves the
    // view at once.
    node->resetNormalizedPosition = true;
    RunFrames();
    EXPECT_NEAR(position(), 0, 0.001);
}

TEST_F(ControlPopulatorsTest, APagerReportsItsPagesAndFastFlingsPastItsEnd) {
    const auto node = Show<UiDataStorageNodeScrollViewPageSnap>(
        R"(components: [ScrollRect: {content: Pages, horizontal: true},
          ScrollViewPageSnap: {scrollRect: ., content: Pages}, UiScrollViewPageSnapPopulator: {node: data, id: a}],
        children: [{name: Pages, rect: {width: 300}, components: [HorizontalLayoutGroup], children: [
          {rect: {}, components: [ScrollViewPagePriority: {priority: 1}]},
          {rect: {}, components: [ScrollViewPagePriority, UiScrollViewPagePriorityPopulator: rank]}, {rect: {}}]}])",
        "targetPage: 7", "rank: {UiDataStorageNodeScrollViewPagePriority: {priority: 3, modifier: -1}}");
    RunFrames(2);
    // There are three pages, so the target of 7 is held to the last index, 2.
    EXPECT_EQ(node->FirstInstancePage(), 2);
    // Page 0 has priority 1 and page 1 has 3 - 1 = 2, so page 1 wins. With the modifier at -3 it
    // drops to 0 and page 0 takes over.
    EXPECT_EQ(node->FirstInstancePriorityPage(), 1);
    node->targetPage.SetValue(0);
    Node<UiDataStorageNodeScrollViewPagePriority>("rank")->modifier.SetValue(-3);
    RunFrames();
    EXPECT_EQ(node->FirstInstancePage(), 0);
    EXPECT_EQ(node->FirstInstancePriorityPage(), 0);

    int flings = 0;
    node->InstanceHasDraggedOverLimit.Add([&] { ++flings; });
    // Direction and speed both matter: -1.5 sideways is reported, exactly -1 is too slow, and 1.5
    // the other way is ignored. A downward -2 is reported as well.
    for (const auto& [velocity, reports] :
         {std::pair{Vector2(-1.5f, 0), 1}, {{-1, 0}, 0}, {{1.5f, 0}, 0}, {{0, -2}, 1}}) {
        Widget<ScrollViewPageSnap>()->draggingOverLimit({1, 1}, velocity, false);
        RunFrames(2);
        // The exchange clears the count, so each velocity is judged by itself.
        EXPECT_EQ(std::exchange(flings, 0), reports);
    }
}

TEST_F(ControlPopulatorsTest, AToggleReportsChangesFromBothSides) {
    const auto node = Show<UiDataStorageNodeToggle>(
        "components: [Image, Toggle: {isOn: false}, UiTogglePopulator: {node: data, toggleOnSceneObject: "
        "Lamp}], children: [{name: Lamp}]");
    std::vector<bool> ticks;
    node->tickedAction.Add([&](bool on) { ticks.push_back(on); });
    EXPECT_FALSE(Named("Lamp")->ActiveSelf());
    node->ticked.SetValue(true);
    RunFrames();
    EXPECT_TRUE(Named("Lamp")->ActiveSelf());
    Gestures::Tap(CentreOf("View"));
    // The first entry comes from setting the node and the second from the tap, so one action
    // covers both sources.
    EXPECT_THAT(ticks, ElementsAre(true, false));
}

TEST_F(ControlPopulatorsTest, ASlidersRangeIsSetOnceAndDoesNotOverwriteTheValue) {
    const auto node = Show<UiDataStorageNodeSlider>("components: [Slider, UiSliderPopulator: data]",
                                                    "minimumValue: 5, maximumValue: 10, value: 8");
    // The value 8 lies inside 5 to 10 and must survive the setting of the range.
    EXPECT_EQ(Widget<Slider>()->Value(), 8);
    node->maximumValue.SetValue(100);
    node->value.SetValue(50);
    RunFrames();
    // The later maximum of 100 does not reach the slider, which still ends at 10. It therefore
    // cuts 50 down to 10, and that result is written back into the node.
    EXPECT_EQ(node->value.Value(), 10);
}

TEST_F(ControlPopulatorsTest, AnAntiButtonReportsOnlyPressesElsewhere) {
    const auto node =
        Show<UiDataStorageNodeAntiButton>("components: [Image, AntiButton, UiAntiButtonPopulator: data]");
    std::string log;
    node->pressedDownAction.Add([&] { log += "down "; });
    node->pressedUpAction.Add([&] { log += "up"; });
    Gestures::Tap(CentreOf("View"));
    Gestures::Tap({10, 10});
    // The tap on the view itself must leave the log empty; both words come from the tap near the
    // corner. Using one string also checks that down comes before up.
    EXPECT_EQ(log, "down up");
}

TEST_F(ControlPopulatorsTest, TypingIsReportedButLeavesTheNodesStringAlone) {
    const auto node = Show<UiDataStorageNodeInput>("components: [InputField, UiInputPopulator: data]");
    node->stringValue.SetValue("a");
    EXPECT_EQ(Widget<InputField>()->Text(), "a");
    std::vector<std::string> texts;
    node->StringValueHasChanged.Add([&](const std::string& text) { texts.push_back(text); });
    node->InputHasCompleted.Add([&](const std::string& text) { texts.push_back(text + "."); });
    // The field needs the focus before typed keys can reach it.
    node->Select();
    node->characterLimitValue.SetValue(3);
    for (const char* key : {"b", "c", "d"}) Gestures::TypeText(key);
    Gestures::TapKey(Key::Enter);
    // Starting from "a", the keys b and c give "ab" and "abc". The d would exceed the limit of 3
    // and causes no report, and Enter adds the completed text, marked here by a full stop.
    EXPECT_THAT(texts, ElementsAre("ab", "abc", "abc."));
    EXPECT_EQ(node->stringValue.Value(), "a");
}

// Shows a text entry button and collects each text it reports, in order, so that a test can
// compare the whole history at once. Enter plays one full round: open by tapping, type, and close
// with the given key.
class TextEntryPopulatorsTest : public WidgetViewTest {
protected:
    void ShowEntry(const std::string& view) {
        Show<UiDataStorageNodeTextEntryButton>(
            "components: [Image, Button, " + view + "], children: [{name: Alert, components: [Image]}]",
            "unsetText: hint, displayText: shown",
            "hint: {UiDataStorageNodeLocalisationValue: {value: Name}}\nshown: {UiDataStorageNodeRawText: "
            "{}}")
            ->changedActionWithValue.Add([this](const std::string& text) { entered.push_back(text); });
    }
    void Enter(const std::string& text, Key last = Key::Enter) {
        Gestures::Tap(CentreOf("View"));
        // The entry needs time to open; keys typed straight after the tap could be lost.
        RunSeconds(0.5);
        Gestures::TypeText(text);
        Gestures::TapKey(last);
        RunFrames(2);
    }

    std::vector<std::string> entered;
};

TEST_F(TextEntryPopulatorsTest, OnlyConfirmedTextIsKeptUpToTheLimit) {
    ShowEntry("UiTextEntryButtonPopulator: {node: data, characterLimit: 3}");
    Enter("a");
    Enter("x", Key::Escape);
    Enter("bcd");
    // Escape drops the x, so the third round continues from "a". Typing bcd would give "abcd",
    // which the limit of 3 cuts to "abc".
    EXPECT_THAT(entered, ElementsAre("a", "abc"));
}

TEST_F(TextEntryPopulatorsTest, AnAddressIsTrimmedAndFlaggedWhileItIsNotValid) {
    ShowEntry("UiEmailEntryButtonPopulator: {node: data, alertImage: Alert}");
    EXPECT_FALSE(ComponentOf<Image>("Alert")->Enabled());
    Enter(" jo@example.");
    EXPECT_TRUE(ComponentOf<Image>("Alert")->Enabled());
    Enter("org ");
    EXPECT_FALSE(ComponentOf<Image>("Alert")->Enabled());
    // Spaces are removed at both ends, and the second round adds to the text kept from the first.
    // An address that is not valid is still reported; only the alert image marks it.
    EXPECT_THAT(entered, ElementsAre("jo@example.", "jo@example.org"));
}

}  // namespace
}  // namespace Halvix
