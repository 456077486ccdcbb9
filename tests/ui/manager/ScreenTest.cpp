/*
 * Exercises the parts of the UI that depend on the screen: canvas scale from resolution and dpi,
 * conversion between screen pixels and canvas units, fitters and followers, and the adjusters that
 * correct a layout for a device. A test sets the screen or spawns a small YAML hierarchy, runs
 * frames so that the components react, then reads the result back from them. Size and dpi are set
 * on the shared Screen service, so a change reaches canvases that already exist at their next
 * frame. Expected numbers are worked out from the screen size.
 */
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/window/Screen.h"
#include "support/ui/manager/ControlTest.h"
#include "ui/binding/presentation/UiDataStorageNodeAnimate.h"
#include "ui/manager/adjust/IUiAnimatePopulator.h"
#include "ui/manager/screen/CanvasScalers.h"
#include "ui/manager/screen/RectTransformExtensions.h"
#include "ui/manager/screen/ScreenFitters.h"

namespace Halvix {

namespace {

using namespace Engine;
using namespace RectTransformExtensions;
using ScreenFittingTest = ControlTest;

// The values pair diagonals in inches with multipliers: 1.2 at 4 inches and below, 0.7 at 10 and
// above, and exactly 1 at 5. Between them the multiplier runs in a straight line, so 7.5 inches,
// halfway from 5 to 10, gives 0.85.
class PhysicalScaler : public VeskCanvasScaler {
    ScaleValues DefaultScaleValues() const override { return {4, 1.2f, 10, 0.7f, 5}; }
    Vector2 DefaultReferenceResolution() const override { return {300, 400}; }
};

// Hands out a node that is already at its end, so the animation adjuster can be tested without
// first playing an animation.
class FinishedView : public Component, public IUiAnimatePopulator {
    Ref<UiDataStorageNodeAnimate> AnimateNode() const override {
        auto node = CreateAsset<UiDataStorageNodeAnimate>();
        node->SetAnimateState(UiDataStorageNodeAnimate::State::End);
        return node;
    }
};

TEST_F(ScreenFittingTest, APresetResolutionIsTurnedToMatchTheScreen) {
    // Reading the presets as 1920 x 1080 and 2560 x 1440, the factor is the smaller ratio of the
    // sides. A screen of 1080 x 2400 reaches 1 only with the preset turned upright, min(1080 /
    // 1080, 2400 / 1920); unturned it would give 0.5625.
    const std::tuple<std::string, int, int, float> cases[] = {
        {"Auto1080p", 1080, 2400, 1}, {"Auto1080p", 960, 960, 0.5f}, {"Auto1440p", 1280, 800, 0.5f}};
    for (const auto& [mode, width, height, factor] : cases) {
        Service<Screen>().SetSize(width, height);
        const auto root =
            Spawn("components: [Canvas, HalvixCanvasScaler: {matchMode: Shrink, mode: " + mode + "}]");
        RunFrames();
        EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->ScaleFactor(), factor) << width;
    }
}

TEST_F(ScreenFittingTest, ThePhysicalSizeMultipliesTheScale) {
    Register<PhysicalScaler>();
    Service<Screen>().SetSize(600, 800);
    const auto canvas = Spawn("components: [Canvas, PhysicalScaler]")->GetComponent<Canvas>();
    // A 600 x 800 screen has a diagonal of 1000 pixels, so a dpi of 1000 / inches makes it that
    // many inches long. The resolution alone gives 600 / 300 = 2, which the multiplier then
    // scales.
    for (const auto& [inches, multiplier] : {std::pair(3.0f, 1.2f), {5, 1}, {7.5f, 0.85f}, {12, 0.7f}}) {
        Service<Screen>().SetDpi(1000 / inches);
        RunFrames();
        EXPECT_NEAR(canvas->ScaleFactor(), 2 * multiplier, 1e-4f) << inches;
    }
}

TEST_F(ScreenFittingTest, ARectangleIsPlacedInScreenPixelsOnAScaledCanvas) {
    const auto canvas = Show("  - {name: It, rect: stretch}")->GetComponent<Canvas>();
    canvas->SetScaleFactor(2);
    RunFrames();
    RectTransform& rect = Get<RectTransform>("It");
    SetScreenRectangle(rect, canvas, {10, 20, 100, 60});
    EXPECT_THAT(GetScreenRectangle(rect, canvas), IsRect(10, 20, 100, 60));
    // At scale factor 2 the 100 x 60 pixels are 50 x 30 canvas units. The delta equals the size
    // itself, although the rectangle started out stretched.
    EXPECT_EQ(rect.SizeDelta(), Vector2(50, 30));
    EXPECT_EQ(GetScreenPosition(rect, canvas, {2, 2}), Vector2(110, 80));
    SetScreenPosition(rect, canvas, {300, 300}, Alignment::TopLeft);
    // The top left corner goes to (300, 300) and y grows upwards, so the lower edge lies at 300 -
    // 60 = 240.
    EXPECT_THAT(OnScreen("It"), IsRect(300, 240, 100, 60));
    EXPECT_THROW(SetScreenPosition(rect, canvas, {}, Alignment(9)), NotImplementedError);
}

TEST_F(ScreenFittingTest, FittersAndFollowersTrackTheScreen) {
    Show(R"(
      - {rect: top-left, scale: 2, children: [{name: Full, components: [FullScreenTransform: {canvas: ../..}]}]}
      - name: Right
        rect: {anchors: [0.5, 0, 1, 1]}
        components: [Camera, CameraViewportFitter: {rectTransform: ., canvas: .., targetCamera: .}]
      - {name: Unset, components: [CameraViewportFitter]}
      - name: Straight
        rect: bottom-left
        components: [RectTransformFollower: {canvas: .., rectTransform: ., rectangle: [100, 0, 100, 100]}]
      - name: Bent
        rect: bottom-left
        components: [RectTransformFollower: {canvas: .., rectTransform: ., rectangle: [100, 0, 100, 100], displacement: 1}])");
    // The share of the remaining distance covered in one frame of 1/60 s, chosen so that 0.01 of
    // the distance is left after a second. The displacement adds a sideways bow that is zero at
    // both ends of the way.
    const float alpha = 1 - std::pow(0.01f, 1.0f / 60);
    EXPECT_THAT(OnScreen("Bent"), IsRect(100 * alpha, 100 * alpha * (1 - alpha), 100, 100));
    RunFrames(59);
    // With the first frame already run by Show, this is frame 60: 100 * (1 - 0.01) = 99.
    EXPECT_THAT(OnScreen("Straight"), IsRect(99, 0, 100, 100));
    // The parent is scaled by 2, so the fitter has to cancel that scale to cover exactly the 540 x
    // 960 screen.
    EXPECT_THAT(OnScreen("Full"), IsRect(0, 0, 540, 960));
    EXPECT_THAT(Get<Camera>("Right").viewport, IsRect(0.5f, 0, 0.5f, 1));
    // A fitter whose references are not set switches itself off.
    EXPECT_FALSE(Get<CameraViewportFitter>("Unset").Enabled());
}

TEST_F(ScreenFittingTest, AdjustersApplyTheFirstMatchingCorrectionAfresh) {
    Register<FinishedView>();
    AddContent("grow.yaml", "AnimationClip: {tracks: [{property: scale, keys: [[0, 1], [1, 3]]}]}");
    Show(R"(
      - name: Moved
        rect: {position: [1, 2]}
        components:
          - UiAdjustAnchoredPosition:
              adjustInfos: [{adjustDelta: [0, -60, 0]}, {adjustDelta: 9}, {screenOrientation: LandscapeLeft, adjustDelta: [40, 0, 0]}]
      - {name: Inset, rect: stretch, components: [UiAdjustUiAnchor: {adjustInfos: [adjustDelta: {left: 10, right: -10, top: -44}]}]}
      - {name: Tall, rect: centre, components: [UiAdjustRectHeight: {adjustInfos: [adjustDelta: 20]}]}
      - name: Match
        components: [Canvas, CanvasScaler: {match: 1}, UiAdjustCanvasScalerWidthHeightMatch: {adjustInfos: [adjustDelta: 0.5]}]
      - {name: Clip, components: [ClipPlayer, FinishedView, UiAdjustAnimation: {adjustInfos: [adjustDelta: grow]}]})");
    // Without a forced type no correction applies here, which gives the untouched position to
    // compare with.
    Spawn("components: [UiAdjustSceneController]");
    RunFrames();
    EXPECT_EQ(Get<RectTransform>("Moved").AnchoredPosition(), Vector2(1, 2));

    Spawn("components: [UiAdjustSceneController: {forceAdjustType: iPhoneX}]");
    RunFrames();
    // The first entry wins, 2 - 60 = -58; the second entry, with 9, is not added on top.
    EXPECT_EQ(Get<RectTransform>("Moved").AnchoredPosition(), Vector2(1, -58));
    EXPECT_THAT(OnScreen("Inset"), IsRect(10, 0, 520, 916));
    EXPECT_EQ(OnScreen("Tall").height, 120);
    // This delta replaces the old match of 1 and is not added to it.
    EXPECT_EQ(Get<CanvasScaler>("Match").match, 0.5f);
    EXPECT_EQ(Named("Clip")->GetTransform()->LocalScale().x, 3);

    Service<Screen>().SetSize(960, 540);
    RunFrames();
    // Turning the screen selects the landscape entry and starts again from the original (1, 2): 1
    // + 40 = 41, with no trace of the earlier -60.
    EXPECT_EQ(Get<RectTransform>("Moved").AnchoredPosition(), Vector2(41, 2));
    // No entry fits landscape here, so the insets are taken back.
    EXPECT_THAT(OnScreen("Inset"), IsRect(0, 0, 960, 540));
}

}  // namespace

}  // namespace Halvix
