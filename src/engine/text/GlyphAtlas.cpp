/*
 * Draws each glyph into a page once, on its first request, and afterwards answers from the map,
 * whose entries keep their addresses as others are added.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/AtlasTexture.h"
#include "engine/text/DistanceField.h"
#include "engine/text/TextGenerator.h"

namespace Engine {
namespace {

constexpr int PixelsPerEm = 48;
// 0.25 em at 48 pixels gives 12.
constexpr int RangePixels = static_cast<int>(GlyphAtlas::Range * PixelsPerEm);
constexpr int PageSide = 1024;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Typeface& typeface, std::uint32_t glyph, bool bold) {
    const std::tuple key(&typeface, glyph, bold);
    const auto found = entries.find(key);
    return found != entries.end() ? found->second
                                  : entries.emplace(key, Add(typeface, glyph, bold)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Typeface& typeface, std::uint32_t glyph, bool bold) {
    const float spread = bold ? TextGenerator::BoldSpread * PixelsPerEm : 0;
    const auto [pixels, corner] =
        DistanceField::Of(typeface.Outline(glyph, PixelsPerEm), RangePixels, spread);
    // A glyph without an outline, or too large for a page, gets an empty entry, which is cached
    // too.
    if (pixels.Area().Empty() || std::max(pixels.Width(), pixels.Height()) > PageSide) return {};

    auto place = packer ? packer->Take(pixels.Width(), pixels.Height()) : std::nullopt;
    if (!place) {
        // Only the newest page is filled further; older ones live on through their entries'
        // references.
        page = CreateAsset<AtlasTexture>(PageSide, PageSide, TextureKind::DistanceField);
        place = packer.emplace(PageSide, PageSide).Take(pixels.Width(), pixels.Height());
    }
    page->Add(pixels, place->x, place->y);

    const Vector2 size(pixels.Width(), pixels.Height());
    const Vector2 start(place->x, place->y);
    // A glyph placed at x 256 starts at 0.25 of the page.
    return {page,
            {start / PageSide, (start + size) / PageSide},
            {corner / PixelsPerEm, (corner + size) / PixelsPerEm}};
}

}  // namespace Engine
