#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/object/FunctionRef.h"
#include "engine/object/Ref.h"

namespace Engine {

class EnumerationInfo;
class TypeInfo;

enum class ValueKind {
    Boolean,
    Integer,
    Real,
    Text,
    Enumeration,
    Reference,  ///< Ref<T>
    Optional,   ///< std::optional, std::shared_ptr, std::unique_ptr
    List,       ///< Vectors and sets.
    Map,
    Record,  ///< Any other class, known by its described fields.
};

/// Reads and writes values of one C++ type through untyped pointers, for the loader, cloning, JSON, sheets
/// and clips. An operation that does not fit the kind throws InvalidCastError.
class ValueType {
public:
    using Reader = FunctionRef<void(const void* key, const void* value)>;
    using Writer = FunctionRef<void(void* key, void* value)>;

    ValueKind Kind() const { return kind; }
    const std::type_info& NativeType() const { return nativeType; }
    template <class T>
    bool Is() const {
        return nativeType == typeid(T);
    }

    /// Booleans, numbers, texts, enumerations and records with a text form; invariant. Bad text is a
    /// FormatError.
    virtual void Parse(void* value, std::string_view text) const;
    virtual std::string ToText(const void* value) const;

    /// Booleans, numbers and enumerations. Setting rounds and saturates.
    virtual double GetNumber(const void* value) const;
    virtual void SetNumber(void* value, double number) const;

    virtual const EnumerationInfo& Enumeration() const;

    /// A record's type, or the type that a reference is declared to name.
    virtual const TypeInfo& Described() const;
    virtual Ref<Object> GetReference(const void* value) const;
    /// False, with nothing changed, when the object is of the wrong type.
    virtual bool SetReference(void* value, const Ref<Object>& object) const;

    /// Optionals, lists and maps are all containers: an optional has one element or none, and only a map's
    /// elements have a key (the others pass null).
    virtual const ValueType& ElementType() const;
    virtual const ValueType& KeyType() const;
    virtual void ForEach(const void* container, Reader read) const;
    virtual void Clear(void* container) const;
    /// Has `fill` write a default element, then adds it.
    virtual void Add(void* container, Writer fill) const;

    /// Plain assignment. False, with nothing changed, for a type that has none.
    virtual bool Assign(void* to, const void* from) const = 0;

protected:
    ValueType(ValueKind kind, const std::type_info& nativeType) : kind(kind), nativeType(nativeType) {}
    ~ValueType() = default;

private:
    [[noreturn]] void ThrowWrongKind() const;

    ValueKind kind;
    const std::type_info& nativeType;
};

template <class T>
const ValueType& ValueTypeOf();

}  // namespace Engine
