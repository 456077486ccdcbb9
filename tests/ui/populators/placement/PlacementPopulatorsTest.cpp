/*
 * Checks how populators carry placement between data nodes and live widgets, in both directions.
 * Each test builds a small view from inline markup through Show, changes a node or the widget, and
 * compares the resulting rectangle, rotation, scale or published value. Where a result is applied
 * during the frame loop, RunFrames must come between the change and the check; the checks made
 * without it show that the change takes effect at once.
 */
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "support/ui/populators/WidgetViewTest.h"
#include "ui/binding/layout/LayoutNodes.h"
#include "ui/binding/layout/TransformNodes.h"
#include "ui/manager/screen/ScreenFitters.h"
#include "ui/populators/UiPopulator.h"

namespace Halvix {
namespace {

using namespace Engine;
using PlacementPopulatorsTest = WidgetViewTest;

// The trailing comma lets each test append more fields to this fragment. Position is the centre,
// so the 20 by 20 rectangle has its corner at 100 - 10 = 90 on both axes.
const std::string AtHundred = "rect: {anchors: [0, 0], position: [100, 100], size: [20, 20]}, ";

TEST_F(PlacementPopulatorsTest, ATransformBlendsByTheWeightAndPublishesUntilItIsDestroyed) {
    const auto node = Show<UiDataStorageNodeTransform>(
        AtHundred + "components: [UiTransformPopulator: {node: data, id: a}]");
    node->screenPosition.SetValue({500, 300, 0});
    // Weights outside 0 to 1 are clamped: 2 lands fully on the target and -1 stays at the widget's
    // own place. At 0.25 the result is 100 + 0.25 * 400 = 200 across and 100 + 0.25 * 200 = 150
    // up.
    for (const auto& [weight, x, y] : {std::tuple{2.f, 500.f, 300.f}, {-1, 100, 100}, {0.25f, 200, 150}}) {
        node->screenPositionWeight = weight;
        RunFrames();
        EXPECT_THAT(OnScreen("View"), IsRect(x - 10, y - 10, 20, 20));
        EXPECT_EQ(node->GetInstancePosition("a"), Vector3(x, y, 0));
    }
    // The weight is still 0.25 from the last pass of the loop, so 80 degrees blends to 20.
    node->rotation.SetValue(80);
    RunFrames();
    // Deactivating keeps the instance registered but marks it as not enabled; only destruction
    // removes it.
    Named("View")->SetActive(false);
    EXPECT_NEAR(node->FirstInstanceRotation(), 20, 0.01);
    EXPECT_FALSE(node->GetInstanceEnabled("a"));
    Destroy(Named("View"));
    RunFrames();
    EXPECT_EQ(node->InstanceCount(), 0);
}

TEST_F(PlacementPopulatorsTest, ARectangleStaysPutUntilOneIsAssignedAndCanBeFollowed) {
    const auto node = Show<UiDataStorageNodeTransform>(
        AtHundred + R"(components: [UiTransformPopulator: {node: data, id: a, moveRectangle: true}],
        children: [{name: Follower, rect: stretch, components: [RectTransformFollower: {rectTransform: .}, UiRectTransformFollowerPopulator: follow]}])",
        "rotation: 45", "follow: {UiDataStorageNodeRectTransformFollower: {followedTransform: data}}");
    // No rectangle is assigned yet, so moveRectangle must leave the authored place alone.
    EXPECT_THAT(OnScreen("View"), IsRect(90, 90, 20, 20));
    node->screenRectangle.SetValue({10, 20, 300, 100});
    RunFrames(2);
    EXPECT_THAT(OnScreen("View"), IsRect(10, 20, 300, 100));
    const auto follower = ComponentOf<RectTransformFollower>("Follower");
    // Follower stretches over View, so the rectangle it tracks equals the one just assigned to
    // View.
    EXPECT_THAT(follower->rectangle, IsRect(10, 20, 300, 100));
    // Only the populator is destroyed here; the follower component survives and must end up
    // disabled.
    Destroy(Widget<UiPopulator>());
    RunFrames(2);
    EXPECT_FALSE(follower->Enabled());
}

TEST_F(PlacementPopulatorsTest, AWorldObjectIsPlacedThroughItsCameraAndShrinksWithDistance) {
    const auto node = Show<UiDataStorageNodeTransform>(R"(components: [Camera],
        children: [{name: Pin, position: [0, 0, 5], components: [Ui3dTransformPopulator: {node: data, ui3dCamera: ..}]}])");
    const auto camera = Widget<Camera>();
    const auto pin = ComponentOf<Transform>("Pin");
    node->scaleCamera = camera;
    // The third component is the depth in front of the camera, which the scale check below depends
    // on.
    node->screenPosition.SetValue({100, 200, 10});
    RunFrames();
    EXPECT_NEAR(camera->WorldToScreenPoint(pin->Position()).y, 200, 0.1);
    EXPECT_EQ(pin->LocalScale(), Vector3::One()) << "No offset gives no number";

    // A non-zero offset turns scaling on; with the default one the scale stayed at one.
    node->scaleOffset = {100, 0, 0};
    node->scaleMultiplier = 0.3f;
    RunFrames();
    const float near = pin->LocalScale().x;
    // Doubling the depth from 10 to 20 halves the scale. Comparing a ratio keeps the check
    // independent of the 0.3 multiplier.
    node->screenPosition.SetValue({100, 200, 20});
    RunFrames();
    EXPECT_NEAR(pin->LocalScale().x / near, 0.5, 0.001);
}

TEST_F(PlacementPopulatorsTest, AScreenPositionIsSeededAppliedAndWrittenBackOnAResize) {
    const auto node = Show<UiDataStorageNodeScreenPositionAndRotation>(
        AtHundred + "rotation: [10, 0, 0], components: [UiScreenPositionAndRotationPopulator: data]",
        "rotation: 30");
    const auto rect = Widget<RectTransform>();
    // The markup gives the node no position, so this value was seeded from the widget.
    EXPECT_EQ(node->screenPosition.Value(), Vector3(100, 100, 0));
    // The node's rotation replaces the authored one whole, so the 10 degrees about x are gone as
    // well.
    EXPECT_NEAR(rect->EulerAngles().x, 0, 0.01);
    EXPECT_NEAR(rect->EulerAngles().z, 30, 0.01);
    node->screenPosition.SetValue({40, 50, 0});
    EXPECT_EQ(rect->Position(), Vector3(40, 50, 0));
    // With both anchors at the origin, these offsets span 0 to 60, which puts the centre at 30.
    // The write-back is expected without running a frame.
    rect->SetOffsets({0, 0}, {60, 60});
    EXPECT_EQ(node->screenPosition.Value(), Vector3(30, 30, 0));
}

TEST_F(PlacementPopulatorsTest, AnInsetStretchesAndTheRectangleIsPublishedOnEnabling) {
    const auto node = Show<UiDataStorageNodeTransformInset>(
        AtHundred + R"(components: [UiTransformInsetPopulator: data,
        UiScreenRectanglePopulator: area, UiRectTransformPopulator: {node: registry, id: a}])",
        "", "area: {UiDataStorageNodeScreenRectangle: {}}\nregistry: {UiDataStorageNodeRectTransform: {}}");
    const auto inset = std::make_shared<RectTransformInset>();
    inset->SetOffsetMinimum({10, 20});
    inset->SetOffsetMaximum({-10, -20});
    node->inset.SetValue(inset);
    RunFrames();
    // Toggling comes after the inset has been applied, so enabling publishes the stretched
    // rectangle rather than the authored one.
    Named("View")->SetActive(false);
    Named("View")->SetActive(true);
    // The insets come off a 540 by 960 area: 540 - 10 - 10 = 520 and 960 - 20 - 20 = 920.
    EXPECT_THAT(Node<UiDataStorageNodeScreenRectangle>("area")->screenRectangle.Value(),
                IsRect(10, 20, 520, 920));
    EXPECT_EQ(Node<UiDataStorageNodeRectTransform>("registry")->FirstInstance(), Widget<RectTransform>());
}

TEST_F(PlacementPopulatorsTest, AResizeBeforeSetUpWritesNoPosition) {
    const auto node = Show<UiDataStorageNodeScreenPosition>(
        AtHundred + "active: false, components: [UiScreenPositionPopulator: data]");
    Named("View")->SetActive(true);
    // The resize falls between activation and the first frame, before the position is seeded, so
    // it must not write to the node.
    Widget<RectTransform>()->SetSizeDelta({40, 40});
    EXPECT_FALSE(node->screenPosition.Assigned());
    RunFrames();
    EXPECT_EQ(node->screenPosition.Value(), Widget<RectTransform>()->Position());
}

TEST_F(PlacementPopulatorsTest, ATransformsOwnPlaceKeepsToItsAnchorsWhenTheScreenIsResized) {
    Show<UiDataStorageNodeTransform>(AtHundred + "components: [UiTransformPopulator: data]");
    Service<Screen>().SetSize(540, 1200);
    RunFrames(2);
    // Measuring the scale from the width keeps the check free of the factor the screen fitting
    // picks. The corner must then move by that same factor, which a pixel position held from
    // before the resize would not do.
    const float scale = OnScreen("View").width / 20;
    EXPECT_THAT(OnScreen("View"), IsRect(90 * scale, 90 * scale, 20 * scale, 20 * scale));
}

}  // namespace
}  // namespace Halvix
