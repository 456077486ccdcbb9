#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/maths/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/graphics/AtlasPacker.h"

namespace Engine {

class AtlasTexture;
class Texture;

/// The pages that sprites share; a runtime service. Nothing leaves a page, but equal pixels get the same
/// place, so sprites that are released and loaded again do not fill it.
class SpriteAtlas {
public:
    static constexpr int PageWidth = 2048;
    static constexpr int PageHeight = 1024;
    /// Anything larger would crowd out the rest and is better off in a texture of its own.
    static constexpr int MostPixels = 640 * 640;

    struct Slot {
        Ref<Texture> page;
        Vector2 corner;
    };

    /// Copies a part of a picture in. Nothing for one that is too large.
    std::optional<Slot> Add(const Bitmap& picture, const PixelRect& part);

private:
    struct Page {
        Ref<AtlasTexture> texture;
        AtlasPacker packer{PageWidth, PageHeight};
    };

    Slot Store(const Bitmap& framed);

    std::vector<Page> pages;
    std::map<std::pair<int, std::size_t>, Slot> slots;  ///< By width and the hash of the pixels.
};

}  // namespace Engine
