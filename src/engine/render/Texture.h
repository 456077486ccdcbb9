#pragma once

#include "engine/maths/Vector2.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/TextureStorage.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// The last two have one channel and hold glyphs: how much of a pixel is covered, or how far it is from the
/// edge (see GlyphStyle).
enum class TextureKind { Colour, Coverage, DistanceField };
enum class TextureWrap { Clamp, Repeat };

/// A picture that can be drawn, with (0, 0) at its bottom left. It keeps its pixels or their file, and what
/// has changed goes to the graphics driver when it is next drawn, so it needs no window.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Bitmap pixels, TextureKind kind = TextureKind::Colour);
    /// Starts transparent.
    Texture(int width, int height, TextureKind kind = TextureKind::Colour);

    /// From the bytes of a PNG or JPEG file; empty when they are neither.
    static Ref<Texture> Decode(std::string_view file);
    /// For the content loader: keeps the file, and decodes it when the pixels are needed. Damage past the
    /// header is a FormatError then.
    static Ref<Texture> DecodeLater(std::string_view file);

    virtual int Width() const { return area.width; }
    virtual int Height() const { return area.height; }
    Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    TextureKind Kind() const { return kind; }

    TextureWrap Wrap() const { return wrap; }
    void SetWrap(TextureWrap value) { wrap = value; }
    /// Whether smaller copies are kept for drawing it at under half its size. A mesh always uses them.
    void SetMipmapped(bool value) { mipmapped = value; }

    const Bitmap& Pixels() const;
    /// Frees the pixels, if they can be decoded again.
    void ForgetPixels() const;
    /// The size may differ from the old one.
    void SetPixels(Bitmap value);
    /// Replaces a part, whose bottom left corner is at (x, y).
    void Update(const Bitmap& part, int x, int y);
    /// Blends the four nearest pixels.
    Colour Sample(Vector2 uv) const;

    /// For the renderer: makes it the texture of the active unit.
    virtual void Bind(bool onMesh) const;

protected:
    /// For a texture that keeps no pixels of its own.
    explicit Texture(TextureKind kind) : kind(kind) {}

private:
    PixelRect area;
    std::vector<std::uint8_t> encoded;
    mutable Bitmap pixels;
    TextureKind kind = TextureKind::Colour;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmapped = false;

    mutable std::optional<TextureStorage> storage;
    mutable PixelRect changed;
    mutable bool hasMipmaps = false;
};

}  // namespace Engine
