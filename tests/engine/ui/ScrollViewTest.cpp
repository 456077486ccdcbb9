/*
 * Drags, flicks and taps a scroll view with simulated touches and checks how far its content has
 * moved. The content can travel 1000 - 200 = 800 units; Scrolled() is 0 at its top and 800 at its
 * end, where the normalised position goes from 1 to 0. Pull leaves the finger down, so a test
 * decides whether to rest, lift or cancel, and that settles whether the content coasts.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/ui/widgets/Button.h"
#include "support/engine/Gestures.h"
#include "support/engine/UiTest.h"

namespace Engine {
namespace {

using namespace Gestures;

/// A view 200 high over content 1000 high.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        Show(R"(
          - name: View
            rect: {anchors: bottom-left, size: 200}
            components: [Graphic, RectMask, ScrollView: {content: Content}]
            children: [{name: Content, rect: {anchors: top-stretch, height: 1000}, components: [Image, Button]}])");
    }

    ScrollView& View() const { return Get<ScrollView>("View"); }
    float Scrolled() const { return View().Content()->AnchoredPosition().y; }
    /// The drag begins 20 up from the press, and then goes on by `distance`.
    static void Pull(float distance, int frames = 5) {
        // The first 20 units only start the drag and do not scroll. The 30 sideways have no effect
        // either, as the content is just as wide as the view.
        Press({100, 50});
        MoveTo({100, 70});
        MoveTo({130, 70 + distance}, frames);
    }
};

TEST_F(ScrollViewTest, ContentFollowsTheFingerAndIsNotClicked) {
    int clicks = 0, reports = 0;
    Get<Button>("Content").Clicked.Add([&] { ++clicks; });
    View().Scrolled.Add([&] { ++reports; });
    EXPECT_EQ(View().NormalisedPosition(), Vector2(0, 1));
    Pull(100);
    // Resting lets the speed die away, so lifting the finger does not start a flick.
    RunSeconds(1);
    Lift();
    RunSeconds(1);
    EXPECT_THAT(OnScreen("Content"), IsRect(0, -700, 200, 1000));
    // 100 of 800 are scrolled, so 1 - 0.125 is left.
    EXPECT_FLOAT_EQ(View().NormalisedPosition().y, 0.875f);
    // One report for each of the 5 frames in which the finger moved; resting adds none.
    EXPECT_EQ(reports, 5);
    EXPECT_EQ(clicks, 0);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlickCoastsUntilItIsTouched) {
    Pull(100);
    Lift();
    RunSeconds(0.3);
    const float coasted = Scrolled();
    EXPECT_GT(coasted, 200);
    Press({100, 100});
    RunSeconds(0.3);
    EXPECT_EQ(Scrolled(), coasted);
}

TEST_F(ScrollViewTest, ElasticContentStretchesAndComesToRestExactlyAtItsEnd) {
    Pull(-200);
    // Past its end the content follows by less than the finger's 200.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-100)));
    EXPECT_GT(View().NormalisedPosition().y, 1);
    Lift();
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 1e-3);

    View().SetVelocity({0, 5000});
    EXPECT_TRUE(RunUntil([&] { return View().NormalisedPosition().y < 0; }));
    RunSeconds(2);
    // Exact on purpose: the content must land on its end and not creep towards it.
    EXPECT_EQ(View().NormalisedPosition().y, 0);
    EXPECT_EQ(View().Velocity(), Vector2());
}

TEST_F(ScrollViewTest, ContentCaughtOnItsWayBackDoesNotJump) {
    // Puts the content 0.2 * 800 = 160 beyond its top, from where it starts to spring back.
    View().SetNormalisedPosition(AxisY, 1.2f);
    Press({100, 50});
    MoveTo({100, 70});
    const float caught = Scrolled();
    EXPECT_LT(caught, -130);
    MoveTo({100, 71});
    // One more unit of the finger moves the content by one at most. If the stretch were damped a
    // second time when the drag begins, the content would leap.
    EXPECT_NEAR(Scrolled(), caught, 1);
}

TEST_F(ScrollViewTest, ClampedContentStopsAtItsEnd) {
    View().movement = ScrollMovement::Clamped;
    Pull(-200);
    EXPECT_EQ(Scrolled(), 0);
    Lift();
    // Fast enough to pass the end within a single frame.
    View().SetVelocity({0, 1e6f});
    RunFrames();
    EXPECT_NEAR(Scrolled(), 800, 0.1);
    EXPECT_EQ(View().Velocity(), Vector2());
}

TEST_F(ScrollViewTest, ContentThatFitsStaysAtItsPivot) {
    View().SetNormalisedPosition({0, 0.5f});
    EXPECT_EQ(Scrolled(), 400);
    View().Content()->SetSize(AxisY, 50);
    RunSeconds(2);
    EXPECT_FALSE(View().ContentExceedsViewport(AxisY));
    EXPECT_EQ(View().NormalisedPosition(), Vector2());
    // The pivot is at the top, so 50 units of content hang from 200 down to 150.
    EXPECT_THAT(OnScreen("Content"), IsRect(0, 150, 200, 50));
}

TEST_F(ScrollViewTest, ACancelledDragLetsGo) {
    // Without this the content would coast on after the cancel, and its place would not show that
    // the drag has ended.
    View().inertia = false;
    Pull(100);
    View().CancelDrag();
    MoveTo({100, 500});
    EXPECT_EQ(Scrolled(), 100);
}

}  // namespace
}  // namespace Engine
