#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

/// An exact decimal amount of money, to six places.
class Price {
public:
    constexpr Price() = default;
    /// Reads text such as "19.99", throwing FormatError for anything else.
    static Price Parse(std::string_view text);

    /// The amount times 100, truncated.
    int MinorUnits() const;
    double ToDouble() const;
    /// With at least two decimal places.
    std::string ToString() const;

    auto operator<=>(const Price&) const = default;

private:
    std::int64_t millionths = 0;
};

}  // namespace Platform
