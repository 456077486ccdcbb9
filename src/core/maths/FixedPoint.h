#pragma once

#include <cstdint>
#include <string>

#include "engine/format/CurrentCulture.h"
#include "engine/format/NumberFormat.h"
#include "engine/maths/Maths.h"

namespace Halvix {

/// A number held as a whole count of steps, with `NumBitsFraction` bits after the binary point. Making one
/// truncates towards zero, and saturates.
template <class Int, int NumBitsFraction>
requires(NumBitsFraction >= 0 && NumBitsFraction < 32) class FixedPoint {
public:
    constexpr FixedPoint() = default;
    constexpr explicit FixedPoint(std::floating_point auto newValue)
        : value(Engine::Maths::Saturate<Int>(fractionScale * newValue)) {}

    constexpr Int Value() const { return value; }
    constexpr float ToFloat() const { return static_cast<float>(value) / fractionScale; }
    constexpr double ToDouble() const { return static_cast<double>(value) / fractionScale; }
    std::string ToString() const { return Engine::FormatNumber(ToFloat(), "N3", Engine::CurrentCulture()); }

private:
    static constexpr float fractionScale = 1u << NumBitsFraction;

    Int value = 0;
};

template <int NumBitsFraction>
using FixedPoint16 = FixedPoint<std::int16_t, NumBitsFraction>;

template <int NumBitsFraction>
using FixedPoint32 = FixedPoint<std::int32_t, NumBitsFraction>;

}  // namespace Halvix
