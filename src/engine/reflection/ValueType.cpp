/*
 * Implements the value types of booleans, numbers and texts, and the defaults that refuse an
 * operation. A kind overrides only the operations that fit it, and the rest end in ThrowWrongKind.
 * The scalar classes stay local to this code and are reached through ScalarValueType, which is
 * instantiated for a fixed set of types. Two helpers for enumerations work on plain 64-bit
 * integers, so the enumeration template can share them.
 */
#include "engine/reflection/ValueType.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/format/Strings.h"
#include "engine/maths/Maths.h"
#include "engine/object/Object.h"

namespace Engine {

// Being [[noreturn]], it lets the defaults below that promise a result end without a return
// statement.
void ValueType::ThrowWrongKind() const {
    throw InvalidCastError(fmt::format("A value of kind {} cannot be used that way", EnumName(kind)));
}

// clang-format off
void ValueType::Parse(void*, std::string_view) const { ThrowWrongKind(); }
std::string ValueType::ToText(const void*) const { ThrowWrongKind(); }
double ValueType::GetNumber(const void*) const { ThrowWrongKind(); }
void ValueType::SetNumber(void*, double) const { ThrowWrongKind(); }
const EnumerationInfo& ValueType::Enumeration() const { ThrowWrongKind(); }
const TypeInfo& ValueType::Described() const { ThrowWrongKind(); }
Ref<Object> ValueType::GetReference(const void*) const { ThrowWrongKind(); }
bool ValueType::SetReference(void*, const Ref<Object>&) const { ThrowWrongKind(); }
const ValueType& ValueType::ElementType() const { ThrowWrongKind(); }
const ValueType& ValueType::KeyType() const { ThrowWrongKind(); }
void ValueType::ForEach(const void*, Reader) const { ThrowWrongKind(); }
void ValueType::Clear(void*) const { ThrowWrongKind(); }
void ValueType::Add(void*, Writer) const { ThrowWrongKind(); }
// clang-format on

namespace Detail {

namespace {

struct BooleanValueType final : TypedValue<bool> {
    BooleanValueType() : TypedValue(ValueKind::Boolean) {}

    void Parse(void* value, std::string_view text) const override {
        // Any case is accepted, so the "True" that ToText writes can be read back, but "1" or
        // "yes" is an error. The value is set only after the check and so keeps its old content
        // when the text is bad.
        const bool isTrue = Strings::EqualsIgnoringCase(text, "true");
        if (!isTrue && !Strings::EqualsIgnoringCase(text, "false")) {
            throw FormatError(fmt::format("\"{}\" is neither true nor false", text));
        }
        Of(value) = isTrue;
    }
    std::string ToText(const void* value) const override { return Of(value) ? "True" : "False"; }
    double GetNumber(const void* value) const override { return Of(value); }
    // 0.5 and above is true, 0.4 is false, and NaN is false because it fails the comparison.
    void SetNumber(void* value, double number) const override { Of(value) = number >= 0.5; }
};

template <class T>
struct NumberValueType final : TypedValue<T> {
    static constexpr bool integer = std::is_integral_v<T>;

    NumberValueType() : TypedValue<T>(integer ? ValueKind::Integer : ValueKind::Real) {}
    using TypedValue<T>::Of;

    void Parse(void* value, std::string_view text) const override {
        const char* end = text.data() + text.size();
        T number{};
        // from_chars does not accept a leading plus, so one is skipped: "+5" is read from its
        // second character.
        const auto [stop, error] = std::from_chars(text.data() + text.starts_with('+'), end, number);
        // Empty text and overflow, such as "300" for a std::uint8_t, set the error. Trailing text
        // such as "12px" sets none but stops before the end, so both must be checked.
        if (error != std::errc() || stop != end) {
            throw FormatError(
                fmt::format("\"{}\" is not {} in range", text, integer ? "a whole number" : "a number"));
        }
        Of(value) = number;
    }
    std::string ToText(const void* value) const override { return fmt::format("{}", Of(value)); }
    // A 64-bit integer beyond 2^53 can lose its lowest digits here.
    double GetNumber(const void* value) const override { return static_cast<double>(Of(value)); }
    void SetNumber(void* value, double number) const override {
        if constexpr (integer) {
            // Rounds before converting, so 2.7 becomes 3 rather than 2. In the default rounding
            // mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
            Of(value) = Maths::Saturate<T>(std::nearbyint(number));
        } else {
            Of(value) = static_cast<T>(number);
        }
    }
};

struct TextValueType final : TypedValue<std::string> {
    TextValueType() : TypedValue(ValueKind::Text) {}

    // Takes the text as it is, so an empty one is valid.
    void Parse(void* value, std::string_view text) const override { Of(value) = text; }
    std::string ToText(const void* value) const override { return Of(value); }
};

}  // namespace

template <class T>
const ValueType& ScalarValueType() {
    if constexpr (std::is_same_v<T, bool>) {
        return Only<BooleanValueType>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Only<TextValueType>();
    } else {
        return Only<NumberValueType<T>>();
    }
}

// ValueTypeOf sends every arithmetic type to ScalarValueType, whose body is visible only here. A
// field of a number type that is not in this list compiles but does not link, so a new one needs
// its own line.
template const ValueType& ScalarValueType<bool>();
template const ValueType& ScalarValueType<std::string>();
template const ValueType& ScalarValueType<std::uint8_t>();
template const ValueType& ScalarValueType<std::uint16_t>();
template const ValueType& ScalarValueType<int>();
template const ValueType& ScalarValueType<unsigned>();
template const ValueType& ScalarValueType<long>();
template const ValueType& ScalarValueType<unsigned long>();
template const ValueType& ScalarValueType<long long>();
template const ValueType& ScalarValueType<float>();
template const ValueType& ScalarValueType<double>();

std::int64_t ParseEnumerator(const EnumerationInfo& info, std::string_view text) {
    // The names are gathered only on failure, joined as "A, B, C", so that the message shows what
    // would have been accepted.
    if (const auto value = info.Parse(text, true)) return *value;
    std::string names;
    for (const auto& member : info.Members()) names += (names.empty() ? "" : ", ") + member.name;
    throw FormatError(fmt::format("\"{}\" is not one of {}", text, names));
}

// Rounds as integers do, so 1.6 selects the enumerator of value 2.
std::int64_t RoundedEnumerator(double number) {
    return Maths::Saturate<std::int64_t>(std::nearbyint(number));
}

}  // namespace Detail

}  // namespace Engine
