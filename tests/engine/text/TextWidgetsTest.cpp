/*
 * Puts text widgets on a canvas and checks how often they lay out and rebuild, which sizes they
 * prefer and which pixels they draw. Add makes a widget of a chosen type under the fixture's
 * canvas, and Picture runs frames before taking the picture, so that pending changes are drawn
 * first.
 */
#include "engine/render/RenderSystem.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/widgets/PlainText.h"
#include "engine/text/widgets/RichText.h"
#include "engine/text/widgets/WorldText.h"
#include "engine/ui/graphics/Sprite.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pictures.h"

namespace Engine {
namespace {

/// Counts its rebuilds, and halves its size just before the first.
class WatchedText final : public RichText {
public:
    // Counts without calling the base version, so a request for a new layout does nothing here but
    // raise the number.
    void SetLayoutDirty() override { ++layouts; }

    int layouts = 0;
    int builds = 0;

private:
    // The first call changes the size; later ones set 16 again, which must not make the text
    // dirty.
    void HandleBeforeGeometry() override {
        ++builds;
        SetFontSize(16);
    }
};

class TextWidgetsTest : public EngineTest {
protected:
    template <class T>
    Ref<T> Add(std::string_view text) {
        const Ref<T> widget =
            SceneObject::Create<RectTransform>("Text", canvas->GetTransform())->AddComponent<T>();
        widget->SetText(text);
        return widget;
    }

    Bitmap Picture() {
        RunFrames();
        return TakePicture();
    }

    Ref<SceneObject> canvas = Spawn("{rect: {}, components: [Canvas]}");
};

TEST_F(TextWidgetsTest, EqualValuesDirtyNothingAndTheHookSetsTheSizeInTime) {
    const auto text = Add<WatchedText>("Strike");
    text->CurrentMesh();
    EXPECT_EQ(text->LayOut().FontSize(), 16);
    text->CurrentMesh();
    text->layouts = text->builds = 0;

    text->SetText("Strike");
    text->SetFont(nullptr);
    text->SetFontStyle(RichTextStyle::Normal);
    text->SetMaxVisibleWords(text->MaxVisibleWords());
    text->CurrentMesh();
    EXPECT_EQ(text->layouts + text->builds, 0);

    text->SetMaxVisibleCharacters(2);
    // Two visible letters at four vertices each make 8. The limit changes the mesh but not the
    // layout.
    EXPECT_EQ(text->CurrentMesh().vertices.size(), 8u);
    EXPECT_EQ(text->layouts, 0);
    text->SetText("Spare");
    EXPECT_EQ(text->layouts, 1);
}

TEST_F(TextWidgetsTest, PreferredSizesIncludeTheMargins) {
    const auto text = Add<RichText>("ten pin");
    const float bare = text->PreferredSize(AxisX);
    text->SetMargins({10, 1, 20, 2});
    EXPECT_FLOAT_EQ(text->PreferredSize(AxisX), bare + 30);
    // Margins add 10 + 20 to the width and 1 + 2 to the height, so 43 is one line of 40 plus 3.
    // One unit less no longer fits both words, and the second line gives 2 * 40 + 3 = 83.
    EXPECT_FLOAT_EQ(text->PreferredHeightAt(bare + 30), 43);
    EXPECT_FLOAT_EQ(text->PreferredHeightAt(bare + 29), 83);
}

TEST_F(TextWidgetsTest, LettersStandUprightInTheirOutlineOverTheirShadow) {
    const auto text = Add<PlainText>("T");
    text->SetFontSize(400);
    text->SetAlignment(TextAnchor::MiddleCentre);
    text->SetEffects({0.05f, Colour::Red(), {0, -0.1f}, 0, Colour::Blue()});
    const Bitmap picture = Picture();

    // The bar of the T spans 560 to 610 and its stem comes down to 330.
    EXPECT_THAT(Probe(picture, {200, 585}), IsColour(Colour::White()));
    // 620 is 10 above the bar and in the outline; 520 is 40 below the bar, past the outline and in
    // the lowered shadow; 360 is level with the stem but left of it, so the background shows.
    EXPECT_THAT(Probe(picture, {200, 620}), IsColour(Colour::Red()));
    EXPECT_THAT(Probe(picture, {200, 520}), IsColour(Colour::Blue()));
    EXPECT_THAT(Probe(picture, {200, 360}), IsColour(Colour::Black()));
    EXPECT_EQ(Service<RenderSystem>().Statistics().drawCalls, 1);
}

TEST_F(TextWidgetsTest, GlyphsSurviveTheAtlasFillingUp) {
    Add<PlainText>("A")->SetFontSize(200);
    const int before = CountPixels(Picture(), Colour::White());
    const Typeface& typeface = Service<FontLibrary>().TypefaceOf({});
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const Ref<Texture> firstPage = atlas.Find(typeface, 0, false).page;
    // Asks for enough glyphs to need a further page. The next check proves that this happened:
    // glyph 0 of the typeface and of the fallback now lie on different pages.
    for (std::uint32_t glyph = 0; glyph < 400; ++glyph) atlas.Find(typeface, glyph, true);
    EXPECT_NE(atlas.Find(typeface, 0, true).page,
              atlas.Find(Service<FontLibrary>().Fallback(), 0, true).page);
    EXPECT_EQ(atlas.Find(typeface, 0, false).page, firstPage);
    // Guards the comparison below, which two empty pictures would also pass.
    EXPECT_GT(before, 1000);
    EXPECT_EQ(CountPixels(Picture(), Colour::White()), before);
}

TEST_F(TextWidgetsTest, ASamplerShowsTagsSpritesAndWorldText) {
    Bitmap dot(8, 8);
    for (int i = 0; i < 64; ++i) dot.SetPixel(i % 8, i / 8, Colour::Magenta());
    const auto png = dot.EncodePng();
    Service<Resources>().AddFile("dot.png", {png.begin(), png.end()});
    Spawn(R"(
        children:
          - {tag: MainCamera, position: [0, 0, -10], components: [Camera: {background: "#4a90d9"}]}
          - position: [0, -4, 0]
            rotation: [20, 35, 0]
            components:
              - WorldText: {text: "+$1.25K", fontSize: 1.2, fontStyle: Bold, colour: "#00ff00",
                            effects: {outlineWidth: 0.08}}
    )");
    const auto text = Add<RichText>(
        "<size=90><b>STRIKE!</b></size><br>Plain <b>bold</b> <i>italic</i> <color=#ffd23c>gold</color> "
        "<sprite index=0><sprite index=7> <alpha=#7f>faint<alpha=#ff> Ж é 球<br>"
        "<size=16>The quick brown fox jumps over the lazy dog 0123456789</size>");
    text->GetRectTransform().SetSizeDelta({500, 800});
    text->SetAlignment(TextAnchor::UpperCentre);
    text->SetSprites({Service<Resources>().Load<Sprite>("dot")});
    text->SetEffects({0.08f, {0.1f, 0.12f, 0.3f}, {0, -0.08f}, 0.1f});
    const auto small = Add<PlainText>("Small plain text, 12 pixels: the quick brown fox <b> & 0123456789");
    small->GetRectTransform().SetSizeDelta({500, 100});
    small->SetFontSize(12);

    const Bitmap picture = Picture();
    SavePicture("text_sampler", picture);
    // One sprite at the default text size of 32 covers 32 * 32 = 1024 pixels. The list holds one
    // sprite, so index 7 names none and must add no magenta.
    EXPECT_NEAR(CountPixels(picture, Colour::Magenta()), 32 * 32, 130);
    EXPECT_GT(CountPixels(picture, Colour::Green()), 1000);
}

}  // namespace
}  // namespace Engine
