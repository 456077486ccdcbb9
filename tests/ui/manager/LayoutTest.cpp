#include "engine/ui/canvas/Canvas.h"
#include "engine/window/Screen.h"
#include "support/ui/manager/ControlTest.h"
#include "ui/manager/layout/EncapsulatingLayoutElement.h"
#include "ui/manager/layout/LayoutElements.h"
#include "ui/manager/layout/ScaledLayoutGroups.h"

namespace Halvix {

namespace {

using namespace Engine;
using FrameworkLayoutTest = ControlTest;

TEST_F(FrameworkLayoutTest, ScaledSizesFollowTheReference) {
    Show(R"(
      - {name: Element, components: [ScaledLayoutElement: {referenceTransform: .., mode: Width, targetSize: 270, minWidth: 5}]}
      - name: Row
        components: [ScaledHorizontalLayoutGroup: {referenceTransform: .., mode: Width, targetSize: 270, unscaledSpacing: 4, padding: 3}]
      - name: Either
        components: [ScaledHalvixLayoutGroup: {referenceTransform: .., scaleMode: Height, targetSize: 1920, unscaledSpacing: 5, unscaledPadding: [5, 7]}]
      - {name: Grid, components: [ScaledGridLayoutGroup: {referenceTransform: .., mode: Width, targetSize: 270, unscaledSpacing: [1, 2]}]})");
    LayoutElement& element = Get<LayoutElement>("Element");
    element.SetPreferredHeight(40);
    element.SetFlexibleWidth(3);
    EXPECT_EQ(Vector3(element.MinWidth(), element.PreferredHeight(), element.FlexibleWidth()),
              Vector3(10, 80, 3));
    EXPECT_EQ(Get<LinearLayoutGroup>("Row").Spacing(), 8);
    EXPECT_EQ(Get<LinearLayoutGroup>("Row").Padding().left, 3);
    EXPECT_EQ(Get<LinearLayoutGroup>("Either").Spacing(), 2.5f);
    EXPECT_EQ(Get<LinearLayoutGroup>("Either").Padding(), (Edges{2, 4, 2, 4}));
    EXPECT_EQ(Get<GridLayoutGroup>("Grid").CellSize(), Vector2(200, 200));
    EXPECT_EQ(Get<GridLayoutGroup>("Grid").Spacing(), Vector2(2, 4));
}

TEST_F(FrameworkLayoutTest, OrientationChoosesTheSettings) {
    for (const bool landscape : {false, true}) {
        Service<Screen>().SetSize(landscape ? 601 : 600, 600);
        roots.clear();
        Show(R"(
          - {name: Group, components: [HalvixLayoutGroup: {mode: HorizontalUnrotated}]}
          - {name: Grid, components: [HalvixGridLayoutGroup: {mode: Orientation, portraitCellSize: 10, landscapeCellSize: 20}]}
          - {name: Fitter, components: [HalvixAspectRatioFitter: {mode: Orientation, portraitAspectRatio: 0.5, landscapeAspectRatio: 2}]})");
        EXPECT_EQ(Get<HalvixLayoutGroup>("Group").Vertical(), landscape);
        EXPECT_EQ(Get<GridLayoutGroup>("Grid").CellSize().x, landscape ? 20 : 10);
        EXPECT_EQ(Get<AspectFitter>("Fitter").AspectRatio(), landscape ? 2 : 0.5f);
    }
}

TEST_F(FrameworkLayoutTest, AResizableElementGrowsFromNothingAndShrinksFromWhereItIs) {
    Show(
        "  - {name: Row, components: [ResizableLayoutElement: {preferredHeight: 100}, ContentFitter: "
        "{height: Preferred}]}");
    auto& row = Get<ResizableLayoutElement>("Row");
    std::vector<float> arrivals;
    row.ElementHasResized.Add([&](float expansion) { arrivals.push_back(expansion); });
    row.SetDeltaTimeFunction([] { return 0.1f; });
    const auto heightAfter = [&](int frames) {
        RunFrames(frames);
        return Maths::RoundToInt(OnScreen("Row").height);
    };
    EXPECT_EQ(heightAfter(1), 0);
    row.Expand();
    EXPECT_EQ(heightAfter(5), 100);
    row.Expand();
    EXPECT_FALSE(row.Active());
    row.Contract();
    EXPECT_EQ(heightAfter(2), 40);
    row.Expand();
    EXPECT_EQ(heightAfter(1), 30);
    EXPECT_EQ(row.PreferredWidth(), -1);
    EXPECT_THAT(arrivals, testing::ElementsAre(1));
}

TEST_F(FrameworkLayoutTest, AnEncapsulatingElementWrapsItsLargestActiveChild) {
    Show(R"(
      - name: Box
        components: [EncapsulatingLayoutElement: {maximumWidth: 200}, ContentFitter: {width: Preferred}]
        children:
          - {name: Small, rect: centre, components: [LayoutElement: {preferredWidth: 120}]}
          - {name: Large, rect: centre, components: [LayoutElement: {preferredWidth: 300}]}
          - {rect: centre, components: [LayoutElement: {preferredWidth: 900, ignoreLayout: true}]}
      - name: Eased
        components: [EncapsulatingLayoutElement: {smoothResizeDuration: 0.5}, ContentFitter: {width: Preferred}]
        children: [{name: Inner, rect: centre, components: [LayoutElement: {preferredWidth: 100}]}])");
    EXPECT_EQ(OnScreen("Box").width, 200);
    Named("Large")->SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(OnScreen("Box").width, 120);

    Get<LayoutElement>("Small").SetPreferredWidth(150);
    Get<LayoutElement>("Inner").SetPreferredWidth(200);
    RunFrames(4);
    EXPECT_EQ(OnScreen("Box").width, 150);
    EXPECT_THAT(OnScreen("Eased").width, testing::AllOf(testing::Gt(100), testing::Lt(180)));
    RunSeconds(0.5);
    EXPECT_EQ(OnScreen("Eased").width, 200);
}

TEST_F(FrameworkLayoutTest, PixelsAndPointsBecomeCanvasUnits) {
    Service<Screen>().SetDpi(480);
    const auto root = Show(R"(
      - {name: Pixels, components: [PixelLayoutElement: {canvas: .., minHeight: 10}]}
      - {name: Points, components: [IPhoneXNotchLayoutElement: {canvas: .., preferredHeight: 10}]})");
    root->GetComponent<Canvas>()->SetScaleFactor(2);
    EXPECT_EQ(Get<LayoutElement>("Pixels").MinHeight(), 5);
    EXPECT_EQ(Get<LayoutElement>("Points").PreferredHeight(), 15);
}

TEST_F(FrameworkLayoutTest, ARadialGroupTurnsItsActiveChildrenClockwise) {
    for (const auto& [angle, last] : {std::pair("360", -240), {"180", -180}}) {
        roots.clear();
        Show(std::string("  - components: [RadialLayoutGroup: {angle: ") + angle + R"(}]
    children: [{name: First, rect: stretch}, {rect: stretch, active: false}, {rect: stretch}, {name: Last, rect: stretch}])");
        EXPECT_THAT(OnScreen("First"), IsRect(245, 480, 50, 50));
        EXPECT_EQ(Get<RectTransform>("Last").LocalEulerAngles().z, last);
    }
}

}  // namespace

}  // namespace Halvix
