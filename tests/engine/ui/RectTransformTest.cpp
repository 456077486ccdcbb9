/*
 * Places rectangles from YAML and through RectTransform's setters, and checks where they land on a
 * screen of 540 by 960 with y upwards. The later tests put the same rectangles under new parents,
 * a CanvasScaler and a camera's canvas. Anchors tie a rectangle to fractions of its parent, so the
 * tests that resize the screen or change the parent show which distances are kept.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Clone.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/window/Screen.h"
#include "support/engine/Near.h"
#include "support/engine/UiTest.h"

namespace Engine {
namespace {

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, ContentPlacesRectangles) {
    // A named anchor brings its pivot along: at top-left, the position [10, -20] sets the upper
    // left corner, and the lower edge is at 960 - 20 - 50 = 890. Four margins are left, bottom,
    // right and top, while two are horizontal and vertical. Four anchors are the lower left and
    // then the upper right fractions.
    const std::pair<std::string, Rect> cases[] = {
        {"stretch", {0, 0, 540, 960}},
        {"{size: [40, 20]}", {250, 470, 40, 20}},
        {"{position: [10, -20], size: 50, anchors: top-left}", {10, 890, 50, 50}},
        {"{anchors: top-right, size: 50, margins: 10}", {480, 900, 50, 50}},
        {"{anchors: stretch, margins: [1, 2, 3, 4]}", {1, 2, 536, 954}},
        {"{anchors: bottom-stretch, height: 80, margins: [20, 5]}", {20, 5, 500, 80}},
        {"{anchors: right-stretch, width: 40, margins: {top: 60}}", {500, 0, 40, 900}},
        {"{anchors: [0.5, 0, 1, 0.25]}", {270, 0, 270, 240}},
        {"{pivot: [0, 1], anchors: [0.5, 0.25], size: 10}", {270, 230, 10, 10}},
    };
    for (const auto& [yaml, rect] : cases) {
        // The cases share the name Box, so the tree of the case before has to go first.
        roots.clear();
        Show("- {name: Box, rect: " + yaml + "}");
        EXPECT_THAT(OnScreen("Box"), IsRect(rect.x, rect.y, rect.width, rect.height)) << yaml;
    }
}

TEST_F(RectTransformTest, MistakesNameTheirLine) {
    // The text has a single line, yet the error says 3, since Show puts lines of its own before
    // it.
    EXPECT_THROW_SAYING(Show("- rect: middle"), ContentError, ":3: There are no anchors called \"middle\"");
    EXPECT_THROW_SAYING(Show("- rect: {sise: 3}"), ContentError, "A rect has no \"sise\"");
    EXPECT_THROW_SAYING(Show("- rect: {anchors: stretch, width: 3}"), ContentError, "takes margins");
    EXPECT_THROW_SAYING(Show("- rect: {margins: [1, 2, 3]}"), ContentError, "[horizontal, vertical]");
}

TEST_F(RectTransformTest, AnOverrideChangesOnlyWhatItNames) {
    AddContent("badge.yaml", "rect: {anchors: bottom-left, size: 30, position: 5}");
    Show("- {template: badge, name: Badge, rect: {position: [100, 0]}}");
    EXPECT_THAT(OnScreen("Badge"), IsRect(100, 0, 30, 30));
}

TEST_F(RectTransformTest, OffsetsInsetsAndPositionsAgree) {
    Show("- {name: Box, rect: {anchors: stretch, margins: 10, pivot: [0.25, 1]}}");
    RectTransform& box = Get<RectTransform>("Box");
    // Moves the lower left corner alone; the upper right one keeps its offset, so the size
    // changes.
    box.SetOffsetMin({40, 60});
    EXPECT_EQ(box.OffsetMax(), Vector2(-10, -10));
    EXPECT_THAT(OnScreen("Box"), IsRect(40, 60, 490, 890));
    // Ties the height to the top edge, which is why the box later rises by 40 with the screen.
    box.SetInsetAndSize(RectEdge::Top, 60, 100);
    box.SetSize(AxisX, 400);
    // The position is that of the pivot, a quarter along the width and at the top: 200 - 0.25 *
    // 400 = 100, and 900 - 100 = 800.
    box.SetPosition({200, 900, 0});
    EXPECT_THAT(OnScreen("Box"), IsRect(100, 800, 400, 100));

    Service<Screen>().SetSize(540, 1000);
    RunFrames();
    EXPECT_THAT(OnScreen("Box"), IsRect(100, 840, 400, 100));
    box.SetLocalEulerAngles({0, 0, 90});
    // The pivot is on the screen at (200, 940), so the point is (10, 20) away from it. Undoing the
    // quarter turn makes that (20, -10).
    EXPECT_TRUE(Near(Vector3(*box.ScreenToLocal({210, 960})), {20, -10, 0}, 0.01f));
}

TEST_F(RectTransformTest, ANewParentKeepsTheAnchoredOrTheWorldPosition) {
    Show(R"(
      - {name: Low, rect: {anchors: bottom-left, size: 100}, children: [{name: Box, rect: {anchors: top-right, size: 10}}]}
      - {name: High, rect: {anchors: top-left, size: 200}})");
    // The clone keeps its anchored position, so it goes to the upper right corner of High, at 200
    // - 10 and 960 - 10.
    const Ref<SceneObject> copy = Clone(Named("Box"), Named("High")->GetTransform());
    copy->SetName("Copy");
    EXPECT_THAT(OnScreen("Copy"), IsRect(190, 950, 10, 10));
    copy->GetTransform()->SetParent(Named("Low")->GetTransform(), Keep::LocalPose);
    EXPECT_THAT(OnScreen("Copy"), IsRect(90, 90, 10, 10));
    // The anchored position has to change here so that the place on the screen does not.
    copy->GetTransform()->SetParent(Named("High")->GetTransform(), Keep::WorldPose);
    EXPECT_THAT(OnScreen("Copy"), IsRect(90, 90, 10, 10));
}

TEST_F(RectTransformTest, TheScalerFitsTheReferenceResolution) {
    const Ref<SceneObject> root = Show("- {name: Box, rect: {anchors: bottom-left, size: 100}}");
    // The width is half of the reference and the height twice, so the modes give clearly different
    // scales: 0.5 at first, then 2 with Shrink.
    Service<Screen>().SetSize(540, 3840);
    const Ref<CanvasScaler> scaler = root->AddComponent<CanvasScaler>();
    EXPECT_THAT(OnScreen("Box"), IsRect(0, 0, 50, 50));
    EXPECT_EQ(root->GetComponent<RectTransform>()->Size(), Vector2(1080, 7680));

    scaler->matchMode = ScreenMatchMode::Shrink;
    RunFrames();
    EXPECT_THAT(OnScreen("Box"), IsRect(0, 0, 200, 200));
    scaler->matchMode = ScreenMatchMode::MatchWidthOrHeight;
    // Halfway between 0.5 and 2 is 1, since the scales are mixed by ratio; a plain average would
    // be 1.25 and the box 125 wide.
    scaler->match = 0.5f;
    RunFrames();
    EXPECT_THAT(OnScreen("Box"), IsRect(0, 0, 100, 100));
}

TEST_F(RectTransformTest, ACameraCanvasFillsItsCamerasView) {
    const Ref<SceneObject> root = Show("- {name: Box, rect: {anchors: top-right, size: 100}}");
    const auto camera =
        Spawn("{position: [3, 4, 5], rotation: [20, 30, 0], components: [Camera]}")->GetComponent<Camera>();
    // The camera is moved and turned, so the box is found at its usual pixels only if the canvas
    // follows the camera's view.
    root->GetComponent<Canvas>()->SetMode(CanvasMode::Camera);
    root->GetComponent<Canvas>()->SetWorldCamera(camera);

    const RectTransform& box = Get<RectTransform>("Box");
    // Corner 0 is the lower left one, at 540 - 100 and 960 - 100.
    EXPECT_TRUE(
        Near(Vector3(RectTransform::WorldToScreen(box.WorldCorners()[0], camera)), {440, 860, 0}, 0.05f));
    EXPECT_TRUE(box.ContainsScreenPoint({445, 865}, camera));
    EXPECT_FALSE(box.ContainsScreenPoint({435, 865}, camera));
}

}  // namespace
}  // namespace Engine
