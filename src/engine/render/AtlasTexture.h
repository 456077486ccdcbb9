#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A large texture that is filled piece by piece. A piece stays in memory only until the graphics driver has
/// it, so the pixels cannot be read back. Between the pieces, a colour atlas is undefined and a glyph atlas
/// is 0.
class AtlasTexture final : public Texture {
public:
    /// A colour atlas has mipmaps down to this fraction of its size; a glyph atlas has none.
    static constexpr int Grid = 8;

    AtlasTexture(int width, int height, TextureKind kind = TextureKind::Colour)
        : Texture(kind), width(width), height(height) {}

    int Width() const override { return width; }
    int Height() const override { return height; }

    /// In a colour atlas, the place and the size are multiples of Grid.
    void Add(Bitmap piece, int x, int y);

    void Bind(bool onMesh) const override;

private:
    struct Piece {
        Bitmap pixels;
        int x, y;
    };

    int width;
    int height;
    mutable std::vector<Piece> waiting;
    mutable std::optional<TextureStorage> storage;
};

}  // namespace Engine
