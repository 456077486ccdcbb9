/*
 * Chooses and implements, at compile time, the object through which values of a C++ type are
 * handled by untyped pointer. ValueTypeOf picks a class by the traits of the type, and Only holds
 * its single instance. Containers do not handle nested values as a whole: they name their element
 * type and pass element pointers to a callback, so the caller walks down level by level. Records
 * hand over to their TypeInfo, whose fields lead back to value types.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/reflection/Enumeration.h"
#include "engine/reflection/TypeInfo.h"

// The ValueType of each kind of C++ type. Only ValueTypeOf names these classes.
namespace Engine {

template <class T>
const TypeInfo& TypeOf();

namespace Detail {

template <class T>
constexpr bool isRef = false;
template <class T>
constexpr bool isRef<Ref<T>> = true;

template <class T>
constexpr bool isOptional = false;
template <class T>
constexpr bool isOptional<std::optional<T>> = true;
template <class T>
constexpr bool isOptional<std::shared_ptr<T>> = true;
template <class T>
constexpr bool isOptional<std::unique_ptr<T>> = true;

// std::string and maps meet this too, so code that tests it has to deal with them separately.
template <class T>
concept Container = requires(T container) {
    typename T::value_type;
    container.begin();
    container.clear();
};

// The casts in Of are unchecked: a pointer passed in must point at exactly a T, not at a base or
// derived object.
template <class T>
class TypedValue : public ValueType {
public:
    explicit TypedValue(ValueKind kind) : ValueType(kind, typeid(T)) {}

    bool Assign([[maybe_unused]] void* to, [[maybe_unused]] const void* from) const override {
        // A container claims to be assignable whatever it holds.
        constexpr bool assignable =
            std::is_copy_assignable_v<T> && (!Container<T> || std::is_same_v<T, std::string>);
        // For std::vector<std::unique_ptr<X>> the trait says yes although the copy would not
        // compile, so containers are left out and the statement is discarded. A std::shared_ptr is
        // assigned as a pointer, after which both sides share one element.
        if constexpr (assignable) Of(to) = Of(from);
        return assignable;
    }

protected:
    static T& Of(void* value) { return *static_cast<T*>(value); }
    static const T& Of(const void* value) { return *static_cast<const T*>(value); }
};

/// Defined only for bool, the numbers and std::string.
template <class T>
const ValueType& ScalarValueType();

// These two do not depend on the enumeration's C++ type and so are compiled once rather than per
// enumeration.
std::int64_t ParseEnumerator(const EnumerationInfo& info, std::string_view text);
std::int64_t RoundedEnumerator(double number);

template <class T>
struct EnumerationValueType final : TypedValue<T> {
    EnumerationValueType() : TypedValue<T>(ValueKind::Enumeration) {}
    using TypedValue<T>::Of;

    void Parse(void* value, std::string_view text) const override {
        // ParseEnumerator throws before the assignment, so bad text leaves the old value.
        Of(value) = static_cast<T>(ParseEnumerator(Enumeration(), text));
    }
    std::string ToText(const void* value) const override { return EnumName(Of(value)); }
    double GetNumber(const void* value) const override { return static_cast<double>(Of(value)); }
    void SetNumber(void* value, double number) const override {
        Of(value) = static_cast<T>(RoundedEnumerator(number));
    }
    const EnumerationInfo& Enumeration() const override { return EnumerationOf<T>(); }
};

template <class T>
struct ReferenceValueType final : TypedValue<T> {
    ReferenceValueType() : TypedValue<T>(ValueKind::Reference) {}
    using TypedValue<T>::Of;
    using Target = std::remove_reference_t<decltype(*std::declval<T>())>;

    const TypeInfo& Described() const override { return TypeOf<Target>(); }
    Ref<Object> GetReference(const void* value) const override { return Of(value).template As<Object>(); }
    bool SetReference(void* value, const Ref<Object>& object) const override {
        T typed = object.As<Target>();
        // An empty result counts as the wrong type only if the given object is Readable. Otherwise
        // the empty reference is stored and the call succeeds.
        if (typed.Empty() && object.Readable()) return false;
        Of(value) = std::move(typed);
        return true;
    }
};

template <class T>
struct OptionalValueType final : TypedValue<T> {
    OptionalValueType() : TypedValue<T>(ValueKind::Optional) {}
    using TypedValue<T>::Of;
    using Element = std::remove_cvref_t<decltype(*std::declval<T>())>;

    // The element's type is looked up on the call, not in the constructor, so a record can hold an
    // optional or a list of its own type without endless recursion.
    const ValueType& ElementType() const override { return ValueTypeOf<Element>(); }
    void ForEach(const void* value, ValueType::Reader read) const override {
        if (Of(value)) read(nullptr, &*Of(value));
    }
    void Clear(void* value) const override { Of(value).reset(); }
    // Replaces the element that was there. A std::optional is emptied and refilled in place, so
    // its old element is gone even if `fill` throws. A pointer takes the new element only once it
    // is filled, and so keeps the old one in that case.
    void Add(void* value, ValueType::Writer fill) const override {
        if constexpr (std::is_same_v<T, std::optional<Element>>) {
            fill(nullptr, &Of(value).emplace());
        } else {
            auto element = std::make_unique<Element>();
            fill(nullptr, element.get());
            Of(value) = std::move(element);
        }
    }
    // Text makes an element: for an empty std::optional<int>, "5" first emplaces 0 and then parses
    // 5 into it.
    void Parse(void* value, std::string_view text) const override {
        Add(value, [&](void*, void* element) { ElementType().Parse(element, text); });
    }
};

template <class T>
struct ListValueType final : TypedValue<T> {
    ListValueType() : TypedValue<T>(ValueKind::List) {}
    using TypedValue<T>::Of;
    using Element = typename T::value_type;

    const ValueType& ElementType() const override { return ValueTypeOf<Element>(); }
    void ForEach(const void* list, ValueType::Reader read) const override {
        for (const Element& element : Of(list)) read(nullptr, &element);
    }
    void Clear(void* list) const override { Of(list).clear(); }
    void Add(void* list, ValueType::Writer fill) const override {
        Element element{};
        // The element is filled before it goes in, because a set places it by its value and does
        // not let it change afterwards.
        fill(nullptr, &element);
        // A key_type without a mapped_type marks a set, which has no push_back. A std::set that
        // already holds an equal element stays as it is.
        if constexpr (requires { typename T::key_type; }) {
            Of(list).insert(std::move(element));
        } else {
            Of(list).push_back(std::move(element));
        }
    }
};

template <class T>
struct MapValueType final : TypedValue<T> {
    MapValueType() : TypedValue<T>(ValueKind::Map) {}
    using TypedValue<T>::Of;

    const ValueType& KeyType() const override { return ValueTypeOf<typename T::key_type>(); }
    const ValueType& ElementType() const override { return ValueTypeOf<typename T::mapped_type>(); }
    void ForEach(const void* map, ValueType::Reader read) const override {
        for (const auto& [key, element] : Of(map)) read(&key, &element);
    }
    void Clear(void* map) const override { Of(map).clear(); }
    void Add(void* map, ValueType::Writer fill) const override {
        typename T::key_type key{};
        typename T::mapped_type element{};
        fill(&key, &element);
        // A repeated key overwrites: adding "a" with 1 and then "a" with 2 leaves one entry with
        // 2. The key has to be filled first, since it decides the place.
        Of(map).insert_or_assign(key, std::move(element));
    }
};

template <class T>
struct RecordValueType final : TypedValue<T> {
    RecordValueType() : TypedValue<T>(ValueKind::Record) {}

    const TypeInfo& Described() const override { return TypeOf<T>(); }
    // Ends in the type's own parser or, failing that, in the value type of its shorthand field,
    // which may itself be a record.
    void Parse(void* value, std::string_view text) const override { Described().Parse(value, text); }
    std::string ToText(const void* value) const override { return Described().ToText(value); }
};

template <class Kind>
const ValueType& Only() {
    // Built on first use, once even when several threads ask together. FieldInfo can therefore
    // keep a plain pointer to it.
    static const Kind kind;
    return kind;
}

}  // namespace Detail

template <class T>
const ValueType& ValueTypeOf() {
    using namespace Detail;
    // The order of these tests matters. std::string has to be caught before Container, which it
    // satisfies, and a map before the lists for the same reason. A std::map<std::string,
    // std::vector<int>> thus becomes a Map whose elements are a List of Integer.
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return ScalarValueType<T>();
    } else if constexpr (std::is_enum_v<T>) {
        return Only<EnumerationValueType<T>>();
    } else if constexpr (isRef<T>) {
        return Only<ReferenceValueType<T>>();
    } else if constexpr (isOptional<T>) {
        return Only<OptionalValueType<T>>();
    } else if constexpr (requires { typename T::mapped_type; }) {
        return Only<MapValueType<T>>();
    } else if constexpr (Container<T>) {
        return Only<ListValueType<T>>();
    } else {
        // Whatever matched nothing above is taken for a described class, so TypeOf has to work for
        // it.
        return Only<RecordValueType<T>>();
    }
}

}  // namespace Engine
