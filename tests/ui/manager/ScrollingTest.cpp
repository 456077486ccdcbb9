/*
 * Drives scroll views with simulated fingers and checks where their content comes to rest. The
 * pager tests share one fixture, which loads three pages and keeps the scroll rect and the snap
 * component; they drag or choose a page, let the easing run out, then read the offset of the
 * content and the colours of the dots. The remaining tests load their own views to check adaptive
 * centring and the selector that scrolls to a locator by its id. Layout and easing advance only
 * with frames, so each check must follow enough of them.
 */
#include "engine/ui/graphics/Image.h"
#include "support/engine/Gestures.h"
#include "support/ui/manager/PanelTest.h"
#include "ui/manager/scrolling/ScrollViewPageSnap.h"
#include "ui/manager/scrolling/ScrollViewSelector.h"

namespace Halvix {

namespace {

using namespace Engine::Gestures;
using Engine::RectTransform;

/// Knows the locators under it, as the view of a list knows its rows.
class RowLocators : public Engine::Component, public IUiLocatorContainer {
    // Locators are keyed by id, so of two with the same id the one found later replaces the other.
    LocatorMap GetLocators() const override {
        LocatorMap locators;
        for (const Ref<IUiLocator>& locator : GetComponentsInChildren<IUiLocator>(Engine::Search::All))
            locators[locator->Id()] = locator;
        return locators;
    }
};

/// Three pages side by side, each as wide as the viewport's 400 units.
class PagerTest : public PanelTest {
protected:
    PagerTest() {
        LoadPanel("", R"(
          - name: View
            rect: {anchors: bottom-left, size: 400}
            components:
              - Image
              - ScrollRect: {content: Pages, horizontal: true, vertical: false}
              - ScrollViewPageSnap: {scrollRect: ., content: Pages}
              - ScrollViewPageDots: {scrollView: ., dot: Dots/Dot, activeColour: "#ffffff", inactiveColour: "#000000"}
            children:
              - name: Pages
                rect: left-stretch
                components: [GridLayoutGroup: {cellSize: 400, rows: 1}, ContentFitter: {width: Preferred}]
                children:
                  - {name: A, rect: centre}
                  - {name: B, rect: centre, components: [ScrollViewPagePriority: {priority: 2}]}
                  - {name: C, rect: centre, components: [ScrollViewPagePriority: {priority: 2}]}
              - {name: Dots, rect: top, children: [{name: Dot, components: [Image]}]})");
        view = ComponentOf<ScrollRect>("View");
        pager = ComponentOf<ScrollViewPageSnap>("View");
        // The grid and the fitter need frames to lay out the pages before a test measures them.
        RunFrames(3);
    }
    /// Where the content has settled.
    float SettledOffset() {
        // Long enough for the easing to die down; rounding removes what is left of it. The content
        // moves left as the view advances, hence the minus sign: page C rests at 800.
        RunSeconds(3);
        return std::round(-OnScreen("Pages").x);
    }
    // A positive distance pulls the content left, towards later pages. The finger rests for a
    // second before lifting so that no speed is left and the release does not count as a flick.
    void DragSlowly(float distance) {
        Press({350, 100});
        MoveTo({350 - distance, 100}, 30);
        RunSeconds(1);
        Lift();
    }
    // Writes one character per dot, O for the active colour, so the second of three pages reads
    // ".O.".
    std::string Dots() const {
        std::string dots;
        for (const auto& dot : Named("Dots")->GetComponentsInChildren<Engine::Image>())
            dots += dot->GetColour() == Colour::White() ? "O" : ".";
        return dots;
    }

    Ref<ScrollRect> view;
    Ref<ScrollViewPageSnap> pager;
};

TEST_F(PagerTest, ADragSettlesOnThePageThatShowsMostAndAFlickOnItsNeighbour) {
    // After 160 of 400 units page A still shows 240 and wins; after 260 page B does.
    DragSlowly(160);
    EXPECT_EQ(SettledOffset(), 0);
    DragSlowly(260);
    EXPECT_EQ(SettledOffset(), 400);
    // These 80 units are far less than half a page, so it is the speed at release that turns it.
    Drag({300, 100}, {220, 100}, 6);
    EXPECT_EQ(SettledOffset(), 800);
    EXPECT_EQ(Dots(), "..O");
    // There is no page after the last, so the same flick springs back.
    Drag({300, 100}, {220, 100}, 6);
    EXPECT_EQ(SettledOffset(), 800);
    Drag({220, 100}, {300, 100}, 6);
    EXPECT_EQ(SettledOffset(), 400);
    EXPECT_TRUE(pager->Finished());
}

TEST_F(PagerTest, PagesAreChosenFromCodeAndMayGoAway) {
    // B and C share the highest priority, and the first of them is taken.
    EXPECT_EQ(pager->PriorityPage(), 1);
    // An index past the end is limited to the last page, 2.
    pager->SetActivePage(7);
    EXPECT_EQ(pager->ActivePage(), 2);
    RunSeconds(0.5);
    // A tenth of the way is left after half a second, as with an easing that leaves 0.01 of the
    // distance per second: 0.01 to the power 0.5 is 0.1.
    EXPECT_NEAR(view->NormalisedPosition().x, 0.9f, 0.001f);

    // The active page itself disappears, so the pager must fall back to the new last page.
    Engine::DestroyNow(Named("C"));
    EXPECT_EQ(SettledOffset(), 400);
    EXPECT_EQ(Dots(), ".O");
    Destroy(Named("A"));
    Destroy(Named("B"));
    Drag({300, 100}, {220, 100}, 6);
    RunSeconds(1);
    // With no pages left, the count and both indices are 0, and dragging the empty view must do no
    // harm.
    EXPECT_EQ(pager->PageCount() + pager->ActivePage() + pager->PriorityPage(), 0);
    EXPECT_EQ(Dots(), "");
}

TEST_F(PagerTest, PullingPastAnEndIsReportedUnlessInteractionIsSwitchedOff) {
    std::string events;
    view->draggingChanged.Add([&](bool dragging) { events += dragging ? "[" : "]"; });
    // Being held past the limit is reported repeatedly, so repeats are folded into one "held"; a
    // release is noted each time.
    pager->draggingOverLimit.Add([&](Vector2 limit, Vector2, bool held) {
        EXPECT_LT(limit.x, 0);
        if (!held || !events.ends_with("held")) events += held ? "held" : " released";
    });
    DragSlowly(-100);
    EXPECT_EQ(std::exchange(events, ""), "[held released]");

    EXPECT_EQ(SettledOffset(), 0);
    Press({100, 100});
    MoveTo({200, 100}, 10);
    // Switching interaction off ends the drag at once, without a "released" report, and the page
    // asked for in mid drag is not gone to.
    pager->SetActivePage(2);
    pager->SetInteractable(false);
    EXPECT_FALSE(view->IsDragged());
    EXPECT_EQ(SettledOffset(), 0);
    Lift();
    DragSlowly(300);
    EXPECT_EQ(events, "[held]");
}

using ScrollRectTest = PanelTest;

TEST_F(ScrollRectTest, AdaptiveContentIsCentredWhereItFits) {
    LoadPanel("", R"(
      - name: View
        components: [ScrollRect: {content: Content, horizontal: true, adaptiveMode: TopLeft}]
        children: [{name: Content, rect: {size: [50, 300]}}])");
    const auto view = ComponentOf<ScrollRect>("View");
    // Content 50 wide fits, so loading has already switched off the horizontal scrolling that the
    // layout asks for and centred the pivot.
    EXPECT_FALSE(view->horizontal);
    EXPECT_EQ(view->Content()->Pivot(), Vector2(0.5f, 1));

    RunFrames();
    int changes = 0;
    view->ContentSizeHasChanged.Add([&] { ++changes; });
    view->Content()->SetSize(Engine::AxisX, 300);
    RunFrames(3);
    EXPECT_TRUE(view->horizontal);
    EXPECT_EQ(view->Content()->Pivot(), Vector2(0, 1));
    SceneObject::Create("Row", view->Content());
    RunFrames(3);
    // Two reports over six frames: one for the wider content, one for the added row.
    EXPECT_EQ(changes, 2);
}

TEST_F(ScrollRectTest, ASelectorBringsALocatorToTheTop) {
    Register<RowLocators>();
    LoadPanel("", R"(
      - name: View
        active: false
        rect: {anchors: bottom-left, size: 200}
        components:
          - Image
          - ScrollRect: {content: Rows}
          - ScrollViewSelector: {scrollRect: ., content: Rows, locatorList: [Rows/Own], locatorContainerList: [Rows]}
        children:
          - name: Rows
            rect: {anchors: top-stretch, height: 1000}
            components: [RowLocators]
            children:
              - {name: Own, rect: {anchors: top, position: [0, -300]}, components: [ScrollViewLocator: {locatorId: own, overridePivot: true}]}
              - {name: Late, active: false, rect: {anchors: top, position: [0, -600]}, components: [ScrollViewLocator: {locatorId: late}]})");
    Named("View")->SetActive(true);
    const auto selector = ComponentOf<ScrollViewSelector>("View");
    // The view has only just become active, and the selector accepts no selection until it has run
    // some frames.
    EXPECT_FALSE(selector->Select("own"));
    RunFrames(2);
    // An unknown id and an inactive locator are both accepted but left waiting, so the content
    // stays where "own" put it. The view's upper edge is at 200, and Own, which overrides the
    // pivot, meets it with its centre.
    for (const char* id : {"own", "unknown", "late"}) {
        EXPECT_TRUE(selector->Select(id));
        RunFrames(3);
        EXPECT_NEAR(CentreOf("Own").y, 200, 0.01f) << id;
    }
    EXPECT_FALSE(selector->Finished());
    // Activating the locator lets the waiting selection go ahead; Late is placed by its top edge.
    Named("Late")->SetActive(true);
    RunFrames(2);
    EXPECT_NEAR(OnScreen("Late").YMax(), 200, 0.01f);
    EXPECT_TRUE(selector->Finished());

    Press({100, 100});
    MoveTo({100, 150}, 5);
    // A selection made while a finger drags the content is cancelled.
    selector->Select("own");
    RunFrames();
    EXPECT_TRUE(selector->Cancelled());
}

}  // namespace

}  // namespace Halvix
