/*
 * Takes number symbols, date patterns and names from ICU for a language tag, and uses the same
 * locale for letter case and comparison. The constructor loads all the symbols at once into a
 * constant block that is shared by pointer. A culture with an empty name has no such block:
 * Details gives it default data, and its letter case comes from Strings. Text is UTF-8 outside and
 * is converted at the calls to ICU that need it.
 */
#include "engine/format/Culture.h"

#include <unicode/coll.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>

#include <algorithm>

#include "engine/format/Strings.h"
#include "engine/object/Errors.h"

namespace Engine {
namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

/// Few fonts have the narrow no-break space that many cultures ask for.
std::string Symbol(const icu::UnicodeString& text) {
    return Strings::Replace(ToUtf8(text), "\u202f", "\u00a0");
}

void Require(UErrorCode status) {
    // ICU's warnings, such as falling back to a more general locale, do not count as failures.
    if (U_FAILURE(status))
        throw NotSupportedError(std::string("Culture data is missing: ") + u_errorName(status));
}

bool IsKnown(const icu::Locale& locale) {
    int count = 0;
    const icu::Locale* known = icu::Locale::getAvailableLocales(count);
    // ICU accepts any well-formed tag, so the language is looked up among those it has data for.
    // The region is not compared: a known language with an unusual region passes.
    const std::string_view language = locale.getLanguage();
    return std::any_of(known, known + count,
                       [&](const icu::Locale& other) { return language == other.getLanguage(); });
}

NumberSymbols LoadNumbers(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    Require(status);
    const auto& decimal = dynamic_cast<const icu::DecimalFormat&>(*format);
    const auto& symbols = *decimal.getDecimalFormatSymbols();
    // A size of zero means that the pattern has no grouping, and 3 stands in for it. Without a
    // secondary size all groups are alike. Indian English has 3 and then 2, as in 12,34,567.
    const int first = decimal.getGroupingSize() > 0 ? decimal.getGroupingSize() : 3;
    return {Symbol(symbols.getSymbol(symbols.kDecimalSeparatorSymbol)),
            Symbol(symbols.getSymbol(symbols.kGroupingSeparatorSymbol)),
            Symbol(symbols.getSymbol(symbols.kCurrencySymbol)), first,
            decimal.getSecondaryGroupingSize() > 0 ? decimal.getSecondaryGroupingSize() : first};
}

/// Rewrites one of the library's date patterns in ours.
std::string TranslatePattern(std::string_view pattern) {
    std::string result;
    bool quoted = false;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // A run is one letter repeated, so "d MMMM y" is taken as "d", " ", "MMMM", " " and "y",
        // and becomes "d MMMM yyyy".
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(letter));
        pattern.remove_prefix(run.size());
        // An odd number of quotes opens or closes literal text; a doubled quote stands for itself
        // and changes nothing.
        if (letter == '\'' && run.size() % 2 == 1) quoted = !quoted;
        // Inside quotes the 0 matches no case, so the text is copied as it stands. Without this
        // the "a" in a quoted word would turn into "tt".
        switch (quoted ? 0 : letter) {
            case 'y': result += "yyyy"; break;
            case 'E':
            case 'c': result += "dddd"; break;
            case 'a':
            case 'B': result += "tt"; break;
            case 'L': result.append(run.size(), 'M'); break;
            case 'K': result.append(run.size(), 'h'); break;
            case 'G': break;
            default: result += run;
        }
    }
    // Symbol has already turned narrow no-break spaces into plain no-break ones, so this catches
    // both: "h:mm", a narrow space and "a" end up as "h:mm tt" with an ordinary space.
    return Strings::Replace(result, "\u00a0", " ");
}

template <std::size_t Count>
void CopyNames(std::array<std::string, Count>& names, const icu::UnicodeString* source) {
    // The length comes from the array that is filled, so `source` must have at least that many
    // names.
    std::transform(source, source + Count, names.begin(), Symbol);
}

DateSymbols LoadDates(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    const icu::DateFormatSymbols names(locale, status);
    Require(status);

    const auto pattern = [&](const char* fields) {
        // The letters say which fields are wanted, and ICU picks their order and punctuation for
        // the locale. "j" asks for the hour in the locale's own 12-hour or 24-hour form.
        return TranslatePattern(Symbol(generator->getBestPattern(fields, status)));
    };
    DateSymbols dates{pattern("yMd"), pattern("yMMMMEEEEd"), pattern("jm"), pattern("jms")};
    int count = 0;
    CopyNames(dates.dayHalves, names.getAmPmStrings(count));
    // ICU numbers weekdays from 1 and leaves entry 0 unused. Starting at UCAL_SUNDAY puts Sunday
    // at index 0.
    CopyNames(dates.days, names.getWeekdays(count) + UCAL_SUNDAY);
    CopyNames(dates.shortDays, names.getShortWeekdays(count) + UCAL_SUNDAY);
    CopyNames(dates.months, names.getMonths(count));
    CopyNames(dates.shortMonths, names.getShortMonths(count));
    return dates;
}

}  // namespace

Culture::Culture(std::string_view name) {
    if (name.empty()) return;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    if (U_FAILURE(status) || !IsKnown(locale)) throw ArgumentError("Unknown culture: " + std::string(name));

    // Digits and dates are always Western, so the symbols must be the ones that go with those.
    locale.setKeywordValue("numbers", "latn", status);
    locale.setKeywordValue("calendar", "gregorian", status);
    // getBaseName leaves out the two keywords set above, so the stored id has only language,
    // script, region and variant. The symbols are loaded from the locale that has them.
    data = std::make_shared<const Data>(
        Data{std::string(name), locale.getBaseName(), LoadNumbers(locale), LoadDates(locale)});
}

const Culture::Data& Culture::Details() const {
    static const Data invariant;
    return data ? *data : invariant;
}

std::string Culture::ToUpper(std::string_view text) const {
    // The rules belong to the language and can change the length: Turkish turns "i" into a dotted
    // capital, and German "ß" becomes "SS".
    return data ? ToUtf8(FromUtf8(text).toUpper(data->localeId.c_str())) : Strings::ToUpper(text);
}

std::string Culture::ToLower(std::string_view text) const {
    return data ? ToUtf8(FromUtf8(text).toLower(data->localeId.c_str())) : Strings::ToLower(text);
}

int Culture::Compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    // The result is negative, zero or positive in the language's order: Swedish sorts "ö" after
    // "z", German next to "o". A collator is created for each call, which adds up when sorting a
    // long list. The culture without a name goes through ICU here too, unlike in ToUpper and
    // ToLower.
    const std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(Details().localeId.c_str(), status));
    Require(status);
    return collator->compareUTF8(a, b, status);
}

}  // namespace Engine
