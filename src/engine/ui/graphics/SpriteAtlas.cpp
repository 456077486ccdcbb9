/*
 * Copies pictures into shared pages, with a frame of repeated edge pixels around them. Add rejects
 * what cannot be stored, frames the rest and looks the result up by its content. Only a new
 * picture goes on to Store, which finds room or opens a page.
 */
#include "engine/ui/graphics/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/AtlasTexture.h"

namespace Engine {
namespace {

/// The edge pixels are repeated this far out, and places are multiples of it, so that neighbours do not
/// bleed into a sprite that is drawn at down to an eighth of its size.
constexpr int Gutter = AtlasTexture::Grid;

// Adds a gutter at both ends and rounds up to a multiple of it. With a gutter of 8, a length of 10
// needs 26 and gets 32.
int FramedLength(int length) {
    return (length + 3 * Gutter - 1) / Gutter * Gutter;
}

Bitmap Framed(const Bitmap& picture, const PixelRect& part) {
    constexpr int bytes = 4;
    Bitmap framed(FramedLength(part.width), FramedLength(part.height));
    for (int y = 0; y < framed.Height(); ++y) {
        const std::uint8_t* from =
            &picture.Row(part.y + std::clamp(y - Gutter, 0, part.height - 1))[part.x * bytes];
        std::uint8_t* to = framed.Row(y).data();
        std::memcpy(to + Gutter * bytes, from, part.width * bytes);
        for (int x = 0; x < Gutter; ++x) std::memcpy(to + x * bytes, from, bytes);
        for (int x = Gutter + part.width; x < framed.Width(); ++x) {
            std::memcpy(to + x * bytes, from + (part.width - 1) * bytes, bytes);
        }
    }
    return framed;
}

}  // namespace

std::optional<SpriteAtlas::Slot> SpriteAtlas::Add(const Bitmap& picture, const PixelRect& part) {
    const bool fits = FramedLength(part.width) <= PageWidth && FramedLength(part.height) <= PageHeight;
    // Framed copies four bytes a pixel, hence the demand for four channels.
    if (part.Empty() || !fits || part.width * part.height > MostPixels || picture.Channels() != 4)
        return std::nullopt;

    const Bitmap framed = Framed(picture, part);
    const std::string_view pixels(reinterpret_cast<const char*>(framed.Bytes().data()),
                                  framed.Bytes().size());
    // A new key creates a slot without a page, which is how the next line knows to store it.
    Slot& slot = slots[{framed.Width(), std::hash<std::string_view>()(pixels)}];
    if (!slot.page) slot = Store(framed);
    return slot;
}

SpriteAtlas::Slot SpriteAtlas::Store(const Bitmap& framed) {
    // This ends because Add has checked that the frame fits an empty page.
    for (std::size_t i = 0;; ++i) {
        if (i == pages.size()) pages.push_back({CreateAsset<AtlasTexture>(PageWidth, PageHeight)});
        if (const auto place = pages[i].packer.Take(framed.Width(), framed.Height())) {
            pages[i].texture->Add(framed, place->x, place->y);
            return {pages[i].texture, Vector2(place->x + Gutter, place->y + Gutter)};
        }
    }
}

}  // namespace Engine
