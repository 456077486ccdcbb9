#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/maths/Colour.h"

namespace Engine {

/// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, bottom row first: four bytes each (colour and unmultiplied alpha), or alpha alone.
class Bitmap {
public:
    Bitmap() = default;
    /// Starts transparent.
    Bitmap(int width, int height, int channels = 4);

    /// Reads a PNG or JPEG file's bytes.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> file);
    /// Reads no more of the file than its header.
    static std::optional<PixelRect> AreaOf(std::span<const std::uint8_t> file);
    std::vector<std::uint8_t> EncodePng() const;
    std::vector<std::uint8_t> EncodeJpeg(int quality = 75) const;

    int Width() const { return width; }
    int Height() const { return height; }
    int Channels() const { return channels; }
    PixelRect Area() const { return {0, 0, width, height}; }

    std::span<std::uint8_t> Bytes() { return bytes; }
    std::span<const std::uint8_t> Bytes() const { return bytes; }
    std::span<std::uint8_t> Row(int y);
    std::span<const std::uint8_t> Row(int y) const;

    /// A pixel that is alpha alone reads as white.
    Colour32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Colour32 colour);
    /// Copies in a bitmap of the same kind, with its bottom left corner at (x, y). It must fit.
    void Paste(const Bitmap& source, int x, int y);

private:
    std::size_t Offset(int x, int y) const;
    Bitmap UpsideDown() const;

    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> bytes;
};

}  // namespace Engine
