#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

int ChannelsOf(TextureKind kind) {
    return kind == TextureKind::Colour ? 4 : 1;
}

PixelRect Union(PixelRect a, PixelRect b) {
    if (a.Empty() || b.Empty()) return a.Empty() ? b : a;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// Filtering unmultiplied pixels would bleed the colour of the transparent ones into every edge.
void Premultiply(std::span<std::uint8_t> pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

}  // namespace

Texture::Texture(Bitmap pixels, TextureKind kind) : kind(kind) {
    SetPixels(std::move(pixels));
}

Texture::Texture(int width, int height, TextureKind kind)
    : Texture(Bitmap(width, height, ChannelsOf(kind)), kind) {}

Ref<Texture> Texture::Decode(std::string_view file) {
    std::optional<Bitmap> bitmap = Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    return bitmap ? CreateAsset<Texture>(std::move(*bitmap)) : nullptr;
}

void Texture::SetPixels(Bitmap value) {
    if (value.Channels() != ChannelsOf(kind)) throw ArgumentError("The bitmap does not suit the texture's kind");
    pixels = std::move(value);
    changed = pixels.Area();
}

void Texture::Update(const Bitmap& part, int x, int y) {
    pixels.Paste(part, x, y);
    changed = Union(changed, {x, y, part.Width(), part.Height()});
}

Colour Texture::Sample(Vector2 uv) const {
    if (pixels.Area().Empty()) return Colour::Clear();
    const auto inside = [&](float place, int size) {
        const float wrapped = wrap == TextureWrap::Repeat ? Maths::Repeat(place, size) : place;
        return Maths::Clamp(Maths::FloorToInt(wrapped), 0, size - 1);
    };
    const auto at = [&](float x, float y) -> Colour {
        return pixels.GetPixel(inside(x, pixels.Width()), inside(y, pixels.Height()));
    };
    const float x = uv.x * pixels.Width() - 0.5f;
    const float y = uv.y * pixels.Height() - 0.5f;
    const float across = x - std::floor(x);
    return Colour::Lerp(Colour::Lerp(at(x, y), at(x + 1, y), across),
                        Colour::Lerp(at(x, y + 1), at(x + 1, y + 1), across), y - std::floor(y));
}

void Texture::Bind(bool onMesh) const {
    if (!name) name = GlName(GlName::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, name.Id());
    if (pixels.Area().Empty()) return;
    if (!changed.Empty()) Upload();

    const bool useMipmaps = mipmapped || onMesh;
    if (useMipmaps && !std::exchange(hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint edge = onMesh || wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, useMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

void Texture::Upload() const {
    const int channels = pixels.Channels();
    const GLenum format = channels == 4 ? GL_RGBA : GL_RED;
    if (uploaded != pixels.Area()) {
        uploaded = changed = pixels.Area();
        glTexImage2D(GL_TEXTURE_2D, 0, channels == 4 ? GL_RGBA8 : GL_R8, uploaded.width, uploaded.height, 0,
                     format, GL_UNSIGNED_BYTE, nullptr);
    }

    // In strips, so that a large atlas is never in memory a third time.
    constexpr int stripRows = 128;
    std::vector<std::uint8_t> strip;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int y = changed.y, top = y + changed.height; y < top; y += stripRows) {
        const int rows = std::min(stripRows, top - y);
        strip.clear();
        for (int row = y; row < y + rows; ++row) {
            const std::uint8_t* first = &pixels.Row(row)[changed.x * channels];
            strip.insert(strip.end(), first, first + changed.width * channels);
        }
        if (channels == 4) Premultiply(strip);
        glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, y, changed.width, rows, format, GL_UNSIGNED_BYTE,
                        strip.data());
    }
    changed = {};
    hasMipmaps = false;
}

}  // namespace Engine
