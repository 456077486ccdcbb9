#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// How a culture writes numbers. The defaults are the invariant culture's.
struct NumberSymbols {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string currency = "¤";
    int firstGroupSize = 3;  ///< The group next to the decimal separator.
    int otherGroupSize = 3;
};

/// How a culture writes dates, in the pattern language of DateTime::ToString.
struct DateSymbols {
    std::string shortDate = "MM/dd/yyyy";
    std::string longDate = "dddd, dd MMMM yyyy";
    std::string shortTime = "HH:mm";
    std::string longTime = "HH:mm:ss";
    std::array<std::string, 2> dayHalves = {"AM", "PM"};
    std::array<std::string, 7> days = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> shortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 12> months = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    std::array<std::string, 12> shortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
};

/// The conventions of a language and region. It is immutable, cheap to copy and safe on any thread. The
/// default is the invariant culture, which every stored or transmitted text uses.
class Culture {
public:
    Culture() = default;
    /// A name such as "fr" or "fr-FR"; the empty name is invariant. Throws ArgumentError for an unknown one.
    explicit Culture(std::string_view name);

    static Culture Invariant() { return {}; }

    const std::string& Name() const { return Details().name; }
    const NumberSymbols& Numbers() const { return Details().numbers; }
    const DateSymbols& Dates() const { return Details().dates; }

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    /// Dictionary order: -1, 0 or 1.
    int Compare(std::string_view a, std::string_view b) const;

    bool operator==(const Culture& other) const { return Name() == other.Name(); }

private:
    struct Data {
        std::string name;
        std::string localeId;
        NumberSymbols numbers;
        DateSymbols dates;
    };

    const Data& Details() const;

    std::shared_ptr<const Data> data;
};

}  // namespace Engine
