/*
 * Holds added pieces until the first bind creates the storage, then uploads and drops them; once
 * storage exists, Add uploads at once.
 */
#include "engine/render/AtlasTexture.h"

#include <bit>

namespace Engine {

void AtlasTexture::Add(Bitmap piece, int x, int y) {
    waiting.push_back({std::move(piece), x, y});
    if (storage) Bind(false);
}

void AtlasTexture::Bind(bool) const {
    if (!storage) {
        const bool colour = Kind() == TextureKind::Colour;
        // bit_width(8) is 4: full size, half, quarter and eighth.
        storage.emplace(PixelRect{0, 0, width, height}, colour ? 4 : 1,
                        colour ? std::bit_width<unsigned>(Grid) : 1);
        if (!colour) storage->Clear();
    }
    storage->Bind(false);
    for (const auto& [piece, x, y] : waiting) storage->Upload(piece, piece.Area(), x, y);
    waiting.clear();
}

}  // namespace Engine
