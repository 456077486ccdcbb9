/*
 * Keeps a picture in an OpenGL texture together with mipmaps that are worked out on the CPU. The
 * constructor reserves the storage, and pixels arrive through Upload or Clear. Both write to
 * whatever texture is bound, so this one has to be bound first. Upload copies a strip of rows,
 * premultiplies it, then sends and halves it level by level in the same buffer.
 */
#include "engine/render/gl/TextureStorage.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

/// A strip still has one row at the smallest level.
constexpr int stripRows = 1 << (TextureStorage::MostLevels - 1);

// Filtering unmultiplied pixels would bleed the colour of the transparent ones into every edge.
void Premultiply(std::span<std::uint8_t> pixels) {
    // Adding 127 rounds to the nearest value: 255 at alpha 128 becomes (32640 + 127) / 255 = 128.
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

/// Averages each block of four pixels, in place, and returns where the result lies on the next level.
PixelRect Halve(std::uint8_t* pixels, PixelRect place, int channels) {
    const PixelRect half{place.x / 2, place.y / 2, place.width / 2, place.height / 2};
    const int rowSize = place.width * channels;
    // Writing over the source works because the result never gets ahead of the pixels still to be
    // read. An odd last column or row is left out, as OpenGL also rounds level sizes down.
    std::uint8_t* to = pixels;
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* from = pixels + 2 * y * rowSize;
        for (int x = 0; x < half.width; ++x, from += channels) {
            for (int channel = 0; channel < channels; ++channel, ++from) {
                *to++ = (from[0] + from[channels] + from[rowSize] + from[rowSize + channels] + 2) / 4;
            }
        }
    }
    return half;
}

}  // namespace

// The levels end where the shorter side reaches one pixel: 64 by 16 gets at most bit_width(16) =
// 5. In the body, `this->levels` is that capped count and plain `levels` the number asked for.
TextureStorage::TextureStorage(PixelRect area, int channels, int levels)
    : area(area),
      channels(channels),
      levels(std::min<int>(levels, std::bit_width<unsigned>(std::min(area.width, area.height)))) {
    if (area.Empty()) return;
    glBindTexture(GL_TEXTURE_2D, name.Id());
    glTexStorage2D(GL_TEXTURE_2D, this->levels, channels == 4 ? GL_RGBA8 : GL_R8, area.width, area.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void TextureStorage::Bind(bool repeating) const {
    glBindTexture(GL_TEXTURE_2D, name.Id());
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void TextureStorage::Upload(const Bitmap& pixels, PixelRect part, int x, int y) const {
    const int channels = pixels.Channels();
    // Rows are packed without padding. Under the default alignment of 4, a one-channel row of 5
    // pixels would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    // In strips, so that a large picture is never in memory a third time.
    std::vector<std::uint8_t> strip;
    for (int bottom = 0; bottom < part.height; bottom += stripRows) {
        PixelRect place{x, y + bottom, part.width, std::min(stripRows, part.height - bottom)};
        strip.clear();
        for (int row = 0; row < place.height; ++row) {
            const std::uint8_t* first = &pixels.Row(part.y + bottom + row)[part.x * channels];
            strip.insert(strip.end(), first, first + part.width * channels);
        }
        if (channels == 4) Premultiply(strip);
        for (int level = 0; level < levels; ++level) {
            // Halving overwrites the level before, which has been sent by now. The position is
            // halved too: x = 128 becomes 1 at level 7.
            if (level > 0) place = Halve(strip.data(), place, channels);
            glTexSubImage2D(GL_TEXTURE_2D, level, place.x, place.y, place.width, place.height,
                            channels == 4 ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, strip.data());
        }
    }
}

void TextureStorage::Clear() const {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Sized for the widest level; narrower ones read only the start of it.
    const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(area.width * channels * stripRows));
    for (int level = 0; level < levels; ++level) {
        const int width = std::max(area.width >> level, 1);
        const int height = std::max(area.height >> level, 1);
        for (int bottom = 0; bottom < height; bottom += stripRows) {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, bottom, width, std::min(stripRows, height - bottom),
                            channels == 4 ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, zeros.data());
        }
    }
}

}  // namespace Engine
