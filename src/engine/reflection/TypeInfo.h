#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/ValueType.h"

namespace Engine {

/// A note on a described type or field, for whoever reads the description.
struct Attribute {
    virtual ~Attribute() = default;
};

/// The field is described for JSON or for clips only: content does not set it and clones start it fresh.
struct RunTimeOnly : Attribute {};

/// Content can set the field, but clones do not copy it: it is another way to write other fields.
struct NotCopied : Attribute {};

/// The field is not public, so JSON and debug texts leave it out unless they are asked for it.
struct NonPublic : Attribute {};

/// The attributes of a type or field.
class Attributes {
public:
    /// The first attribute that is an A, or null.
    template <class A>
    const A* Find() const {
        for (const auto& attribute : attributes) {
            if (const auto* found = dynamic_cast<const A*>(attribute.get())) return found;
        }
        return nullptr;
    }
    template <class A>
    bool Has() const {
        return Find<A>() != nullptr;
    }
    const std::vector<std::shared_ptr<const Attribute>>& AllAttributes() const { return attributes; }

protected:
    friend class TypeBuilder;

    std::vector<std::shared_ptr<const Attribute>> attributes;
};

/// One described field, or a property with a getter and a setter. `instance` points at an object of exactly
/// the type that lists this field (see InstanceOf).
class FieldInfo : public Attributes {
public:
    const std::string& Name() const { return name; }
    const ValueType& GetValueType() const { return *valueType; }
    const TypeInfo& DeclaringType() const { return *declaringType; }
    bool IsProperty() const { return !address; }
    bool Writable() const { return writable; }
    /// Whether content can set it.
    bool Authored() const { return authored; }
    /// Whether clones copy it.
    bool Copied() const { return authored && copied; }

    void Read(const void* instance, FunctionRef<void(const void* value)> read) const;
    /// `change` gets the current value to alter; a property's setter is then called with the result.
    void Write(void* instance, FunctionRef<void(void* value)> change) const;

private:
    friend class TypeBuilder;

    void* Upcast(void* instance) const;

    std::string name;
    const ValueType* valueType = nullptr;
    const TypeInfo* declaringType = nullptr;
    std::vector<void* (*)(void*)> upcasts;
    void* (*address)(void* instance, const void* member) = nullptr;
    std::ptrdiff_t member = 0;  ///< The bytes of the pointer to the member.
    std::function<void(void* instance, bool write, FunctionRef<void(void*)> visit)> property;
    bool writable = true;
    bool authored = true;
    bool copied = true;
};

/// An operation that can be called by name: a clip's event. One that takes no text ignores it.
struct MethodInfo {
    std::string name;
    std::function<void(Object& target, const std::string& text)> call;
};

/// What is known of a class at run time. Its fields, methods and attributes include its bases'.
class TypeInfo : public Attributes {
public:
    /// Without namespace or enclosing class.
    const std::string& Name() const { return name; }
    /// With them, joined by dots.
    const std::string& FullName() const { return fullName; }
    const std::type_info& NativeType() const { return *nativeType; }

    /// The first declared base, or null.
    const TypeInfo* BaseType() const { return bases.empty() ? nullptr : bases.front(); }
    /// Whether this is `other`, or declares it as a base, directly or not.
    bool DerivesFrom(const TypeInfo& other) const;
    /// Whether the object is one of these, whatever bases its class declares.
    bool IsInstance(const Object& object) const { return isInstance && isInstance(object); }

    const std::vector<FieldInfo>& Fields() const { return fields; }
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    /// The field that takes what content writes in place of a map of fields, or null.
    const FieldInfo* ShorthandField() const { return FindField(shorthand); }
    bool ParsesText() const { return fromText != nullptr; }
    bool PrintsText() const { return toText != nullptr; }
    void Parse(void* instance, std::string_view text) const;
    std::string ToText(const void* instance) const;

    bool IsAbstract() const { return abstract; }
    /// True for an Object that is not abstract and has a public default constructor.
    bool Creatable() const { return create != nullptr; }
    /// A new object, on which no hook has run.
    Ref<Object> Create() const;

    /// Which of a component's per-frame hooks the class overrides.
    struct FrameHooks {
        bool frame = false;
        bool lateFrame = false;
        bool fixedStep = false;
    };
    const FrameHooks& Hooks() const { return hooks; }

private:
    friend class TypeBuilder;

    std::string name;
    std::string fullName;
    std::string shorthand;
    const std::type_info* nativeType = nullptr;
    std::vector<const TypeInfo*> bases;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::function<void(void*, std::string_view)> fromText;
    std::function<std::string(const void*)> toText;
    Ref<Object> (*create)() = nullptr;
    bool (*isInstance)(const Object&) = nullptr;
    FrameHooks hooks;
    bool abstract = false;
};

/// The pointer that the fields of `object.GetType()` expect.
void* InstanceOf(Object& object);
const void* InstanceOf(const Object& object);

std::string ShortNameOf(const std::type_info& type);
std::string FullNameOf(const std::type_info& type);

/// The untyped half of Type<T>, which keeps the code that each class instantiates small.
class TypeBuilder {
public:
    TypeBuilder(const std::type_info& nativeType, Ref<Object> (*create)(), bool (*isInstance)(const Object&),
                TypeInfo::FrameHooks hooks);

    void MarkAbstract() { info.abstract = true; }

    /// The finished description, which lives as long as the process.
    const TypeInfo& Result() const { return info; }

protected:
    using Upcast = void* (*)(void*);

    void SetName(std::string_view name);
    void SetShorthand(std::string_view fieldName) { info.shorthand = fieldName; }
    void SetParser(std::function<void(void*, std::string_view)> parse) { info.fromText = std::move(parse); }
    void SetPrinter(std::function<std::string(const void*)> print) { info.toText = std::move(print); }
    void AddBase(const TypeInfo& base, Upcast upcast);
    void AddField(std::string_view name, const ValueType& type, void* (*address)(void*, const void*),
                  const void* member);
    void AddProperty(std::string_view name, const ValueType& type, bool writable,
                     std::function<void(void*, bool, FunctionRef<void(void*)>)> access);
    void AddMethod(std::string_view name, std::function<void(Object&, const std::string&)> call);
    /// Both take ownership. The second marks the field added last.
    void AddTypeAttribute(const Attribute* attribute);
    void AddFieldAttribute(const Attribute* attribute);

private:
    FieldInfo& NewField(std::string_view name, const ValueType& type);

    TypeInfo& info;
};

}  // namespace Engine
