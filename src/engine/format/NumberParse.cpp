/*
 * Reads integers and reals from text, giving nothing unless the whole text fits. Each Take helper
 * cuts what it recognises off the caller's view, so their order matters: ParseReal trims, takes
 * sign and currency, then the mantissa, and whatever is left has to be an exponent. Mantissa and
 * exponent are then joined in the spelling that std::from_chars expects, whatever the culture's
 * separators are.
 */
#include "engine/format/NumberParse.h"

#include <charconv>
#include <limits>

#include "engine/format/Strings.h"

namespace Engine {
namespace {

// An empty prefix counts as absent; otherwise the separator loop in TakeMantissa would never end,
// since its typed separator can be empty.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Also drops white space before the suffix, so "5 -" leaves "5".
bool TakeSuffix(std::string_view& text, std::string_view suffix) {
    if (suffix.empty() || !text.ends_with(suffix)) return false;
    text = Strings::TrimEnd(text.substr(0, text.size() - suffix.size()));
    return true;
}

std::string_view TakeDigits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    text = Strings::Trim(text);
    // std::from_chars takes a minus but no plus, so the plus goes first; "+-5" would then pass as
    // -5 if it were not refused here.
    if (TakePrefix(text, "+") && text.starts_with('-')) return std::nullopt;
    Int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Strips the sign and the currency from both ends. True for a negative number.
bool TakeSign(std::string_view& text, const NumberSymbols& symbols, NumberStyle style) {
    const auto takeCurrency = [&] {
        if (style == NumberStyle::Any &&
            (TakePrefix(text, symbols.currency) || TakeSuffix(text, symbols.currency)))
            text = Strings::TrimStart(text);
    };
    // Tried before and after the sign, so with "$" as the currency both "$-5" and "-$5" come down
    // to "5".
    takeCurrency();
    bool negative = TakePrefix(text, "-");
    if (!negative && !TakePrefix(text, "+") && style == NumberStyle::Any) {
        if (text.starts_with('(') && TakeSuffix(text, ")"))
            negative = TakePrefix(text, "(");
        else if (!TakeSuffix(text, "+"))
            negative = TakeSuffix(text, "-");
    }
    takeCurrency();
    return negative;
}

/// The digits and decimal point at the front of `text`, in the standard library's spelling.
std::string TakeMantissa(std::string_view& text, const NumberSymbols& symbols, NumberStyle style) {
    std::string mantissa(TakeDigits(text));
    // Nobody types the no-break space by which some cultures group.
    const std::string_view typedSeparator = symbols.groupSeparator == "\u00a0" ? " " : "";
    // Group lengths are not checked: with "," as separator, "1,2" reads as 12. A separator before
    // the first digit is not taken.
    if (style != NumberStyle::Plain && !mantissa.empty())
        while (TakePrefix(text, symbols.groupSeparator) || TakePrefix(text, typedSeparator))
            mantissa += TakeDigits(text);
    if (TakePrefix(text, symbols.decimalSeparator)) mantissa.append(".").append(TakeDigits(text));
    return mantissa;
}

/// Of a non-zero number that is out of range: whether that is because it is tiny.
bool IsBelowOne(std::string_view mantissa, std::string_view exponent) {
    // Estimates the decimal exponent from the first non-zero digit. "0.001" with "e-400" gives 1 -
    // 4 - 400 = -403, so tiny; "1e400" gives 1 - 0 + 400, so huge. An exponent too long for an int
    // is judged by its sign alone.
    const auto point = static_cast<double>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstDigit = static_cast<double>(mantissa.find_first_not_of("0."));
    const auto power = exponent.empty() ? 0 : ParseInt(exponent.substr(1));
    return power ? point - firstDigit + *power <= 0 : exponent[1] == '-';
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text, const NumberSymbols& symbols, NumberStyle style) {
    text = Strings::Trim(text);
    if (text == "NaN") return std::numeric_limits<Real>::quiet_NaN();
    const Real sign = TakeSign(text, symbols, style) ? -1 : 1;
    if (text == "Infinity") return sign * std::numeric_limits<Real>::infinity();

    const std::string mantissa = TakeMantissa(text, symbols, style);
    // The remainder must not reach std::from_chars unchecked: where the decimal separator is a
    // comma, a leftover ".5" would be read as a fraction.
    if (mantissa.empty() || (!text.empty() && text.front() != 'e' && text.front() != 'E'))
        return std::nullopt;

    const std::string plain = mantissa + std::string(text);
    Real value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Catches an incomplete exponent such as "1e", where parsing stops before the "e".
    if (end != plain.data() + plain.size()) return std::nullopt;
    // On a range error std::from_chars leaves `value` at 0, which is the result for a tiny number.
    if (error != std::errc() && !IsBelowOne(mantissa, text)) return std::nullopt;
    return sign * value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text, const Culture& culture, NumberStyle style) {
    return ParseReal<double>(text, culture.Numbers(), style);
}

std::optional<float> ParseFloat(std::string_view text, const Culture& culture, NumberStyle style) {
    return ParseReal<float>(text, culture.Numbers(), style);
}

}  // namespace Engine
