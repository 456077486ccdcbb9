/*
 * Decides, on first use, where a sprite is drawn from and keeps that answer. Both GetTexture and
 * Shape lead to Place, which tries the atlas when packing is wanted and otherwise stays with the
 * source. The measurements it stores are then reused, so a field changed after that has no effect
 * on them.
 */
#include "engine/ui/graphics/Sprite.h"

#include "engine/content/ContentAttributes.h"
#include "engine/object/Runtime.h"
#include "engine/ui/graphics/SpriteAtlas.h"

namespace Engine {
namespace {

PixelRect PixelsOf(const Rect& rect) {
    return {Maths::RoundToInt(rect.x), Maths::RoundToInt(rect.y), Maths::RoundToInt(rect.width),
            Maths::RoundToInt(rect.height)};
}

// Gives the pixels that can be cut from each side. A picture with nothing visible is left whole.
Edges TransparentMargin(const Bitmap& pixels, const PixelRect& part) {
    Area visible = Area::Nowhere();
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            if (pixels.GetPixel(part.x + x, part.y + y).a > 0) visible.Include(Vector2(x, y));
        }
    }
    if (visible == Area::Nowhere()) return {};
    // One transparent pixel stays on each side, for the edge to fade into.
    const Vector2 low = Vector2::Max({}, visible.min - Vector2::One());
    // In a width of 10 with pixels 3 to 6 visible, 2 go from the left and 8 - 6 = 2 from the
    // right, which keeps 2 to 7.
    const Vector2 high = Vector2::Max({}, Vector2(part.width - 2, part.height - 2) - visible.max);
    return {low.x, low.y, high.x, high.y};
}

Area UvOf(const Rect& pixels, Vector2 size) {
    return {{pixels.x / size.x, pixels.y / size.y}, {pixels.XMax() / size.x, pixels.YMax() / size.y}};
}

}  // namespace

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("texture", &Sprite::source, DefaultsToNamesake())
        .Field("rectangle", &Sprite::part)
        .Field("pivot", &Sprite::pivot)
        .Field("border", &Sprite::border)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("wrap", &Sprite::wrap)
        .Field("pack", &Sprite::pack)
        .Field("trim", &Sprite::trim);
}

Ref<Sprite> Sprite::Create(const Ref<Texture>& texture, std::optional<Rect> part, Vector2 pivot,
                           float pixelsPerUnit, Edges border) {
    const Ref<Sprite> sprite = CreateAsset<Sprite>(texture);
    sprite->part = part;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->border = border;
    sprite->pack = false;
    return sprite;
}

void Sprite::HandleLoaded() {
    if (!source) throw ArgumentError("A sprite needs a texture");
    const Rect own = Rectangle();
    // The intersection equals the rectangle only if the texture contains all of it.
    if (own.Intersection({{}, source->Size()}) != own)
        throw ArgumentError("The rectangle is outside the picture");
    if (border.Horizontal() > own.width || border.Vertical() > own.height) {
        throw ArgumentError("The border is larger than the sprite");
    }
    if (wrap == TextureWrap::Repeat) source->SetWrap(wrap);
}

Rect Sprite::Rectangle() const {
    return part ? *part : Rect({}, source->Size());
}

const Ref<Texture>& Sprite::GetTexture() {
    // Called for its effect: it settles whether there is a page before the next line chooses.
    Shape();
    return page ? page : source;
}

const SpriteShape& Sprite::Shape() {
    if (!shape) Place();
    return *shape;
}

void Sprite::Place() {
    Rect whole = Rectangle();
    // Asks the texture rather than the sprite's own setting, so one that already repeats stays out
    // too.
    const bool repeats = source->Wrap() == TextureWrap::Repeat;
    Edges padding;
    if (pack && !repeats) {
        // Trimming is only for sprites without a border, so border and padding are never both set.
        if (trim && border == Edges{}) padding = TransparentMargin(source->Pixels(), PixelsOf(whole));
        if (const auto slot = Service<SpriteAtlas>().Add(source->Pixels(), PixelsOf(padding.Inside(whole)))) {
            page = slot->page;
            source->ForgetPixels();
            // Moves the origin back by the padding, so that taking the padding off again lands on
            // the slot. With 2 trimmed on the left and a slot at 8, the whole starts at 6. The
            // size stays untrimmed.
            whole = {slot->corner - Vector2(padding.left, padding.bottom), whole.Size()};
        }
    }
    // Covers both a repeating texture and one that the atlas refused.
    if (pack && !page) source->SetMipmapped(true);

    const Vector2 textureSize = (page ? page : source)->Size();
    // The padding holds even when the atlas refused the picture, as the UVs are then measured on
    // the source.
    shape = {.size = whole.Size(),
             .border = border,
             .padding = padding,
             .outerUv = UvOf(padding.Inside(whole), textureSize),
             .innerUv = UvOf(border.Inside(padding.Inside(whole)), textureSize),
             .textureRepeats = repeats && !part};
}

}  // namespace Engine
