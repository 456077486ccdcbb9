#include "engine/format/NumberFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "engine/format/DecimalDigits.h"
#include "engine/format/PatternText.h"
#include "engine/object/Errors.h"

namespace Engine {
namespace {

/// A pattern of one letter and up to two digits.
struct Standard {
    char letter;  ///< In upper case.
    bool lowerCase;
    std::optional<int> precision;
};

std::optional<Standard> ReadStandard(std::string_view pattern) {
    if (pattern.empty()) return Standard{'G', false, {}};
    const char first = pattern.front();
    const bool lowerCase = first >= 'a' && first <= 'z';
    if (!lowerCase && (first < 'A' || first > 'Z')) return std::nullopt;
    if (pattern.size() > 3 || pattern.find_first_not_of("0123456789", 1) != pattern.npos) return std::nullopt;

    Standard standard{lowerCase ? static_cast<char>(first - 'a' + 'A') : first, lowerCase, {}};
    for (const char digit : pattern.substr(1))
        standard.precision = standard.precision.value_or(0) * 10 + digit - '0';
    if (standard.letter == 'R') return Standard{'G', false, {}};
    return standard;
}

/// Writes the digits worth ten to the powers `high` down to `low`.
void AppendDigits(std::string& out, const DecimalDigits& number, int high, int low,
                  const NumberSymbols* groups = nullptr) {
    for (int power = high; power >= low; --power) {
        out += number.At(power);
        if (groups && power >= groups->firstGroupSize &&
            (power - groups->firstGroupSize) % groups->otherGroupSize == 0)
            out += groups->groupSeparator;
    }
}

void AppendFixed(std::string& out, DecimalDigits number, int decimals, const NumberSymbols& symbols,
                 bool grouped = false) {
    number.RoundToDecimals(decimals);
    if (number.IsNegative()) out += '-';
    AppendDigits(out, number, std::max(number.WholeDigits() - 1, 0), 0, grouped ? &symbols : nullptr);
    if (decimals > 0) out += symbols.decimalSeparator;
    AppendDigits(out, number, -1, -decimals);
}

void AppendScientific(std::string& out, DecimalDigits number, int decimals, int exponentDigits,
                      bool lowerCase, const NumberSymbols& symbols) {
    number.RoundToSignificant(decimals + 1);
    const int exponent = number.Exponent();
    number.Shift(-exponent);
    AppendFixed(out, number, decimals, symbols);
    fmt::format_to(std::back_inserter(out), "{}{:+0{}}", lowerCase ? 'e' : 'E', exponent, exponentDigits + 1);
}

/// `plainDigits` is how many whole digits the general form shows before it turns scientific.
void AppendStandard(std::string& out, DecimalDigits number, Standard standard, int plainDigits,
                    const NumberSymbols& symbols) {
    switch (standard.letter) {
        case 'F':
        case 'N':
            return AppendFixed(out, number, standard.precision.value_or(2), symbols, standard.letter == 'N');
        case 'P':
            number.Shift(2);
            AppendFixed(out, number, standard.precision.value_or(2), symbols, true);
            out += '%';
            return;
        case 'E':
            return AppendScientific(out, number, standard.precision.value_or(6), 3, standard.lowerCase,
                                    symbols);
        case 'G':
            if (standard.precision > 0) number.RoundToSignificant(plainDigits = *standard.precision);
            if (number.Exponent() > -5 && number.Exponent() < plainDigits)
                return AppendFixed(out, number, number.FractionDigits(), symbols);
            return AppendScientific(out, number, number.Count() - 1, 2, standard.lowerCase, symbols);
        default:
            throw FormatError(
                fmt::format("The number pattern \"{}\" does not suit this value", standard.letter));
    }
}

/// One section of a picture pattern, measured.
struct Picture {
    std::string_view text;
    int wholePlaces = 0;
    int minWholeDigits = 0;
    int maxDecimals = 0;
    int minDecimals = 0;
    int shift = 0;
    bool grouped = false;

    /// Takes the section off the front of `pattern`, leaving the ";" that ends it.
    explicit Picture(std::string_view& pattern) : text(pattern) {
        bool inFraction = false;
        int commas = 0;
        while (!pattern.empty() && pattern.front() != ';') {
            if (TakeLiteral(pattern)) continue;
            const char symbol = pattern.front();
            pattern.remove_prefix(1);
            if (symbol == '.') inFraction = true;
            if (symbol == '%') shift += 2;
            if (symbol == ',' && wholePlaces > 0 && !inFraction) ++commas;
            if (symbol != '0' && symbol != '#') continue;
            if (inFraction) {
                ++maxDecimals;
                if (symbol == '0') minDecimals = maxDecimals;
            } else {
                ++wholePlaces;
                if (symbol == '0' || minWholeDigits > 0) ++minWholeDigits;
                grouped = grouped || commas > 0;
                commas = 0;
            }
        }
        shift -= 3 * commas;  // Commas after the last whole place divide by a thousand each.
        text.remove_suffix(pattern.size());
    }

    DecimalDigits Round(DecimalDigits number) const {
        number.Shift(shift);
        number.RoundToDecimals(maxDecimals);
        return number;
    }

    /// Lays out the magnitude of a number that has been through Round.
    void Append(std::string& out, const DecimalDigits& number, const NumberSymbols& symbols) const {
        const int lowest = -std::max(number.FractionDigits(), minDecimals);
        int next = std::max(number.WholeDigits(), minWholeDigits) - 1;
        const auto writeDownTo = [&](int power) {
            AppendDigits(out, number, next, std::max(power, lowest), grouped ? &symbols : nullptr);
            next = std::min(next, power - 1);
        };

        int place = wholePlaces;
        for (std::string_view rest = text; !rest.empty();) {
            if (const auto literal = TakeLiteral(rest)) {
                out += *literal;
                continue;
            }
            const char symbol = rest.front();
            rest.remove_prefix(1);
            if (symbol == '0' || symbol == '#') {
                writeDownTo(--place);
            } else if (symbol == '.') {
                writeDownTo(0);
                if (lowest < 0 && place == 0) out += symbols.decimalSeparator;
            } else if (symbol != ',') {
                out += symbol;
            }
        }
    }
};

void AppendPicture(std::string& out, const DecimalDigits& number, std::string_view pattern,
                   const NumberSymbols& symbols) {
    const auto nextSection = [&] {
        if (!pattern.empty()) pattern.remove_prefix(1);
        return Picture(pattern);
    };
    const Picture positive(pattern);
    const Picture negative = nextSection();
    const Picture zero = nextSection();

    const bool ownSign = number.IsNegative() && !negative.text.empty();
    const DecimalDigits rounded = (ownSign ? negative : positive).Round(number);
    if (rounded.IsZero()) return (zero.text.empty() ? positive : zero).Append(out, rounded, symbols);
    if (number.IsNegative() && !ownSign) out += '-';
    (ownSign ? negative : positive).Append(out, rounded, symbols);
}

template <class Real>
void AppendReal(std::string& out, Real value, int trustedDigits, std::string_view pattern,
                const Culture& culture) {
    if (!std::isfinite(value)) {
        out += std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    const auto standard = ReadStandard(pattern);
    if (!standard) return AppendPicture(out, {value, trustedDigits}, pattern, culture.Numbers());

    int significant = trustedDigits;
    if (standard->letter == 'E') significant = std::max(significant, standard->precision.value_or(0) + 1);
    if (standard->letter == 'G')
        significant = standard->precision > 0 ? std::max(significant, *standard->precision) : 0;
    AppendStandard(out, {value, significant}, *standard, 15, culture.Numbers());
}

void AppendInteger(std::string& out, std::uint64_t bits, bool negative, std::string_view pattern,
                   const Culture& culture) {
    const DecimalDigits number(negative ? 0 - bits : bits, negative);
    const auto standard = ReadStandard(pattern);
    if (!standard) return AppendPicture(out, number, pattern, culture.Numbers());

    const int width = std::max(standard->precision.value_or(1), 1);
    if (standard->letter == 'X') {
        fmt::format_to(std::back_inserter(out), fmt::runtime(standard->lowerCase ? "{:0{}x}" : "{:0{}X}"),
                       bits, width);
    } else if (standard->letter == 'D') {
        if (negative) out += '-';
        AppendDigits(out, number, std::max(number.WholeDigits(), width) - 1, 0);
    } else {
        AppendStandard(out, number, *standard, DecimalDigits::MaxDigits, culture.Numbers());
    }
}

}  // namespace

void AppendNumber(std::string& out, double value, std::string_view pattern, const Culture& culture) {
    AppendReal(out, value, 15, pattern, culture);
}

void AppendNumber(std::string& out, float value, std::string_view pattern, const Culture& culture) {
    AppendReal(out, value, 7, pattern, culture);
}

void AppendNumber(std::string& out, std::int64_t value, std::string_view pattern, const Culture& culture) {
    AppendInteger(out, static_cast<std::uint64_t>(value), value < 0, pattern, culture);
}

void AppendNumber(std::string& out, std::uint64_t value, std::string_view pattern, const Culture& culture) {
    AppendInteger(out, value, false, pattern, culture);
}

}  // namespace Engine
