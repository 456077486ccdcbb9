#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Halvix {

/// How amounts and durations are written on screen. The UI manager offers these as its own.
struct UiFormatting {
    /// Entry i stands for 1000 to the power i + 1.
    static constexpr std::array<std::string_view, 30> StringSuffixes = {
        "K",  "M",  "B",  "T",  "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II", "JJ", "KK",
        "LL", "MM", "NN", "OO", "PP", "QQ", "RR", "SS", "TT", "UU", "VV", "WW", "XX", "YY", "ZZ"};

    /// Up to four digits in `shortFormat`; above that three digits and a suffix, such as 12.3K. Digits are
    /// cut, not rounded, so the text never shows more than the player has.
    static std::string ShortValue(double value, std::string_view shortFormat = "0");
    static void AppendShortValue(std::string& text, double value, std::string_view shortFormat = "0");

    static std::string FormatTime(double seconds, std::string_view format);
    /// Replaces `text` by "1h 2m", "2m 5s" or "59s". Above `minutesThreshold` minutes, seconds are left out.
    static void FormatTimeDynamic(std::string& text, float time, int minutesThreshold);
};

}  // namespace Halvix
