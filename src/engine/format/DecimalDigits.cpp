#include "engine/format/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {

DecimalDigits::DecimalDigits(std::uint64_t magnitude, bool negative) : negative(negative) {
    count = static_cast<int>(std::to_chars(digits.data(), digits.data() + MaxDigits, magnitude).ptr -
                             digits.data());
    exponent = count - 1;
    DropTrailing('0');
}

template <std::floating_point Real>
DecimalDigits::DecimalDigits(Real value, int significant) : negative(value < 0) {
    char text[MaxDigits + 8];
    constexpr auto scientific = std::chars_format::scientific;
    const char* end = significant == 0 ? std::to_chars(text, std::end(text), std::abs(value), scientific).ptr
                                       : std::to_chars(text, std::end(text), std::abs(value), scientific,
                                                       std::min(significant, MaxDigits) - 1)
                                             .ptr;

    const char* next = text;
    for (; *next != 'e'; ++next)
        if (*next != '.') digits[count++] = *next;
    std::from_chars(next + (next[1] == '+' ? 2 : 1), end, exponent);
    DropTrailing('0');
}

template DecimalDigits::DecimalDigits(float, int);
template DecimalDigits::DecimalDigits(double, int);

void DecimalDigits::RoundToSignificant(int significant) {
    if (significant >= count) return;
    const bool up = significant >= 0 && digits[significant] >= '5';
    count = std::max(significant, 0);
    DropTrailing(up ? '9' : '0');
    if (!up) return;
    if (count > 0) {
        ++digits[count - 1];
    } else {
        digits[count++] = '1';
        ++exponent;
    }
}

void DecimalDigits::DropTrailing(char digit) {
    while (count > 0 && digits[count - 1] == digit) --count;
}

}  // namespace Engine
