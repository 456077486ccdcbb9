#pragma once

#include <array>
#include <concepts>
#include <cstdint>

namespace Engine {

/// A finite number as decimal digits, which patterns round and lay out without further floating-point error.
class DecimalDigits {
public:
    static constexpr int MaxDigits = 100;

    DecimalDigits(std::uint64_t magnitude, bool negative);
    /// With 0 `significant` digits, takes the fewest that identify the value.
    template <std::floating_point Real>
    DecimalDigits(Real value, int significant);

    bool IsZero() const { return count == 0; }
    bool IsNegative() const { return negative && !IsZero(); }
    /// Significant digits, without trailing zeros.
    int Count() const { return count; }
    /// The power of ten of the leading digit.
    int Exponent() const { return IsZero() ? 0 : exponent; }
    int WholeDigits() const { return IsZero() || exponent < 0 ? 0 : exponent + 1; }
    int FractionDigits() const { return count - 1 > Exponent() ? count - 1 - exponent : 0; }
    /// The digit that is worth ten to this power.
    char At(int power) const {
        return power <= exponent && exponent - power < count ? digits[exponent - power] : '0';
    }

    /// Multiplies by ten to this power.
    void Shift(int power) { exponent += power; }
    void RoundToDecimals(int decimals) { RoundToSignificant(exponent + 1 + decimals); }
    /// Halves go away from zero.
    void RoundToSignificant(int significant);

private:
    void DropTrailing(char digit);

    std::array<char, MaxDigits> digits;
    int count = 0;
    int exponent = 0;
    bool negative;
};

}  // namespace Engine
