#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A large texture that is filled piece by piece. A piece stays in memory only until the graphics driver has
/// it, so the pixels cannot be read back, and what lies between the pieces is undefined.
class AtlasTexture final : public Texture {
public:
    /// Its mipmaps go down to this fraction of its size.
    static constexpr int Grid = 8;

    AtlasTexture(int width, int height) : width(width), height(height) {}

    int Width() const override { return width; }
    int Height() const override { return height; }

    /// The place and the size are multiples of Grid.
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
