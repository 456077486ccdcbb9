#include "engine/render/Material.h"
#include "support/engine/Pictures.h"
#include "support/ui/manager/ControlTest.h"
#include "ui/manager/controls/Indicators.h"
#include "ui/manager/images/HalvixImage.h"
#include "ui/manager/images/ImageVariants.h"

namespace Halvix {

namespace {

using namespace Engine;

class ImagesTest : public ControlTest {
protected:
    /// 20 by 10 pixels, of which the left half is opaque.
    static Ref<Sprite> HalfSprite(Edges border = {}) {
        Bitmap pixels(20, 10);
        for (int index = 0; index < 100; ++index) pixels.SetPixel(index % 10, index / 10, Colour::White());
        return Sprite::Create(CreateAsset<Texture>(std::move(pixels)), {}, {0.5f, 0.5f}, 100, border);
    }
    template <class T = HalvixImage>
    T& ShowImage(const std::string& component, Edges border = {}, const std::string& size = "100") {
        roots.clear();
        Show("  - {name: It, rect: {anchors: bottom-left, size: " + size + "}, components: [" + component +
             "]}");
        Get<T>("It").SetSprite(HalfSprite(border));
        return Get<T>("It");
    }
};

TEST_F(ImagesTest, OverridesHideTheAuthoredLookAndGiveItBack) {
    HalvixImage& image =
        ShowImage("HalvixImage: {colour: '#ff0000', alpha: 0.5, type: Filled, fillAmount: 0}");
    EXPECT_TRUE(image.CurrentMesh().vertices.empty());
    const Ref<Material> authored = image.GetMaterial();
    const auto other = CreateAsset<Material>();

    image.SetOverrideEmptySprite(true);
    image.SetOverrideColour(Colour(0, 0, 1));
    image.SetOverrideMaterial(other);
    ASSERT_EQ(image.CurrentMesh().vertices.size(), 4u);
    EXPECT_THAT(image.CurrentMesh().vertices[0].colour, IsColour({0, 0, 1, 0.5f}));
    EXPECT_FALSE(image.MainTexture());
    EXPECT_EQ(image.PreferredSize(AxisX), 0);
    EXPECT_EQ(image.MaterialForRendering(), other);

    image.SetOverrideEmptySprite(false);
    image.SetOverrideColour({});
    image.SetOverrideMaterial(nullptr);
    EXPECT_EQ(image.GetColour(), Colour(1, 0, 0, 0.5f));
    EXPECT_EQ(image.ActiveSprite(), image.GetSprite());
    EXPECT_EQ(image.MaterialForRendering(), authored);
}

TEST_F(ImagesTest, BordersAreFittedToTheRectangle) {
    const char* const automatic = "HalvixImage: {type: Sliced, autoPixelsPerUnit: true}";
    const struct {
        const char* component;
        Edges border;
        const char* size;
        float leftBorder;
    } cases[] = {{automatic, {4, 0, 4, 0}, "[200, 50]", 20},
                 {automatic, {4, 4, 4, 4}, "[200, 5]", 2},
                 {automatic, {4, 4, 4, 4}, "200", 4},
                 {"HalvixImage: {type: Sliced, spritePixelScale: 3}", {4, 4, 4, 4}, "200", 12},
                 {"AutoAdjustImage: {autoPixelsPerUnit: true}", {4, 4, 4, 4}, "[200, 5]", 2}};
    for (const auto& each : cases) {
        float leftBorder = Maths::Infinity;
        for (const BatchVertex& vertex :
             ShowImage<Image>(each.component, each.border, each.size).CurrentMesh().vertices) {
            if (vertex.position.x > 0) leftBorder = std::min(leftBorder, vertex.position.x);
        }
        EXPECT_FLOAT_EQ(leftBorder, each.leftBorder) << each.component << each.size;
    }
    EXPECT_FLOAT_EQ(ShowImage(automatic, {0, 4, 0, 4}, "[40, 200]").PixelsPerUnit(), 0.5f);
    EXPECT_EQ(ShowImage("HalvixImage", {4, 4, 4, 4}).CurrentMesh().vertices.size(), 4u);
}

TEST_F(ImagesTest, TransparentPixelsLetTouchesThrough) {
    const struct {
        const char* type;
        float threshold, x;
        bool hit;
    } cases[] = {{"Simple", 0, 90, true},     {"Simple", 1.5f, 10, false}, {"Simple", 0.5f, 40, true},
                 {"Simple", 0.5f, 60, false}, {"Sliced", 0.5f, 40, true},  {"Sliced", 0.5f, 99, false},
                 {"Tiled", 0.5f, 14, false},  {"Tiled", 0.5f, 86, true}};
    for (const auto& each : cases) {
        HalvixImage& image = ShowImage(std::string("HalvixImage: {type: ") + each.type + "}", {2, 2, 2, 2});
        image.SetAlphaHitTestMinimumThreshold(each.threshold);
        EXPECT_EQ(image.Raycast({each.x, 50}, nullptr), each.hit) << each.type << " at " << each.x;
    }
}

TEST_F(ImagesTest, ASheetRunsThroughItsCellsAndLoops) {
    HalvixImage& sheet = ShowImage("HalvixImageSheet: {gridWidth: 4, gridHeight: 2, type: Tiled}");
    HalvixImage& still = ShowImage("HalvixImageSheet: {gridWidth: 4, frameRate: 0}");
    const auto uvs = [](HalvixImage& image) {
        return Area{image.CurrentMesh().vertices[0].uv, image.CurrentMesh().vertices[2].uv};
    };
    RunSeconds(0.5);
    EXPECT_EQ(uvs(sheet), (Area{{0.25f, 0}, {0.5f, 0.5f}}));
    RunSeconds(0.3);
    EXPECT_EQ(uvs(sheet), (Area{{0, 0.5f}, {0.25f, 1}}));
    EXPECT_EQ(uvs(still), Area::Unit());
}

TEST_F(ImagesTest, SkewMovesTheSidesThatAreNotUniform) {
    const std::tuple<std::string, Vector2, Vector2> cases[] = {
        {"uniformSide: SideOne", {50, -50}, {50, 50}},
        {"uniformSide: SideTwo", {-50, -50}, {150, 50}},
        {"skewingMode: Vertical", {-50, -100}, {50, 100}}};
    for (const auto& [fields, bottomLeft, topRight] : cases) {
        const auto image = Show("  - components: [SkewImage: {skewAngle: 45, " + fields + "}]")
                               ->GetComponentInChildren<SkewImage>();
        const auto& vertices = image->CurrentMesh().vertices;
        EXPECT_EQ(Vector2(vertices[0].position.x, vertices[0].position.y), bottomLeft) << fields;
        EXPECT_EQ(Vector2(vertices[2].position.x, vertices[2].position.y), topRight) << fields;
    }
}

TEST_F(ImagesTest, HolesLetTouchesThrough) {
    Show(
        "  - {name: Veil, rect: stretch, components: [NonDrawingGraphic: {holeList: [Hole, Hole]}], "
        "children: [{name: Hole, rect: centre}]}");
    NonDrawingGraphic& veil = Get<NonDrawingGraphic>("Veil");
    EXPECT_TRUE(veil.CurrentMesh().vertices.empty());
    EXPECT_TRUE(veil.Raycast({5, 5}, nullptr));
    EXPECT_FALSE(veil.Raycast(CentreOf("Hole"), nullptr));
    veil.RemoveHole(&Get<RectTransform>("Hole"));
    EXPECT_TRUE(veil.Raycast(CentreOf("Hole"), nullptr));
}

TEST_F(ImagesTest, BarsGrowFromTheirEdgeAndSpinnersTurn) {
    Show(R"(
      - rect: {anchors: bottom-left, size: [400, 200]}
        children:
          - {name: Wide, rect: stretch, components: [ProgressBarScaler: {progress: 0.5}]}
          - {name: Flat, rect: {anchors: top-left, height: 0}, components: [ProgressBarScaler: {edge: Top, progress: 0.25}]}
          - {name: Spinner, rect: centre, components: [UiSpinner: {speed: 90}]})");
    RunFrames(29);
    EXPECT_THAT(OnScreen("Wide"), IsRect(0, 0, 200, 200));
    EXPECT_THAT(OnScreen("Flat"), IsRect(0, 150, 1, 50));
    EXPECT_NEAR(Get<RectTransform>("Spinner").LocalEulerAngles().z, 45, 0.01f);
}

TEST_F(ImagesTest, TheVariantsAreDrawn) {
    Show(R"(
      - {rect: stretch, components: [Graphic: {colour: "#3a4a7a"}]}
      - rect: stretch
        components: [GridLayoutGroup: {cellSize: 150, spacing: 20, padding: 25}]
        children:
          - components: [HalvixImage: {sprite: ui/icons/coin}]
          - components: [HalvixImage: {sprite: ui/icons/coin, type: Filled, fillAmount: 0.7}]
          - components: [HalvixImage: {sprite: ui/icons/coin, type: Tiled, pixelsPerUnitMultiplier: 3}]
          - components: [HalvixImage: {sprite: ui/shapes/panel, type: Sliced, autoPixelsPerUnit: true}]
          - components: [HalvixImageSheet: {sprite: ui/icons/coin, gridWidth: 2, gridHeight: 2}]
          - {name: Grey, components: [GreyscaleImage: {sprite: ui/icons/coin}]}
          - {name: Up, components: [GradientImage: {primaryTint: "#ff0000", secondaryTint: "#ffff00"}]}
          - {name: Across, components: [GradientImage: {primaryTint: "#0000ff", secondaryTint: "#00ffff", orientation: Horizontal}]}
          - components: [SkewImage: {sprite: ui/icons/coin, skewAngle: 20}])");
    const Bitmap picture = TakePicture();
    SavePicture("image_variants", picture);
    EXPECT_THAT(Probe(picture, CentreOf("Up") + Vector2(0, 37)), IsColour({1, 0.75f, 0}));
    EXPECT_THAT(Probe(picture, CentreOf("Across") - Vector2(37, 0)), IsColour({0, 0.25f, 1}));
    const Colour32 grey = Probe(picture, CentreOf("Grey"));
    EXPECT_NEAR(grey.r, grey.b, 1);
}

}  // namespace

}  // namespace Halvix
