/*
 * Checks how textured rectangles on the overlay are merged into draw calls, masked, clipped and
 * coloured. The fixture registers itself as a drawable; Fill stores a rectangle with its settings,
 * and DrawOverlay hands the stored ones to the draw list in the same order for each picture. Tests
 * can therefore take several pictures of the same rectangles and change textures or materials in
 * between. Pixel (0, 0) is at the bottom left.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/window/Screen.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pictures.h"

namespace Engine {
namespace {

/// Draws rectangles on the overlay of a screen of 100 by 100 pixels.
class TriangleBatchTest : public EngineTest, private Drawable {
protected:
    TriangleBatchTest() {
        Service<Screen>().SetSize(100, 100);
        Service<RenderSystem>().Add(*this);
    }

    void Fill(Rect area, TriangleBatch batch) { quads.emplace_back(area, batch); }

    /// Red below, and above it green that is wholly transparent.
    static Bitmap RedBelowClear() {
        Bitmap pixels(1, 2);
        pixels.SetPixel(0, 0, Colour::Red());
        pixels.SetPixel(0, 1, Colour::Green().WithAlpha(0));
        return pixels;
    }

    /// Runs from 0 on the left to 1 on the right.
    static Ref<Texture> Ramp(TextureKind kind) {
        Bitmap pixels(100, 1, 1);
        for (int x = 0; x < 100; ++x) pixels.SetPixel(x, 0, Colour::White().WithAlpha(x / 99.0f));
        return CreateAsset<Texture>(std::move(pixels), kind);
    }

private:
    void DrawOverlay(DrawList& list) override {
        // Taken by copy, since the geometry is filled in here. The corners last for one turn of
        // the loop, and the stored batch must not be left referring to them.
        for (auto [area, batch] : quads) {
            // Starts at the bottom left and goes up, right and down. Texture coordinates run the
            // same way, so the first row of a bitmap ends up at the bottom.
            const std::array<BatchVertex, 4> corners{{{{area.x, area.y, 0}, {0, 0}},
                                                      {{area.x, area.YMax(), 0}, {0, 1}},
                                                      {{area.XMax(), area.YMax(), 0}, {1, 1}},
                                                      {{area.XMax(), area.y, 0}, {1, 0}}}};
            batch.vertices = corners;
            batch.indices = quadIndices;
            list.Add(batch);
        }
    }

    std::vector<std::pair<Rect, TriangleBatch>> quads;
};

TEST_F(TriangleBatchTest, SpritesGlyphsAndMaterialsShareOneDrawCall) {
    const Ref<Texture> sprite = CreateAsset<Texture>(RedBelowClear());
    const Ref<Texture> glyphs = Ramp(TextureKind::DistanceField);
    const Ref<Material> grey = Service<Resources>().Load<Material>("material_ui_defaultgreyscale");
    Fill({0, 0, 100, 100}, {.tint = Colour::Blue()});
    Fill({0, 0, 50, 40}, {.texture = sprite.Get()});
    // The ramp serves as a letter whose edge is at 0.5, in the middle of the screen. The value
    // grows with x, so pixel 53 is inside, 40 in the outline and 27 beyond it.
    Fill({0, 50, 100, 20},
         {.texture = glyphs.Get(), .glyphs = {.outlineWidth = 0.2f, .outlineColour = Colour::Green()}});
    Fill({50, 0, 50, 40}, {.material = grey.Get(), .texture = sprite.Get()});

    const Bitmap picture = TakePicture();
    EXPECT_THAT(picture.GetPixel(25, 5), IsColour(Colour::Red()));
    // Height 20 is the middle of the sprite, halfway between red and clear. Half of the red over
    // the blue below gives (0.5, 0, 0.5).
    EXPECT_THAT(picture.GetPixel(25, 20), IsColour({0.5f, 0, 0.5f}, 10)) << "no green bleeds in";
    EXPECT_THAT(picture.GetPixel(25, 35), IsColour(Colour::Blue()));
    EXPECT_THAT(picture.GetPixel(75, 5), IsColour({0.3f, 0.3f, 0.3f}));
    EXPECT_THAT(picture.GetPixel(27, 60), IsColour(Colour::Blue()));
    EXPECT_THAT(picture.GetPixel(40, 60), IsColour(Colour::Green()));
    EXPECT_THAT(picture.GetPixel(53, 60), IsColour(Colour::White()));
    // Plain, sprite, glyph and greyscale rectangles all go in one call, although they differ in
    // texture and material.
    EXPECT_EQ(Service<RenderSystem>().Statistics().drawCalls, 1);
}

TEST_F(TriangleBatchTest, ALargeBatchIsSparedTheTexturesOfItsNeighbours) {
    const Ref<Texture> sprite = CreateAsset<Texture>(RedBelowClear());
    const Ref<Texture> glyphs = Ramp(TextureKind::DistanceField);
    Fill({0, 0, 10, 10}, {.texture = glyphs.Get()});
    // Larger than the whole screen, so it gets a call of its own. The small one before it cannot
    // join those after it without changing the order, while the last three share a call although
    // their textures alternate: 1 + 1 + 1 = 3.
    Fill({0, 0, 200, 200}, {.texture = sprite.Get()});
    Fill({0, 0, 10, 10}, {.texture = sprite.Get()});
    Fill({0, 0, 10, 10}, {.texture = glyphs.Get()});
    Fill({0, 0, 10, 10}, {.texture = sprite.Get()});
    TakePicture();
    EXPECT_EQ(Service<RenderSystem>().Statistics().drawCalls, 3);
}

TEST_F(TriangleBatchTest, AChangedTextureIsDrawnAsItNowIs) {
    const Ref<Texture> texture = Ramp(TextureKind::Coverage);
    Fill({0, 0, 100, 100}, {.texture = texture.Get()});
    EXPECT_THAT(TakePicture().GetPixel(75, 50), IsColour({0.75f, 0.75f, 0.75f}));

    texture->Update(Bitmap(3, 1, 1), 74, 0);
    texture->Update(Bitmap(3, 1, 1), 20, 0);
    const Bitmap picture = TakePicture();
    for (const int x : {21, 75}) EXPECT_THAT(picture.GetPixel(x, 50), IsColour(Colour::Black()));
    EXPECT_THAT(picture.GetPixel(50, 50), IsColour(Colour::Grey()));
    // Columns 98 to 100 would be needed, but the last one is 99.
    EXPECT_THROW(texture->Update(Bitmap(3, 1, 1), 98, 0), OutOfRangeError);

    // The new pixels also have another size, so the texture cannot simply be overwritten in place.
    texture->SetPixels(Bitmap(200, 2, 1));
    EXPECT_EQ(CountPixels(TakePicture(), Colour::Black()), 100 * 100);
}

TEST_F(TriangleBatchTest, MasksNestAndClipsFollowTheTransform) {
    const Ref<Texture> lowerPart = CreateAsset<Texture>(RedBelowClear());
    const Rect all(0, 0, 100, 100);
    // Raises the mask level from 0 to 1 where the texture is opaque, which is the lower half of
    // the screen. The transparent upper half stays at 0.
    Fill(all, {.texture = lowerPart.Get(), .stencil = {Stencil::Action::Push, 0}});
    Fill({0, 0, 20, 100}, {.stencil = {Stencil::Action::Push, 1}});
    // Shows only where both masks overlap, 20 columns by 50 rows.
    Fill(all, {.tint = Colour::Green(), .stencil = {Stencil::Action::Draw, 2}});
    // Undoes the inner mask with the same rectangle that pushed it, so that the whole lower half
    // is back at level 1. The blue draw needs this to reach columns 10 to 19, where it covers half
    // of the green.
    Fill({0, 0, 20, 100}, {.stencil = {Stencil::Action::Pop, 1}});
    Fill({10, 0, 90, 100}, {.tint = Colour::Blue(), .stencil = {Stencil::Action::Draw, 1}});
    Fill(all, {.texture = lowerPart.Get(), .stencil = {Stencil::Action::Pop, 0}});
    // The clip is given before the transform: 3 by 2 units, doubled and moved to (50, 90), leave 6
    // by 4 pixels.
    Fill(all, {.transform = Matrix4::Compose({50, 90, 0}, {}, {2, 2, 1}), .clip = Rect(0, 0, 3, 2)});

    const Bitmap picture = TakePicture();
    EXPECT_EQ(CountPixels(picture, Colour::Green()), 10 * 50);
    EXPECT_EQ(CountPixels(picture, Colour::Blue()), 90 * 50);
    EXPECT_EQ(CountPixels(picture, Colour::White()), 6 * 4);
    EXPECT_THAT(picture.GetPixel(52, 92), IsColour(Colour::White()));
}

TEST_F(TriangleBatchTest, AGradientSpansItsRectangleOrElseTheBatch) {
    const Ref<Material> material = Service<Resources>().Load<Material>("material_ui_defaultgradient");
    material->SetColour("_Color", Colour::Red());
    material->SetColour("_SecondaryColor", Colour::Blue());
    Fill({0, 0, 50, 100}, {.material = material.Get()});
    // With no rectangle set, the gradient runs up the batch itself: three quarters of the way up,
    // it is three quarters blue.
    EXPECT_THAT(TakePicture().GetPixel(25, 75), IsColour({0.25f, 0, 0.75f}));

    material->SetFloat("_Orientation", 1);
    // Now it runs from left to right over 100 units, although the batch is 50 wide. Pixel 25 is a
    // quarter of the way; measured over the batch it would be half.
    material->SetVector("_Rectangle", {0, 0, 100, 100});
    EXPECT_THAT(TakePicture().GetPixel(25, 75), IsColour({0.75f, 0, 0.25f}));
}

TEST_F(TriangleBatchTest, ACaptureSurvivesEncodingTheRightWayUp) {
    Fill({0, 0, 100, 50}, {.tint = Colour::Red()});
    TakePicture();
    const Bitmap& capture = Service<RenderSystem>().CaptureScreen()->Pixels();
    for (const std::vector<std::uint8_t>& file : {capture.EncodePng(), capture.EncodeJpeg()}) {
        const std::string bytes(file.begin(), file.end());
        const Ref<Texture> texture = Texture::Decode(bytes);
        // Sampling near the bottom must give red. A file written or read upside down would swap
        // the two colours.
        EXPECT_THAT(Colour32(texture->Sample({0.5f, 0.1f})), IsColour(Colour::Red()));
        EXPECT_THAT(Colour32(texture->Sample({0.5f, 0.9f})), IsColour(Colour::Black()));
        // A file cut short yields an empty reference and does not throw.
        EXPECT_FALSE(Texture::Decode(bytes.substr(0, 40)));
    }
}

}  // namespace
}  // namespace Engine
