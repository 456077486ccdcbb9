/*
 * Checks graphics from the picture file to the screen: when a mesh is filled again, how sprites
 * share and regain their places in the atlas, and which settings beside a picture are accepted.
 * Pictures are encoded as PNG and added to Resources, so Load reads them like files. The last test
 * tries the packer by itself.
 */
#include "engine/render/Material.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/AtlasPacker.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "support/engine/Pictures.h"
#include "support/engine/UiTest.h"

namespace Engine {
namespace {

struct CountingImage : Image {
    void FillMesh(UiMesh& mesh) override {
        ++fills;
        Image::FillMesh(mesh);
    }

    int fills = 0;
};

class GraphicTest : public UiTest {
protected:
    /// Transparent but for one pixel.
    static void AddPicture(const std::string& name, int side, Colour colour) {
        Bitmap pixels(side, side);
        // The pixel is off-centre, so trimming leaves a different padding on each side.
        pixels.SetPixel(5, 6, colour);
        const auto file = pixels.EncodePng();
        Service<Resources>().AddFile(name + ".png", {file.begin(), file.end()});
    }
    static Ref<Sprite> Load(const std::string& name) { return Service<Resources>().Load<Sprite>(name); }
};

TEST_F(GraphicTest, OnlyAChangeOfShapeOrColourFillsTheMeshAgain) {
    Register<CountingImage>();
    AddPicture("dot", 16, Colour::Red());
    Show("- {name: Icon, components: [CanvasGroup, CountingImage: {sprite: dot}]}");
    CountingImage& image = Get<CountingImage>("Icon");
    // Equal values, a fill amount of 7, and even a new tint, place or alpha must leave the mesh as
    // it is; the one fill counted is the first.
    image.SetSprite(image.GetSprite());
    image.SetColour(image.GetColour());
    image.SetMaterial(image.GetMaterial());
    image.SetFillAmount(7);
    image.SetTint(Colour::Red());
    image.GetRectTransform().SetAnchoredPosition({5, 5});
    Get<CanvasGroup>("Icon").SetAlpha(0.5f);
    RunFrames(3);
    EXPECT_EQ(image.fills, 1);

    image.SetColour(Colour::Blue());
    image.GetRectTransform().SetSizeDelta({10, 10});
    RunFrames(3);
    EXPECT_EQ(image.fills, 2);
    EXPECT_EQ(image.MeshExtent(), (Area{{-5, -5}, {5, 5}}));
}

TEST_F(GraphicTest, APixelPerfectCanvasKeepsAMovingGraphicOnWholePixels) {
    roots.push_back(Spawn(
        "{components: [Canvas: {pixelPerfect: true}], children: [{name: Box, components: [Graphic]}]}"));
    RunFrames();
    Get<RectTransform>("Box").SetAnchoredPosition({0.25f, 0});
    RunFrames();
    // The mesh is shifted by -0.25 against the object's 0.25, so its left edge comes to -50.25 +
    // 0.25 = -50, a whole pixel.
    EXPECT_FLOAT_EQ(Get<Graphic>("Box").MeshExtent().min.x, -50.25f);
}

TEST_F(GraphicTest, PicturesLoadAsSpritesAndShareTheAtlas) {
    AddPicture("ui/red", 16, Colour::Red());
    AddPicture("ui/blue", 20, Colour::Blue());
    AddPicture("ui/huge", 700, Colour::Blue());
    AddContent("ui/blue.yaml", "Sprite: {border: [4, 2], pixelsPerUnit: 200}");
    const Ref<Sprite> red = Load("ui/red"), blue = Load("ui/blue");
    EXPECT_EQ(red->GetTexture(), blue->GetTexture());
    EXPECT_FALSE(Load("ui/huge")->Packed());
    EXPECT_EQ(blue->Border(), (Edges{4, 2, 4, 2}));

    Show("- {name: Panel, components: [Image: {sprite: ui/blue}]}");
    // Nothing names a type: the sprite's border makes the image sliced. Its 20 pixels at 200 per
    // unit give a native size of 10.
    EXPECT_EQ(Get<Image>("Panel").GetImageType(), ImageType::Sliced);
    Get<Image>("Panel").SetNativeSize();
    EXPECT_EQ(OnScreen("Panel").Size(), Vector2(10, 10));
}

TEST_F(GraphicTest, ASpriteThatJoinsTheAtlasLaterIsDrawnAtAnySize) {
    AddPicture("red", 16, Colour::Red());
    Show("- {name: Dot, rect: {size: 16}, components: [Image: {sprite: red}]}");
    EXPECT_EQ(CountPixels(TakePicture(), Colour::Red()), 1);

    Bitmap chequered(64, 64);
    // 64 is even, so i + i / 64 is odd just when x + y is, and neighbours differ; (1, 0) is odd
    // and blue.
    for (int i = 0; i < 64 * 64; ++i)
        chequered.SetPixel(i % 64, i / 64, (i + i / 64) % 2 ? Colour::Blue() : Colour::Green());
    const std::vector<std::uint8_t> file = chequered.EncodePng();
    Service<Resources>().AddFile("chequered.png", {file.begin(), file.end()});
    Get<Image>("Dot").SetSprite(Load("chequered"));
    for (const float side : {30, 14, 6}) {
        Get<RectTransform>("Dot").SetSizeDelta({side, side});
        RunFrames();
        // Shrunk to less than half, each pixel has to average green and blue equally, which gives
        // {0, 0.5, 0.5} over the whole side * side.
        EXPECT_EQ(CountPixels(TakePicture(), {0, 0.5f, 0.5f}), side * side);
    }
    EXPECT_THAT(Load("chequered")->Source()->Pixels().GetPixel(1, 0), IsColour(Colour::Blue()))
        << "decoded again";
}

TEST_F(GraphicTest, AReleasedSpriteGetsItsOldPlaceBack) {
    AddPicture("dot", 16, Colour::Red());
    // Held weakly so that ReleaseUnused can free the sprite; a strong reference would keep it in
    // use.
    const WeakRef<Sprite> first = Load("dot");
    const Area place = Load("dot")->Shape().outerUv;
    Service<Resources>().ReleaseUnused();
    RunFrames(2);
    EXPECT_FALSE(first.Lock());
    EXPECT_EQ(Load("dot")->Shape().outerUv, place);
}

TEST_F(GraphicTest, SpriteFilesTrimRepeatAndAreChecked) {
    for (const char* name : {"trimmed", "tile", "bad"}) AddPicture(name, 16, Colour::Red());
    AddContent("trimmed.yaml", "Sprite: {trim: true}");
    AddContent("tile.yaml", "Sprite: {wrap: Repeat}");
    AddContent("bad.yaml", "Sprite: {border: 9}");
    AddContent("orphan.yaml", "Sprite: {border: 1}");
    // A rim of one pixel stays around (5, 6), so 5 - 1 = 4 and 6 - 1 = 5 are cut before it, and 15
    // - 5 - 1 = 9 and 15 - 6 - 1 = 8 after it.
    EXPECT_EQ(Load("trimmed")->Shape().padding, (Edges{4, 5, 9, 8}));
    EXPECT_TRUE(Load("tile")->Shape().textureRepeats);
    EXPECT_FALSE(Load("tile")->Packed());
    // Borders of 9 on both sides would need 18 of the 16 pixels.
    EXPECT_THROW_SAYING(Load("bad"), ContentError, "bad.yaml:1: The border is larger");
    EXPECT_THROW_SAYING(Load("orphan"), ContentError, "There is no Texture at \"orphan\"");
}

TEST(AtlasPackerTest, PlacesNeverOverlapAndFillMostOfThePage) {
    AtlasPacker packer(256, 256);
    std::vector<Rect> taken;
    float used = 0;
    for (int i = 0; i < 400; ++i) {
        // Sizes run from 4 to 32 by 4 to 34, so 400 of them ask for about twice the 65536 pixels
        // of the page. Some must be refused, and those are skipped.
        const int width = 4 + i * 7 % 29, height = 4 + i * 11 % 31;
        const auto place = packer.Take(width, height);
        if (!place) continue;
        const Rect rect(place->x, place->y, width, height);
        EXPECT_EQ(rect.Intersection({0, 0, 256, 256}), rect);
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(rect); }));
        taken.push_back(rect);
        used += rect.width * rect.height;
    }
    EXPECT_GT(used, 0.7f * 256 * 256);
}

}  // namespace
}  // namespace Engine
