/*
 * Checks the populators that control size, visibility, fading, tap handling, sorting and
 * onboarding. Each test shows a small view, changes its nodes and reads the layout or canvas
 * components. Two rules run through the tests: a value the node does not set leaves the authored
 * one alone, and unsetting a value brings the authored one back. Several checks follow a change
 * with no frame in between, so those updates have to happen at once.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/ui/populators/WidgetViewTest.h"
#include "ui/binding/controls/CanvasGroupNodes.h"
#include "ui/manager/layout/LayoutElements.h"
#include "ui/populators/layout/VisibilityPopulators.h"

namespace Halvix {
namespace {

using namespace Engine;
using LayoutPopulatorsTest = WidgetViewTest;
using testing::ElementsAre;

TEST_F(LayoutPopulatorsTest, OnlyAssignedLayoutValuesChange) {
    const auto node = Show<UiDataStorageNodeLayoutElement>(
        R"(components: [LayoutElement: {minWidth: 7}, UiLayoutElementPopulator: data,
        VerticalLayoutGroup, UiLayoutGroupPopulator: group, AspectFitter: {aspectMode: WidthControlsHeight}, UiAspectRatioFitterPopulator: aspect])",
        "",
        "group: {UiDataStorageNodeLayoutGroup: {childAlignment: LowerRight}}\n"
        "aspect: {UiDataStorageNodeAspectRatioFitter: {aspectRatio: 2}}");
    node->preferredHeight.SetValue(120);
    EXPECT_EQ(Widget<LayoutElement>()->PreferredHeight(), 120);
    // The node has no minimum width, so the authored 7 must survive the update of the height.
    EXPECT_EQ(Widget<LayoutElement>()->MinWidth(), 7);
    EXPECT_EQ(Widget<LayoutGroup>()->ChildAlignment(), TextAnchor::LowerRight);
    // The width of 100 controls the height, and a ratio of 2 makes that 100 / 2 = 50.
    EXPECT_EQ(OnScreen("View").Size(), Vector2(100, 50));
}

TEST_F(LayoutPopulatorsTest, AResizableElementMovesInUiTimeAndKeepsItsAuthoredSize) {
    const auto node = Show<UiDataStorageNodeResizableLayoutElement>(
        R"(components: [ResizableLayoutElement: {preferredHeight: 90},
        UiResizableLayoutElementPopulator: data, UiLayoutElementPopulator: sizes])",
        "", "sizes: {UiDataStorageNodeLayoutElement: {}}");
    std::vector<bool> arrivals;
    node->ElementHasResized.Add([&](bool open) { arrivals.push_back(open); });
    // With game time stopped, the element can arrive only if its movement runs on interface time.
    Service<Time>().SetTimeScale(0);
    node->expanded.SetValue(true);
    RunSeconds(0.5);
    // Fully open, the element is back at its authored 90. The sizes node is bound to the same
    // element but sets nothing, so it must not overwrite that height.
    EXPECT_EQ(Widget<LayoutElement>()->PreferredHeight(), 90);
    node->expanded.SetValue(false);
    RunSeconds(0.5);
    EXPECT_THAT(arrivals, ElementsAre(true, false));
}

TEST_F(LayoutPopulatorsTest, ViewsThatSwitchTheirOwnObjectOffStillFollowTheirNode) {
    const auto node = Show<UiDataStorageNodeCanvas>(
        "components: [Canvas, UiCanvasPopulator: data], children: [{name: Lamp, components: "
        "[UiEnablePopulator: lit]}]",
        "sortOrder: 4", "lit: {UiDataStorageNodeEnable: {}}");
    node->disabled.SetValue(true);
    EXPECT_FALSE(Named("View")->ActiveSelf());
    // The view has switched off its own object, so it must keep listening while inactive;
    // otherwise nothing could switch it on again.
    node->disabled.SetValue(false);
    EXPECT_TRUE(Named("View")->ActiveSelf());
    EXPECT_EQ(Widget<Canvas>()->SortingOrder(), 4);

    BooleanValue& lit = Node<UiDataStorageNodeEnable>("lit")->enabledSelf;
    lit.SetValue(false);
    EXPECT_FALSE(Named("Lamp")->ActiveSelf());
    lit.Unset();
    EXPECT_TRUE(Named("Lamp")->ActiveSelf());
}

TEST_F(LayoutPopulatorsTest, AGroupFadesLinearlyAndLandsOnItsTarget) {
    const auto node = Show<UiDataStorageNodeCanvasGroup>(
        "components: [CanvasGroup: {alpha: 0}, UiCanvasGroupPopulator: data]", "alphaChangeDuration: 0.5");
    node->alpha.SetValue(0.9f);
    RunFrames(12);
    // The duration of 0.5 is for a full change from 0 to 1. Twelve frames are 0.2 seconds, and 0.2
    // / 0.5 = 0.4; scaled to the target of 0.9 it would be 0.36.
    EXPECT_NEAR(Widget<CanvasGroup>()->Alpha(), 0.4, 0.001);
    RunFrames(20);
    // The fade needs 27 frames and 32 have run, so the last step has to stop exactly on the target
    // and not overshoot.
    EXPECT_EQ(Widget<CanvasGroup>()->Alpha(), 0.9f);
}

TEST_F(LayoutPopulatorsTest, TapsCountForAGroupUnlessAViewOnTheWayForbidsIt) {
    const auto outer = Show<UiDataStorageNodeCanvasGroup>(
        R"(components: [CanvasGroup, UiCanvasGroupPopulator: data,
          UiCanvasGroupCombinedPopulator: {node: any, combinedCanvasGroup: [Inner]}],
        children: [{name: Open, rect: {position: [0, 200]}, components: [Image]},
          {name: Inner, components: [Image, CanvasGroup, UiCanvasGroupPopulator: {node: inner, allowTouchTraverse: false}],
           children: [{name: Shut, rect: {position: [0, -200]}, components: [Image]}]}])",
        "", "inner: {UiDataStorageNodeCanvasGroup: {}}\nany: {UiDataStorageNodeCombinedCanvasGroup: {}}");
    std::vector<std::string> hits;
    for (const std::string name : {"data", "inner"}) {
        // The name is captured by value because each loop round has its own string, which is gone
        // by the time a tap arrives.
        Node<UiDataStorageNodeCanvasGroup>(name)->validUiTapAction.Add(
            [&, name](bool hit, const TouchedObjectInfo&) {
                if (hit) hits.push_back(name);
            });
    }
    Node<UiDataStorageNodeCombinedCanvasGroup>("any")->onCanvasGroupCombinedClicked.Add(
        [&] { hits.push_back("any"); });
    // Returns the hits of one tap and empties the list, so the checks do not depend on each other.
    const auto hitsOf = [&](const std::string& name) {
        Gestures::Tap(CentreOf(name));
        return std::exchange(hits, {});
    };
    EXPECT_THAT(hitsOf("Open"), ElementsAre("data"));
    // A tap on Inner itself counts for both groups and the combined one; the order between them is
    // left open.
    EXPECT_THAT(hitsOf("Inner"), testing::UnorderedElementsAre("data", "inner", "any"));
    // Shut lies inside Inner, which does not let touches pass through, so neither group counts the
    // tap. The combined view lists Inner and still reports it.
    EXPECT_THAT(hitsOf("Shut"), ElementsAre("any"));
}

TEST_F(LayoutPopulatorsTest, AnOnboardingIdIsTheNodesOrElseTheAuthoredOneEvenBeforeSetUp) {
    // The object starts inactive, so the view answers these questions without having been set up.
    const auto node = Show<UiDataStorageNodeOnboarding>(
        "active: false, components: [Canvas, UiOnboardingPopulator: {node: data, id: shop, "
        "selectedComponent: .@Canvas}]");
    const auto view = Widget<UiOnboardingPopulator>();
    EXPECT_EQ(view->Id(), "shop");
    node->onboardingElementId.SetValue("");
    // An empty id set by the node is still a value and wins over the authored "shop".
    EXPECT_EQ(view->Id(), "");
    EXPECT_EQ(view->GetLinkedSceneObject(), Named("View"));
    // The linked component is the Canvas, so asking for another type throws instead of returning
    // null.
    EXPECT_THROW(view->GetLinkedComponent<CanvasGroup>(), InvalidCastError);
}

TEST_F(LayoutPopulatorsTest, SortingAndToggleGroupsFollowTheirNodesAndThenTheirAuthoredValues) {
    const auto node = Show<UiDataStorageNodeSortingGroup>(
        R"(components: [SortingGroup: {sortingOrder: 3}, UiSortingGroupPopulator: data,
        ToggleGroup, UiToggleGroupPopulator: ticks])",
        "", "ticks: {UiDataStorageNodeToggleGroup: {allowSwitchOff: true}}");
    node->sortingOrder.SetValue(0);
    RunFrames();
    // Zero is a real value here and must replace the authored 3, which returns only after the
    // unset.
    EXPECT_EQ(Widget<SortingGroup>()->sortingOrder, 0);
    EXPECT_TRUE(Widget<ToggleGroup>()->allowSwitchOff);
    node->sortingOrder.Unset();
    RunFrames();
    EXPECT_EQ(Widget<SortingGroup>()->sortingOrder, 3);
}

TEST_F(LayoutPopulatorsTest, ARadialViewNeedsItsGroup) {
    Show<UiDataStorageNodeRadialLayoutGroup>(
        R"(components: [RadialLayoutGroup, UiRadialLayoutGroupPopulator: data],
        children: [{name: Bare, components: [UiRadialLayoutGroupPopulator: data]}])");
    EXPECT_TRUE(Widget<UiPopulator>()->WasSetup());
    // Bare has the populator but no radial group beside it, so the populator disables itself,
    // while the one on the parent is set up normally.
    EXPECT_FALSE(ComponentOf<UiPopulator>("Bare")->Enabled());
}

}  // namespace
}  // namespace Halvix
