/*
 * Keeps pixels in one tightly packed array, bottom row first, and converts them from and to PNG
 * and JPEG, whose rows start at the top. Decoding therefore flips the rows while copying them, and
 * encoding works on a flipped copy. Pixel access, rows and pasting find their place through
 * Offset, which also checks the bounds.
 */
#include "engine/render/Bitmap.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>

#include "engine/object/Errors.h"

namespace Engine {
namespace {

constexpr int largestSide = 16384;

// The encoder may deliver a file in several chunks, so each is appended to the vector behind the
// pointer.
void AppendBytes(void* file, void* data, int size) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(file);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

// Pictures may be downloads, so the decoders of other formats are kept out of reach.
bool IsPngOrJpeg(std::span<const std::uint8_t> file) {
    return file.size() > 4 && ((file[0] == 0x89 && file[1] == 'P') || (file[0] == 0xff && file[1] == 0xd8));
}

}  // namespace

Bitmap::Bitmap(int width, int height, int channels) : width(width), height(height), channels(channels) {
    if (std::min(width, height) < 0 || std::max(width, height) > largestSide ||
        (channels != 1 && channels != 4)) {
        throw ArgumentError(fmt::format("A bitmap cannot be {} x {} x {}", width, height, channels));
    }
    bytes.resize(static_cast<std::size_t>(width) * height * channels);
}

std::optional<PixelRect> Bitmap::AreaOf(std::span<const std::uint8_t> file) {
    PixelRect area;
    const bool readable =
        IsPngOrJpeg(file) &&
        stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &area.width, &area.height, nullptr);
    return readable && std::max(area.width, area.height) <= largestSide ? std::optional(area) : std::nullopt;
}

// AreaOf goes first, so that a small file which claims a huge picture is refused before its pixels
// are allocated.
std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> file) {
    if (!AreaOf(file)) return std::nullopt;
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for four channels whatever the file holds, so rowSize can rely on it;
    // channels receives the file's own count.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!pixels) return std::nullopt;

    Bitmap bitmap(width, height);
    const std::size_t rowSize = static_cast<std::size_t>(width) * 4;
    // Row would throw at width 0, because column 0 is then out of range.
    for (int y = 0; y < height && width > 0; ++y) {
        std::copy_n(pixels.get() + y * rowSize, rowSize, bitmap.Row(height - 1 - y).begin());
    }
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    std::vector<std::uint8_t> file;
    // A stride of 0 means that rows are packed without gaps. The flipped temporary lives until the
    // call returns.
    stbi_write_png_to_func(AppendBytes, &file, width, height, channels, UpsideDown().bytes.data(), 0);
    return file;
}

std::vector<std::uint8_t> Bitmap::EncodeJpeg(int quality) const {
    std::vector<std::uint8_t> file;
    stbi_write_jpg_to_func(AppendBytes, &file, width, height, channels, UpsideDown().bytes.data(), quality);
    return file;
}

std::span<std::uint8_t> Bitmap::Row(int y) {
    return Bytes().subspan(Offset(0, y), static_cast<std::size_t>(width) * channels);
}

std::span<const std::uint8_t> Bitmap::Row(int y) const {
    return Bytes().subspan(Offset(0, y), static_cast<std::size_t>(width) * channels);
}

Colour32 Bitmap::GetPixel(int x, int y) const {
    const std::uint8_t* pixel = &bytes[Offset(x, y)];
    return channels == 1 ? Colour32(255, 255, 255, pixel[0])
                         : Colour32(pixel[0], pixel[1], pixel[2], pixel[3]);
}

// The pointer moves past the colour, so alpha lands in byte 3 of a colour pixel and in byte 0 of
// an alpha pixel, which drops the colour.
void Bitmap::SetPixel(int x, int y, Colour32 colour) {
    std::uint8_t* pixel = &bytes[Offset(x, y)];
    if (channels == 4) {
        *pixel++ = colour.r;
        *pixel++ = colour.g;
        *pixel++ = colour.b;
    }
    *pixel = colour.a;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    if (source.Area().Empty()) return;
    if (source.channels != channels) throw ArgumentError("The bitmaps have different channels");
    // Subtracting the source's size, rather than adding it to x, cannot overflow. A source 3 wide
    // fits into a width of 8 up to x = 5.
    if (x < 0 || y < 0 || x > width - source.width || y > height - source.height) {
        throw OutOfRangeError("The pasted bitmap does not fit");
    }
    for (int row = 0; row < source.height; ++row)
        std::ranges::copy(source.Row(row), &bytes[Offset(x, y + row)]);
}

std::size_t Bitmap::Offset(int x, int y) const {
    if (x < 0 || x >= width) ThrowBadIndex(x, width);
    if (y < 0 || y >= height) ThrowBadIndex(y, height);
    // With a width of 10 and 4 channels, (3, 2) is at (2 * 10 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * width + x) * channels;
}

Bitmap Bitmap::UpsideDown() const {
    if (Area().Empty()) throw InvalidOperationError("An empty bitmap cannot be encoded");
    Bitmap flipped(width, height, channels);
    for (int y = 0; y < height; ++y) std::ranges::copy(Row(y), flipped.Row(height - 1 - y).begin());
    return flipped;
}

}  // namespace Engine
