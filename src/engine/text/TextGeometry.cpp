/*
 * Build adds one quad for each drawn glyph in each layer, then one for each sprite, and CountQuad
 * records in the same order how many indices share a texture and style. Draw relies on that order
 * to cut a batch back into those stretches, so it must be given the mesh of the latest Build.
 */
#include "engine/text/TextGeometry.h"

#include "engine/object/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextGenerator.h"
#include "engine/ui/graphics/Sprite.h"

namespace Engine {
namespace {

// Sideways shift for each em of height: 0.5 em above the baseline moves 0.1 em to the right.
constexpr float ItalicSlant = 0.2f;
/// The ems kept around a shape for its smoothed edge and a material's outline. The rest of the field is not
/// drawn.
constexpr float Fringe = 0.1f;
/// How many ems above the baseline a sprite is centred: half the height of a capital.
constexpr float SpriteCentre = 0.35f;

// A tag's colour replaces the text's, but the alphas multiply: a tag's 0.5 in a text of 0.8 gives
// 0.4, which the style's own alpha then scales. Fading the text thus fades its tagged parts too.
Colour ColourOf(const CharacterStyle& style, Colour text) {
    const Colour own = style.colour ? style.colour->WithAlpha(style.colour->a * text.a) : text;
    return own.WithAlpha(own.a * style.alpha);
}

}  // namespace

void TextGeometry::Build(const TextGenerator& layout, const Look& look, UiMesh& mesh) {
    stretches.clear();
    const TextEffects& effects = look.effects;
    // Stopping short of the whole range leaves some of it for the shadow's softness, which may use
    // what the outline does not.
    const float outline = Maths::Clamp(effects.outlineWidth, 0, GlyphAtlas::Range * 0.8f);
    if (effects.shadowOffset != Vector2() || effects.shadowSoftness > 0) {
        const float softness = Maths::Clamp(effects.shadowSoftness, 0, 2 * (GlyphAtlas::Range - outline));
        AddGlyphs(layout, look, {&effects.shadowColour, effects.shadowOffset, outline, softness}, mesh);
    }
    if (outline > 0) AddGlyphs(layout, look, {.colour = &effects.outlineColour, .spread = outline}, mesh);
    AddGlyphs(layout, look, {}, mesh);
    AddSprites(layout, look, mesh);
}

void TextGeometry::AddGlyphs(const TextGenerator& layout, const Look& look, const Coat& coat, UiMesh& mesh) {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const GlyphStyle style{.weight = GlyphAtlas::ToField(coat.spread),
                           .softness = GlyphAtlas::ToField(coat.softness)};
    // The margin of an atlas entry that this layer cannot reach. It is cut from each side of the
    // quad, and never grows it.
    const float unused = std::max(GlyphAtlas::Range - coat.spread - coat.softness / 2 - Fringe, 0.0f);
    const std::size_t drawn = layout.DrawnCount(look.reveal);
    for (const auto& [typeface, shape] : layout.Glyphs()) {
        // Glyphs are stored in character order, so the rest are hidden as well. DrawnCount stays
        // within the places, which keeps the lookup below in range.
        if (shape.character >= drawn) break;
        const CharacterStyle& character = layout.Characters()[shape.character].style;
        const GlyphAtlas::Entry& entry = atlas.Find(*typeface, shape.glyph, character.bold);
        if (!entry.page) continue;

        const Vector2 trim(unused, unused);
        // Turns ems into texture coordinates: if an entry 2 ems wide spans 0.1, a trim of 0.05 em
        // is 0.0025. The ratio of the widths serves both axes.
        const Vector2 uvTrim = trim * (entry.uv.Size().x / entry.ems.Size().x);
        const TextGenerator::Place& place = layout.Places()[shape.character];
        auto corners = Area{entry.ems.min + trim, entry.ems.max - trim}.Corners();
        for (Vector2& corner : corners) {
            // The slant comes before the offsets, so it turns on the glyph's own baseline, and
            // corners below that move left.
            if (character.italic) corner.x += corner.y * ItalicSlant;
            corner = look.origin + place.pen + (corner + shape.offset + coat.offset) * place.size;
        }
        Colour colour = ColourOf(character, look.colour);
        // A shadow or outline takes the letter's alpha as well, so it fades along with the letter.
        if (coat.colour) colour = coat.colour->WithAlpha(coat.colour->a * colour.a);
        mesh.AddQuad(corners, Area{entry.uv.min + uvTrim, entry.uv.max - uvTrim}.Corners(), colour);
        CountQuad(entry.page, style);
    }
}

void TextGeometry::AddSprites(const TextGenerator& layout, const Look& look, UiMesh& mesh) {
    for (std::size_t i = 0, drawn = layout.DrawnCount(look.reveal); i < drawn; ++i) {
        const StyledCharacter& character = layout.Characters()[i];
        if (character.sprite < 0 || character.sprite >= std::ssize(look.sprites)) continue;
        const Ref<Sprite>& sprite = look.sprites[character.sprite];
        if (!sprite) continue;

        const SpriteShape shape = sprite->Shape();
        const TextGenerator::Place& place = layout.Places()[i];
        // The longer side becomes the character's size: a 64 by 32 sprite at size 16 is drawn 16
        // by 8. The 1 keeps an empty shape from dividing by zero.
        const float scale = place.size / std::max({shape.size.x, shape.size.y, 1.0f});
        const Rect drawnPixels = shape.padding.Inside({shape.size / -2, shape.size});
        const Vector2 centre =
            look.origin + place.pen + Vector2(place.advance / 2, SpriteCentre * place.size);
        // White leaves the sprite its own colours; only the alpha comes from the text.
        mesh.AddQuad({centre + drawnPixels.Min() * scale, centre + drawnPixels.Max() * scale}, shape.outerUv,
                     Colour::White().WithAlpha(ColourOf(character.style, look.colour).a));
        CountQuad(sprite->GetTexture(), {});
    }
}

// Must follow each AddQuad. A quad that goes uncounted would shift every later stretch onto the
// wrong indices.
void TextGeometry::CountQuad(const Ref<Texture>& texture, const GlyphStyle& style) {
    if (stretches.empty() || stretches.back().texture != texture || stretches.back().style != style) {
        stretches.push_back({texture, style});
    }
    stretches.back().indexCount += 6;
}

void TextGeometry::Draw(const TriangleBatch& batch, FunctionRef<void(const TriangleBatch&)> submit) const {
    // An empty list would make the remainder below a division by zero.
    if (stretches.empty()) return;
    TriangleBatch part = batch;
    // `i` wraps round once for each copy of the mesh: stretches of 12 and 6 indices over a batch
    // of 36 give 12, 6, 12, 6.
    for (std::size_t first = 0, i = 0; first < batch.indices.size(); first += part.indices.size(), ++i) {
        const Stretch& stretch = stretches[i % stretches.size()];
        part.indices =
            batch.indices.subspan(first, std::min(stretch.indexCount, batch.indices.size() - first));
        part.texture = stretch.texture.Get();
        part.glyphs = stretch.style;
        // Skips the drawing only; the loop still moves past these indices.
        if (part.texture) submit(part);
    }
}

}  // namespace Engine
