/*
 * Holds a colour in two forms: Colour calculates in floats, and Colour32 stores bytes. Each
 * converts implicitly to the other. The way to bytes rounds and saturates, so values outside 0 to
 * 1, which the float arithmetic does not prevent, are lost there.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/maths/Maths.h"

namespace Engine {

/// Red, green, blue and opacity, each from 0 to 1. The default is transparent black.
struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Colour() = default;
    // Opacity defaults to 1 here but to 0 in the default constructor, so Colour(0, 0, 0) is opaque
    // and Colour() is not.
    constexpr Colour(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Colour Clear() { return {}; }
    static constexpr Colour White() { return {1, 1, 1}; }
    static constexpr Colour Grey() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Colour Black() { return {0, 0, 0}; }
    static constexpr Colour Red() { return {1, 0, 0}; }
    static constexpr Colour Green() { return {0, 1, 0}; }
    static constexpr Colour Blue() { return {0, 0, 1}; }
    static constexpr Colour Yellow() { return {1, 1, 0}; }
    static constexpr Colour Cyan() { return {0, 1, 1}; }
    static constexpr Colour Magenta() { return {1, 0, 1}; }

    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Colour> Parse(std::string_view text);
    /// "RRGGBBAA", without a leading "#".
    std::string ToHex() const;

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Colour&) const = default;
    // Adds opacity as well and does not clamp: white plus white is 2 in each channel.
    constexpr Colour operator+(Colour other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr Colour operator-(Colour other) const {
        return {r - other.r, g - other.g, b - other.b, a - other.a};
    }
    constexpr Colour operator*(Colour other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    // Scales opacity too, so White() * 0.5f is a half-transparent grey. WithAlpha can set the
    // opacity afterwards.
    constexpr Colour operator*(float factor) const {
        return {r * factor, g * factor, b * factor, a * factor};
    }
    constexpr Colour& operator*=(Colour other) { return *this = *this * other; }

    // A `t` outside 0 to 1 carries on past the ends, so channels may leave their range.
    static constexpr Colour LerpUnclamped(Colour from, Colour to, float t) { return from + (to - from) * t; }
    static constexpr Colour Lerp(Colour from, Colour to, float t) {
        return LerpUnclamped(from, to, Maths::Clamp01(t));
    }
};

/// A colour with one byte for each channel, as pixels and vertices hold it.
struct Colour32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Colour32() = default;
    constexpr Colour32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
        : r(r), g(g), b(b), a(a) {}
    constexpr Colour32(Colour colour)
        : r(ToByte(colour.r)), g(ToByte(colour.g)), b(ToByte(colour.b)), a(ToByte(colour.a)) {}

    // Dividing by 255 maps the byte 255 to exactly 1, and a byte converted to a float and back is
    // unchanged.
    constexpr operator Colour() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Colour32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        // Adding a half before truncation rounds to the nearest byte: 0.5 gives 127.5, then 128.
        // Saturate limits the result to 0 to 255 and turns NaN into 0.
        return Maths::Saturate<std::uint8_t>(channel * 255 + 0.5f);
    }
};

}  // namespace Engine
