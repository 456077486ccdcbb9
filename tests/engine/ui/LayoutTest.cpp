/*
 * Shows small trees of rectangles written as YAML, lets the layout groups and fitters arrange
 * them, and compares the places on the screen with sums done by hand. Changes to a group's
 * children take effect when a frame runs or when Layout::RebuildNow is called, so the tests run
 * frames between a change and its check. Paragraph stands in for wrapped text, whose height
 * depends on the width it was given. The screen is 540 by 960 until a test sets its size.
 */
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/window/Screen.h"
#include "support/engine/UiTest.h"

namespace Engine {
namespace {

using LayoutTest = UiTest;

/// Covers a fixed area as wrapped text does, and asks for a new layout in every pass.
struct Paragraph : UiBehaviour, ILayoutElement {
    // Asking again from within the pass is what would make a careless layout run for ever, or once
    // more in every frame.
    void Measure(Axis) override {
        ++passes;
        RequestLayout();
    }
    // The area is 6000, so a width of 300 gives a height of 20, and 100 gives 60.
    float PreferredSize(Axis axis) const override {
        return axis == AxisX ? 1000 : 6000 / GetRectTransform().Size().x;
    }

    // Counts calls of Measure, which come once for each axis, so one layout adds 2.
    int passes = 0;
};

TEST_F(LayoutTest, ARowGivesMinimumThenPreferredThenFlexibleSizes) {
    Show(R"(
      - name: Row
        rect: {anchors: bottom-left, size: [100, 50]}
        components: [HorizontalLayoutGroup: {padding: 5, spacing: 10, controlWidth: true, controlHeight: true, expandHeight: true}]
        children:
          - {name: A, components: [LayoutElement: {minWidth: 20, preferredWidth: 100, flexibleWidth: 1}]}
          - {name: B, components: [LayoutElement: {minWidth: 40, preferredWidth: 60, flexibleWidth: 3}]})");
    // Padding and spacing take 20 of the width. At 50 the minimums stay although they do not fit.
    // At 130 the remaining 110 lies halfway between the minimums (60) and the preferred sizes
    // (160), so each child gets half of its own range: 20 + 40 and 40 + 10. At 220 the 40 left
    // over are shared 1 to 3.
    const float cases[][3] = {{50, 20, 40}, {130, 60, 50}, {180, 100, 60}, {220, 110, 90}};
    for (const auto [width, a, b] : cases) {
        Get<RectTransform>("Row").SetSize(AxisX, width);
        RunFrames();
        EXPECT_THAT(OnScreen("A"), IsRect(5, 5, a, 40)) << width;
        EXPECT_THAT(OnScreen("B"), IsRect(15 + a, 5, b, 40)) << width;
    }
}

TEST_F(LayoutTest, AFittedColumnFollowsItsChildren) {
    Show(R"(
      - name: Column
        rect: {anchors: top-left, width: 100}
        components: [VerticalLayoutGroup: {spacing: 10, childAlignment: UpperRight}, ContentFitter: {height: Preferred}]
        children:
          - {name: A, rect: {size: 20}}
          - {name: B, rect: {size: 30}, components: [LayoutElement]}
          - {name: C, rect: {size: 40}})");
    const auto heightAfterAFrame = [&] { return RunFrames(), OnScreen("Column").height; };
    // The column is 20 + 30 + 40 and two gaps of 10 high, so it reaches from 960 down to 850, and
    // its last child lies at the bottom.
    EXPECT_THAT(OnScreen("C"), IsRect(60, 850, 40, 40));

    Get<RectTransform>("C").SetAsFirstSibling();
    EXPECT_EQ(heightAfterAFrame(), 110);
    EXPECT_THAT(OnScreen("C"), IsRect(60, 920, 40, 40));
    Named("A")->SetActive(false);
    EXPECT_EQ(heightAfterAFrame(), 80);
    Get<LayoutElement>("B").SetIgnoreLayout(true);
    EXPECT_EQ(heightAfterAFrame(), 40);
    Get<RectTransform>("C").SetSize(AxisY, 70);
    // No frame has run since the child grew, so the column still has its old height.
    EXPECT_EQ(OnScreen("Column").height, 40);
    Layout::RebuildNow(Get<RectTransform>("Column"));
    EXPECT_EQ(OnScreen("Column").height, 70);
    DestroyNow(Named("C"));
    EXPECT_EQ(heightAfterAFrame(), 0);
}

TEST_F(LayoutTest, TheHighestPriorityThatSaysAnythingWins) {
    Show(R"(
      - name: Box
        components:
          - LayoutElement: {preferredWidth: 500, preferredHeight: 70, minHeight: 90}
          - LayoutElement: {preferredWidth: 30, layoutPriority: 2}
          - LayoutElement: {preferredWidth: 40, layoutPriority: 2}
          - LayoutElement: {preferredWidth: 99, layoutPriority: 3, enabled: false})");
    // The disabled element has no say, although its priority is the highest. Of the two with
    // priority 2 the larger value wins, and 500 loses to both.
    EXPECT_EQ(Layout::SizesOf(Get<RectTransform>("Box"), AxisX).preferred, 40);
    // Only the first element speaks about the height, and its minimum of 90 lifts the preferred
    // 70.
    EXPECT_EQ(Layout::SizesOf(Get<RectTransform>("Box"), AxisY).preferred, 90);
}

TEST_F(LayoutTest, HeightsFollowWidthsAndAPassDoesNotLoop) {
    // Must come before Show, whose content names the component.
    Register<Paragraph>();
    Show(R"(
      - name: Column
        rect: {anchors: bottom-left, width: 300}
        components: [VerticalLayoutGroup: {controlWidth: true, controlHeight: true}, ContentFitter: {height: Preferred}]
        children: [{name: Words, components: [Paragraph]}])");
    EXPECT_THAT(OnScreen("Words"), IsRect(0, 0, 300, 20));

    Get<Paragraph>("Words").passes = 0;
    // The spacing is 0 already, so this must not cause a layout, nor may a request from an earlier
    // pass still be waiting.
    Get<VerticalLayoutGroup>("Column").SetSpacing(0);
    RunFrames(3);
    EXPECT_EQ(Get<Paragraph>("Words").passes, 0);
    Get<RectTransform>("Column").SetSize(AxisX, 100);
    RunFrames(3);
    EXPECT_EQ(Get<Paragraph>("Words").passes, 2);
    EXPECT_THAT(OnScreen("Words"), IsRect(0, 0, 100, 60));
}

TEST_F(LayoutTest, ALayoutInsideAPlainChildSettlesInTheSameFrame) {
    Show(R"(
      - rect: stretch
        components: [HorizontalLayoutGroup: {controlWidth: true, expandWidth: true}]
        children:
          - rect: {}
            children:
              - rect: stretch
                components: [HorizontalLayoutGroup: {childAlignment: UpperRight}]
                children: [{name: Inner, rect: {size: 10}}])");
    // The outer group widens its plain child, and only then can the inner group know where its
    // right edge is.
    Service<Screen>().SetSize(300, 400);
    RunFrames();
    EXPECT_THAT(OnScreen("Inner"), IsRect(290, 390, 10, 10));
}

TEST_F(LayoutTest, AGridWrapsOrKeepsItsCount) {
    // The padding leaves 180 of the width, and three cells with their gaps need 170, so the first
    // case wraps after three. With one row the fifth cell starts at 10 + 4 * 60 = 250, outside the
    // grid.
    const std::tuple<std::string, Rect, float> cases[] = {
        {"", {70, 0, 50, 20}, 50},
        {", columns: 2", {10, 0, 50, 20}, 80},
        {", rows: 1", {250, 0, 50, 20}, 20},
        {", columns: 1, childAlignment: UpperCentre", {75, 0, 50, 20}, 140},
    };
    for (const auto& [settings, last, height] : cases) {
        roots.clear();
        Show(R"(
          - name: Grid
            rect: {anchors: bottom-left, width: 200}
            components:
              - ContentFitter: {height: Preferred}
              - GridLayoutGroup: {cellSize: [50, 20], spacing: [10, 10], padding: [10, 0])" +
             settings + R"(}
            children: [rect: {}, rect: {}, rect: {}, rect: {}, {name: Last, rect: {}}])");
        EXPECT_THAT(OnScreen("Last"), IsRect(last.x, last.y, last.width, last.height)) << settings;
        EXPECT_EQ(OnScreen("Grid").height, height) << settings;
    }
}

TEST_F(LayoutTest, AnAspectFitterKeepsItsRatio) {
    Show("- {name: Box, components: [AspectFitter: {aspectRatio: 2, aspectMode: WidthControlsHeight}]}");
    EXPECT_THAT(OnScreen("Box"), IsRect(220, 455, 100, 50));
    // The mode has to change before the ratio. The other way round, the width of 100 would first
    // set the height to 25, and the box would end as 100 by 25.
    Get<AspectFitter>("Box").SetAspectMode(AspectMode::HeightControlsWidth);
    Get<AspectFitter>("Box").SetAspectRatio(4);
    EXPECT_THAT(OnScreen("Box"), IsRect(170, 455, 200, 50));
    Get<AspectFitter>("Box").SetAspectMode(AspectMode::EnvelopeParent);
    // Covering a height of 960 at a ratio of 4 takes a width of 3840, and half of the excess,
    // 1650, hangs out on the left.
    EXPECT_THAT(OnScreen("Box"), IsRect(-1650, 0, 3840, 960));
    Get<AspectFitter>("Box").SetAspectMode(AspectMode::FitInParent);
    Service<Screen>().SetSize(400, 300);
    RunFrames();
    EXPECT_THAT(OnScreen("Box"), IsRect(0, 100, 400, 100));
}

}  // namespace
}  // namespace Engine
