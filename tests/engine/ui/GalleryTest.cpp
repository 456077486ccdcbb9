/*
 * Draws lit meshes, world text and a canvas with many widgets in one picture and compares chosen
 * pixels with the colours expected there, at three screen sizes. The scene is written as text; the
 * fixture makes the sprites and templates it names, then spawns it. Widgets are probed at shares
 * of their rectangle, measured from its lower left corner, so one table of places serves the three
 * sizes. `picture` must be taken before PixelOf reads it.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Screen.h"
#include "support/engine/Gestures.h"
#include "support/engine/Pictures.h"
#include "support/engine/UiTest.h"

namespace Engine {
namespace {

constexpr const char* World = R"(
assets:
  lane: {Mesh: {parts: [{shape: box, size: [7, 0.4, 6], bevel: 0.1, colour: "#e8b878"}]}}
  ball: {Mesh: {parts: [{shape: sphere, radius: 0.8, sides: 24}]}}
  pins:
    Mesh:
      parts: [{shape: capsule, radius: 0.3, height: 1.8, repeat: 3, step: [0.8, 0, 0]}]
children:
  - {tag: MainCamera, position: [0, 5, -19], rotation: [28, 0, 0], components: [Camera: {background: "#8fd3ff"}]}
  - {rotation: [50, 30, 0], components: [DirectionalLight]}
  - {position: [0, -1.2, 0], components: [MeshRenderer: {mesh: lane}]}
  - {name: Ball, position: [-1.8, -0.2, -1], components: [MeshRenderer: {mesh: ball, colour: "#ff2060"}]}
  - {position: [0.6, -0.1, 1], components: [MeshRenderer: {mesh: pins}]}
  - position: [0, 2, 2]
    components: [WorldText: {text: STRIKE!, fontSize: 1.5, alignment: MiddleCentre, colour: "#7000c0"}]
)";

// Label is named so that the list can give each copy its own text through overrides.
constexpr const char* Row = R"(
rect: {height: 110}
components: [Image: {sprite: panel, colour: "#3c4c80"}]
children:
  - {rect: {anchors: left, size: 70, margins: 20}, components: [Image: {sprite: disc, colour: "#ffc828"}]}
  - name: Label
    rect: {anchors: stretch, margins: {left: 110}}
    components: [RichText: {fontSize: 44, alignment: MiddleLeft}]
)";

// `group: ..` points to the parent, so a choice must sit directly under the object with the
// ToggleGroup. Tick covers the middle of the white disc, which is therefore blue when on and white
// when off.
constexpr const char* Choice = R"(
components: [Image: {sprite: disc}, Toggle: {group: .., tick: Tick}]
children: [{name: Tick, rect: {size: 56}, components: [Image: {sprite: disc, colour: "#2878ff"}]}]
)";

// Badge comes before Bar, yet its own sorting order of 1 puts it on top. In List four rows of 110
// with gaps of 16 need 488 of height where 330 are open: Cut, the third row, starts at 252, so 78
// of its 110 show and the rest is masked away.
constexpr const char* Hud = R"(
components: [Canvas, CanvasScaler, CanvasRaycaster]
children:
  - name: Badge
    rect: {anchors: top-right, size: 110, margins: 20}
    components: [Canvas: {overrideSorting: true, sortingOrder: 1}, Image: {sprite: disc, colour: "#ff8000"}]
  - name: Bar
    rect: {anchors: top-stretch, height: 150}
    components: [Graphic: {colour: "#202850"}]
    children:
      - rect: {anchors: stretch, margins: 30}
        components: [RichText: {text: "$1.25<size=75%>M</size> <color=#ffc828>+40/s</color>", fontSize: 72, alignment: MiddleLeft}]
  - name: Sheet
    rect: {anchors: bottom-stretch, margins: 30}
    components:
      - Image: {sprite: panel, colour: "#283460"}
      - VerticalLayoutGroup: {padding: 30, spacing: 30, controlWidth: true, expandWidth: true}
      - ContentFitter: {height: Preferred}
    children:
      - rect: {height: 140}
        components: [GridLayoutGroup: {cellSize: [140, 140], spacing: [24, 24], childAlignment: UpperCentre}]
        children:
          - {name: Dial, components: [Image: {sprite: disc, type: Filled, fillOrigin: 2, fillAmount: 0.7, colour: "#40e0c0"}]}
          - components: [Image: {sprite: disc, type: Tiled, pixelsPerUnitMultiplier: 3}]
          - {name: Outlined, components: [Image: {sprite: panel, colour: "#ffc828"}, Outline: {colour: "#fff", distance: [8, 8]}]}
          - {name: Raw, components: [RawImage: {texture: flag}]}
          - name: Porthole
            components: [Image: {sprite: disc}, Mask: {showGraphic: false}]
            children: [{rect: stretch, components: [Image: {sprite: flag}]}]
          - name: Faded
            components: [CanvasGroup: {alpha: 0.5}]
            children: [{rect: stretch, components: [Graphic, AspectFitter: {aspectMode: FitInParent, aspectRatio: 2}]}]
      - name: List
        rect: {height: 330}
        components: [Graphic: {colour: "#0000"}, RectMask, ScrollView: {content: Rows}]
        children:
          - name: Rows
            rect: top-stretch
            components:
              - VerticalLayoutGroup: {spacing: 16, controlWidth: true, expandWidth: true}
              - ContentFitter: {height: Preferred}
            children:
              - {template: row, overrides: {Label: {components: [RichText: {text: Faster bowlers}]}}}
              - {template: row, overrides: {Label: {components: [RichText: {text: Heavier <b>balls</b>}]}}}
              - {template: row, name: Cut, overrides: {Label: {components: [RichText: {text: Golden <i>pins</i>}]}}}
              - {template: row, overrides: {Label: {components: [RichText: {text: Another lane}]}}}
      - components: [HorizontalLayoutGroup: {spacing: 30, childAlignment: MiddleLeft}, ToggleGroup]
        children:
          - {template: choice, name: First, components: [Toggle: {isOn: true}]}
          - {template: choice, name: Second}
          - name: Volume
            rect: {size: [660, 40]}
            components:
              - Image: {sprite: panel, pixelsPerUnitMultiplier: 2, colour: "#141a30"}
              - Slider: {fill: Fill, handle: Knob, targetGraphic: Knob, value: 0.6}
            children:
              - {name: Fill, rect: stretch, components: [Image: {sprite: panel, pixelsPerUnitMultiplier: 2, colour: "#40e0c0"}]}
              - {name: Knob, rect: {size: 80}, components: [Image: {sprite: disc}]}
      - rect: {height: 120}
        components: [HorizontalLayoutGroup: {spacing: 30, controlWidth: true, controlHeight: true, expandHeight: true}]
        children:
          - components:
              - Image: {sprite: panel}
              - LayoutElement: {flexibleWidth: 1}
              - InputField: {textComponent: Entry, text: Pin Pals}
            children:
              - name: Entry
                rect: {anchors: stretch, margins: [30, 0]}
                components: [RichText: {fontSize: 48, alignment: MiddleLeft, colour: "#202850"}]
          - name: Buy
            components: [Image: {sprite: panel, colour: "#3cb44b"}, Button, LayoutElement: {preferredWidth: 320}]
            children: [{rect: stretch, components: [PlainText: {text: Buy, fontSize: 60, alignment: MiddleCentre}]}]
)";

Colour Hex(std::string_view text) {
    return *Colour::Parse(text);
}

/// Lit meshes and world text under a canvas that has every widget.
class GalleryTest : public UiTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    GalleryTest() {
        // The size is set before the canvas is laid out for it, and the pictures and templates are
        // added before the roots that name them. The frames at the end settle the layout that
        // OnScreen reads.
        Service<Screen>().SetSize(GetParam().first, GetParam().second);
        AddPicture("disc", 140, [](Vector2 point) { return Rounded(point, 0, 69); });
        AddPicture("panel", 80, [](Vector2 point) { return Rounded(point, 4, 36); });
        AddPicture("flag", 64, [](Vector2 point) { return point.y > 0 ? Hex("#ff4040") : Hex("#4080ff"); });
        // A border of 38 leaves 80 - 2 * 38 = 4 pixels in the middle to stretch, and the round
        // corners of radius 36 stay whole.
        AddContent("panel.yaml", "Sprite: {border: 38}");
        AddContent("row.yaml", Row);
        AddContent("choice.yaml", Choice);
        roots = {Spawn(World), Spawn(Hud)};
        RunFrames();
    }

    // Makes a white shape whose alpha falls from 1 to 0 over one pixel at its edge: a square core
    // reaching `straight` from the middle, widened by `radius`. With 0 and 69, alpha is 1 up to
    // 68.5 from the middle, 0.5 at 69 and 0 from 69.5.
    static Colour Rounded(Vector2 point, float straight, float radius) {
        // Inside the core the differences are negative and cut to 0, so points there count as no
        // distance away.
        const Vector2 beyond = Vector2::Max({}, {std::abs(point.x) - straight, std::abs(point.y) - straight});
        return Colour::White().WithAlpha(Maths::Clamp01(radius + 0.5f - beyond.Magnitude()));
    }
    /// `paint` gets points from the middle.
    static void AddPicture(const std::string& name, int side, Colour (*paint)(Vector2)) {
        Bitmap pixels(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                pixels.SetPixel(x, y, paint(Vector2(x, y) - Vector2(side - 1, side - 1) / 2));
        }
        const auto file = pixels.EncodePng();
        Service<Resources>().AddFile(name + ".png", {file.begin(), file.end()});
    }

    /// The pixel at shares of an object's rectangle.
    Colour32 PixelOf(const std::string& name, Vector2 share = {0.5f, 0.5f}) const {
        return Probe(picture, OnScreen(name).Min() + Vector2::Scale(OnScreen(name).Size(), share));
    }

    Bitmap picture;
};

TEST_P(GalleryTest, EverythingIsDrawnUprightAndInOrder) {
    picture = TakePicture();
    SavePicture(fmt::format("gallery_{}x{}", picture.Width(), picture.Height()), picture);

    const Colour sheet = Hex("#283460");
    // Several objects are probed on both sides of an edge. The corner of Sheet shows the camera's
    // background past its rounding, and Dial is open for 0.3 of its circle. At 1.025 the probe is
    // 3.5 above a cell of 140, inside the outline's 8. Faded is twice as wide as high, so it fills
    // heights 0.25 to 0.75. Cut is masked below 32 / 110 = 0.29, so 0.6 shows the row and 0.15 the
    // sheet. Volume has its knob at 0.6, between fill and bare bar.
    const std::tuple<std::string, Vector2, Colour> probes[] = {
        {"Bar", {0.7f, 0.5f}, Hex("#202850")},
        {"Badge", {0.5f, 0.5f}, Hex("#ff8000")},
        {"Sheet", {0.002f, 0.002f}, Hex("#8fd3ff")},
        {"Dial", {0.7f, 0.7f}, Hex("#40e0c0")},
        {"Dial", {0.3f, 0.7f}, sheet},
        {"Outlined", {0.5f, 0.5f}, Hex("#ffc828")},
        {"Outlined", {0.5f, 1.025f}, Colour::White()},
        {"Raw", {0.5f, 0.75f}, Hex("#ff4040")},
        {"Porthole", {0.5f, 0.25f}, Hex("#4080ff")},
        {"Porthole", {0.05f, 0.05f}, sheet},
        {"Faded", {0.5f, 0.5f}, Colour::Lerp(sheet, Colour::White(), 0.5f)},
        {"Faded", {0.5f, 0.9f}, sheet},
        {"Cut", {0.8f, 0.6f}, Hex("#3c4c80")},
        {"Cut", {0.8f, 0.15f}, sheet},
        {"First", {0.5f, 0.5f}, Hex("#2878ff")},
        {"Second", {0.5f, 0.5f}, Colour::White()},
        {"Volume", {0.3f, 0.5f}, Hex("#40e0c0")},
        {"Volume", {0.6f, 0.5f}, Colour::White()},
        {"Volume", {0.8f, 0.5f}, Hex("#141a30")},
        {"Buy", {0.15f, 0.5f}, Hex("#3cb44b")},
    };
    for (const auto& [name, share, colour] : probes)
        EXPECT_THAT(PixelOf(name, share), IsColour(colour)) << name;

    const Ref<Camera> camera = Camera::Main();
    const Colour32 ball =
        Probe(picture, RectTransform::WorldToScreen(Named("Ball")->GetTransform()->Position(), camera));
    // Light changes the ball's colour, so the check asks for red well above green, which are 255
    // and 32 in its own colour, and not for one exact value.
    EXPECT_GT(ball.r, 2 * ball.g);
    // The demand grows with the picture: over 360 purple pixels in the narrowest, over 1080 in the
    // widest.
    EXPECT_GT(CountPixels(picture, Hex("#7000c0")), picture.Width());
    EXPECT_LE(Service<RenderSystem>().Statistics().drawCalls, 20);
}

TEST_P(GalleryTest, TouchesChangeThePicture) {
    Gestures::Tap(CentreOf("Second"));
    // Pulls the list up. It can scroll by 488 - 330 = 158, which moves Cut from 252 to 94 and so
    // wholly into the opening.
    Gestures::Drag(CentreOf("List"), CentreOf("Bar"));
    // The finger stays down while the picture is taken, so Buy has its pressed tint: 0.8 of each
    // part, 60, 180 and 75 becoming 48, 144 and 60.
    Gestures::Press(CentreOf("Buy"));
    RunSeconds(2);
    picture = TakePicture();
    EXPECT_THAT(PixelOf("First"), IsColour(Colour::White()));
    EXPECT_THAT(PixelOf("Second"), IsColour(Hex("#2878ff")));
    EXPECT_THAT(PixelOf("Cut", {0.8f, 0.15f}), IsColour(Hex("#3c4c80")));
    EXPECT_THAT(PixelOf("Buy", {0.15f, 0.5f}), IsColour(Hex("#30903c")));
}

// The first two share one shape at different scales; the third is taller for its width.
INSTANTIATE_TEST_SUITE_P(Phones, GalleryTest,
                         testing::Values(std::pair(360, 640), std::pair(540, 960), std::pair(1080, 2340)));

}  // namespace
}  // namespace Engine
