/*
 * Converts colours to and from hexadecimal text by way of one byte for each channel.
 */
#include "engine/maths/Colour.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace Engine {

std::optional<Colour> Colour::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t width = text.size() > 4 ? 2 : 1;
    // Opacity stays at 255 when the text has only three channels.
    std::array<std::uint8_t, 4> channels = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / width; ++i) {
        const char* first = text.data() + i * width;
        // Checking the end pointer rejects a pair such as "1g", of which only the first digit is
        // read.
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
        // Doubles the digit: A becomes AA.
        if (width == 1) channels[i] *= 0x11;
    }
    return Colour(Colour32(channels[0], channels[1], channels[2], channels[3]));
}

std::string Colour::ToHex() const {
    const Colour32 bytes = *this;
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace Engine
