/*
 * Holds a price as a whole number of millionths, so that reading and writing decimal text loses
 * nothing to rounding.
 */
#include "platform/purchasing/Price.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/object/Errors.h"

namespace Platform {
namespace {

constexpr std::size_t Places = 6;
constexpr std::size_t MaximumWholeDigits = 12;
constexpr std::int64_t One = 1'000'000;

bool AllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Price Price::Parse(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    // Twelve whole digits and six places make at most 18 digits, which fit in 64 bits. Signs and
    // an empty whole part are refused, but "5." passes.
    if (whole.empty() || whole.size() > MaximumWholeDigits || fraction.size() > Places || !AllDigits(whole) ||
        !AllDigits(fraction)) {
        throw Engine::FormatError(fmt::format("'{}' is not a price", text));
    }
    Price price;
    // Zeros fill the fraction on the right: "4.9" becomes "4900000".
    price.millionths = std::stoll(fmt::format("{}{:0<{}}", whole, fraction, Places));
    return price;
}

int Price::MinorUnits() const {
    // Anything below a hundredth is dropped, so 4.999 gives 499, and a larger result stops at the
    // greatest int.
    return static_cast<int>(
        std::min<std::int64_t>(millionths / (One / 100), std::numeric_limits<int>::max()));
}

double Price::ToDouble() const {
    return static_cast<double>(millionths) / One;
}

std::string Price::ToString() const {
    // Leading zeros are kept, and at least two places remain: 4050000 gives "050000", then "05",
    // and so "4.05".
    std::string fraction = fmt::format("{:0{}}", millionths % One, Places);
    while (fraction.size() > 2 && fraction.back() == '0') fraction.pop_back();
    return fmt::format("{}.{}", millionths / One, fraction);
}

}  // namespace Platform
