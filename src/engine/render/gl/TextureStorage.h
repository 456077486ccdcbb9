#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlName.h"

namespace Engine {

/// The graphics driver's copy of a texture, with premultiplied alpha. Its mipmaps are made here, part by
/// part: the driver would redraw them all for every change, and compile a shader to do so.
class TextureStorage {
public:
    static constexpr int MostLevels = 8;

    /// It starts with undefined pixels. A small texture gets fewer levels than it asks for.
    TextureStorage(PixelRect area, int channels, int levels);

    /// Makes it the texture of the active unit.
    void Bind(bool repeating) const;
    /// Copies `part` of `pixels` to (x, y) while it is bound. With mipmaps, the part has to be the whole
    /// texture, or lie on the grid of the smallest level's pixels.
    void Upload(const Bitmap& pixels, PixelRect part, int x, int y) const;
    /// Sets every pixel of every level to 0 while it is bound, a strip at a time.
    void Clear() const;

private:
    PixelRect area;
    int channels;
    GlName name{GlName::Kind::Texture};
    int levels;
};

}  // namespace Engine
