#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// An `enum class` whose values can be combined. Declare `constexpr bool IsFlagSet(E) { return true; }`
/// beside it (as a friend, for a nested one) to get the bit operators and names such as "Haptic, Sound".
template <class E>
concept FlagSet = std::is_enum_v<E> && requires(E value) {
    IsFlagSet(value);
};

/// The members of one enumeration, in the order of their values.
class EnumerationInfo {
public:
    struct Member {
        std::string name;
        std::int64_t value;
    };
    /// A value, and the compiler's spelling of a function instantiated with it.
    struct Probe {
        std::int64_t value;
        const char* spelling;
    };

    EnumerationInfo(std::span<const Probe> probes, bool flags);

    const std::vector<Member>& Members() const { return members; }
    bool Flags() const { return flags; }
    bool Defines(std::int64_t value) const;

    /// The member's name, a flag set's names joined by ", ", or else the decimal number.
    std::string NameOf(std::int64_t value) const;
    /// Reads what NameOf writes.
    std::optional<std::int64_t> Parse(std::string_view text, bool ignoreCase = false) const;

private:
    std::vector<Member> members;
    bool flags;
};

namespace Detail {

template <auto Value>
constexpr const char* Spelling() {
    return __PRETTY_FUNCTION__;
}

/// -1 to 63, then the single bits above.
constexpr std::int64_t ProbedValue(int index) {
    return index <= 64 ? index - 1 : std::int64_t(1) << (index - 59);
}

template <class E, int... Index>
EnumerationInfo ProbeEnumeration(std::integer_sequence<int, Index...>) {
    static constexpr EnumerationInfo::Probe probes[] = {
        {static_cast<std::int64_t>(static_cast<E>(ProbedValue(Index))),
         Spelling<static_cast<E>(ProbedValue(Index))>()}...};
    return EnumerationInfo(probes, FlagSet<E>);
}

}  // namespace Detail

/// The names of an `enum class`, found by the compiler: nothing needs declaring. Members count when their
/// value is -1 to 63 or, in a flag set, a single bit.
template <class E>
const EnumerationInfo& EnumerationOf() {
    constexpr int probeCount = FlagSet<E> ? 90 : 65;
    static const EnumerationInfo info =
        Detail::ProbeEnumeration<E>(std::make_integer_sequence<int, probeCount>());
    return info;
}

template <class E>
std::string EnumName(E value) {
    return EnumerationOf<E>().NameOf(static_cast<std::int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const auto value = EnumerationOf<E>().Parse(text, ignoreCase);
    if (!value || static_cast<std::int64_t>(static_cast<E>(*value)) != *value) return std::nullopt;
    return static_cast<E>(*value);
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumerationOf<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

/// Whether every bit of `flag` is set.
template <FlagSet E>
constexpr bool HasFlag(E set, E flag) {
    return (static_cast<std::int64_t>(set) & static_cast<std::int64_t>(flag)) ==
           static_cast<std::int64_t>(flag);
}

}  // namespace Engine

template <Engine::FlagSet E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<std::int64_t>(a) | static_cast<std::int64_t>(b));
}

template <Engine::FlagSet E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<std::int64_t>(a) & static_cast<std::int64_t>(b));
}

template <Engine::FlagSet E>
constexpr E operator~(E a) {
    return static_cast<E>(~static_cast<std::int64_t>(a));
}

template <Engine::FlagSet E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <Engine::FlagSet E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}
