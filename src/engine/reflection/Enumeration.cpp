/*
 * Finds the members of an enumeration in the compiler's spellings of probed values, then turns
 * values into names and text into values. The constructor keeps one name for each value and sorts
 * by value, an order that NameOf needs for flag sets. Values without a name are written and read
 * as decimal numbers.
 */
#include "engine/reflection/Enumeration.h"

#include <algorithm>
#include <charconv>

#include "engine/format/Strings.h"

namespace Engine {

namespace {

/// "... Value = Colour::Red]" names a member; "... Value = (Colour)7]" does not.
std::string_view MemberName(std::string_view spelling) {
    spelling.remove_suffix(1);
    // Takes what follows the last separator: "Red" from "Colour::Red", "7" from "(Colour)7". A
    // name cannot start with a digit, so the second is dropped.
    const std::string_view last = spelling.substr(spelling.find_last_of(": )-") + 1);
    return last.empty() || (last[0] >= '0' && last[0] <= '9') ? std::string_view() : last;
}

}  // namespace

EnumerationInfo::EnumerationInfo(std::span<const Probe> probes, bool flags) : flags(flags) {
    for (const auto& [value, spelling] : probes) {
        const std::string_view name = MemberName(spelling);
        // Probes can repeat a value after the cast to a narrow enumeration, and the first one
        // wins.
        if (!name.empty() && !Defines(value)) members.push_back({std::string(name), value});
    }
    std::ranges::sort(members, {}, &Member::value);
}

bool EnumerationInfo::Defines(std::int64_t value) const {
    return std::ranges::find(members, value, &Member::value) != members.end();
}

std::string EnumerationInfo::NameOf(std::int64_t value) const {
    const auto exact = std::ranges::find(members, value, &Member::value);
    if (exact != members.end()) return exact->name;

    std::string names;
    std::int64_t left = value;
    // Goes from the highest value down and puts each name in front. With A = 1 and C = 4, 5 gives
    // "A, C"; 13 leaves 8 over and gives "13".
    for (auto member = members.rbegin(); flags && member != members.rend(); ++member) {
        // A member of value 0 would match every number, so it is named only by the exact search
        // above.
        if (member->value <= 0 || (left & member->value) != member->value) continue;
        left &= ~member->value;
        names = names.empty() ? member->name : member->name + ", " + names;
    }
    return left == 0 && !names.empty() ? names : std::to_string(value);
}

std::optional<std::int64_t> EnumerationInfo::Parse(std::string_view text, bool ignoreCase) const {
    if (const auto comma = text.find(','); comma != std::string_view::npos) {
        if (!flags) return std::nullopt;
        std::int64_t combined = 0;
        for (const auto& piece : Strings::Split(text, ',')) {
            const auto value = Parse(piece, ignoreCase);
            // One bad piece fails the whole text.
            if (!value) return std::nullopt;
            combined |= *value;
        }
        return combined;
    }

    text = Strings::Trim(text);
    for (const Member& member : members) {
        if (ignoreCase ? Strings::EqualsIgnoringCase(member.name, text) : member.name == text)
            return member.value;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the text: "7x", an empty text and a number too large for 64 bits all
    // fail.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace Engine
