#pragma once

#include <cstring>

#include "engine/object/Object.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueTypes.h"

namespace Engine {

/// What a class's `static void Describe(Type<T>&)` fills in. That one list serves loading, cloning, JSON,
/// sheets, animated properties and animation events. A class that adds nothing needs no Describe.
template <class T>
class Type : public TypeBuilder {
public:
    using TypeBuilder::TypeBuilder;

    /// Takes over a base's fields. Name the bases first.
    template <class B>
    Type& Base() {
        AddBase(TypeOf<B>(),
                [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); });
        return *this;
    }

    /// Names an instance of a class template.
    Type& Named(std::string_view name) {
        SetName(name);
        return *this;
    }

    template <class Value, class Owner, class... Notes>
    Type& Field(std::string_view name, Value Owner::*member, Notes... notes) {
        static_assert(sizeof member == sizeof(std::ptrdiff_t) && !std::is_function_v<Value>);
        AddField(name, ValueTypeOf<Value>(), &AddressOf<Value, Owner>, &member);
        (AddFieldAttribute(new Notes(std::move(notes))), ...);
        return *this;
    }

    /// A field behind a getter and a setter (members, or lambdas taking the object), for one whose change
    /// must be noticed. While an object is loaded or cloned the setter runs before any of its hooks. A null
    /// setter makes it read-only.
    template <class Getter, class Setter, class... Notes>
    Type& Property(std::string_view name, Getter get, Setter set, Notes... notes) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        constexpr bool writable = !std::is_null_pointer_v<Setter>;
        AddProperty(name, ValueTypeOf<Value>(), writable,
                    [=](void* instance, [[maybe_unused]] bool write, FunctionRef<void(void*)> visit) {
                        Value value = std::invoke(get, *static_cast<T*>(instance));
                        visit(&value);
                        if constexpr (writable) {
                            if (write) std::invoke(set, *static_cast<T*>(instance), std::move(value));
                        }
                    });
        (AddFieldAttribute(new Notes(std::move(notes))), ...);
        return *this;
    }

    /// A member function that clips can call by name. It takes the event's text, or nothing.
    template <class Method>
    Type& AnimationEvent(std::string_view name, Method method) {
        AddMethod(name, [method](Object& target, [[maybe_unused]] const std::string& text) {
            if constexpr (std::is_invocable_v<Method, T&>) {
                std::invoke(method, dynamic_cast<T&>(target));
            } else {
                std::invoke(method, dynamic_cast<T&>(target), text);
            }
        });
        return *this;
    }

    /// Puts an attribute on the type.
    template <class Note>
    Type& With(Note note) {
        AddTypeAttribute(new Note(std::move(note)));
        return *this;
    }

    /// Lets content write just this field's value where the record is expected.
    Type& Shorthand(std::string_view fieldName) {
        SetShorthand(fieldName);
        return *this;
    }

    /// Gives the type a text form, such as "#ff8800". `parse(T&, std::string_view)` throws for bad text.
    template <class Parser>
    Type& FromText(Parser parse) {
        SetParser([=](void* instance, std::string_view text) {
            std::invoke(parse, *static_cast<T*>(instance), text);
        });
        return *this;
    }
    template <class Printer>
    Type& ToText(Printer print) {
        SetPrinter([=](const void* instance) {
            return std::string(std::invoke(print, *static_cast<const T*>(instance)));
        });
        return *this;
    }

private:
    template <class Value, class Owner>
    static void* AddressOf(void* instance, const void* bytes) {
        Value Owner::*member;
        std::memcpy(&member, bytes, sizeof member);
        return &(static_cast<T*>(instance)->*member);
    }
};

class Component;
struct Colour;
struct Curve;
struct Keyframe;
struct Rect;
struct Vector2;
struct Vector3;
struct Vector4;

// A type that cannot have a Describe of its own has one of these in its namespace.
void DescribeValue(Type<Colour>& type);
void DescribeValue(Type<Curve>& type);
void DescribeValue(Type<Keyframe>& type);
void DescribeValue(Type<Rect>& type);
void DescribeValue(Type<Vector2>& type);
void DescribeValue(Type<Vector3>& type);
void DescribeValue(Type<Vector4>& type);

namespace Detail {

template <class B>
B* DescribedBase(void (*describe)(Type<B>&));

template <class T>
void Describe(Type<T>& type) {
    if constexpr (requires { T::Describe(type); }) {
        T::Describe(type);
    } else if constexpr (requires { DescribeValue(type); }) {
        DescribeValue(type);
    } else if constexpr (requires { DescribedBase(&T::Describe); }) {
        type.template Base<std::remove_pointer_t<decltype(DescribedBase(&T::Describe))>>();
    }
}

/// An override that is not public fails these tests too, as it should.
template <class T>
constexpr TypeInfo::FrameHooks HooksOf() {
    using Inherited = void (Component::*)();
    if constexpr (std::is_base_of_v<Component, T>) {
        constexpr bool frame = requires {
            Inherited{&T::HandleFrame};
        };
        constexpr bool lateFrame = requires {
            Inherited{&T::HandleLateFrame};
        };
        constexpr bool fixedStep = requires {
            Inherited{&T::HandleFixedStep};
        };
        return {!frame, !lateFrame, !fixedStep};
    }
    return {};
}

template <class T>
const TypeInfo& BuildType() {
    Ref<Object> (*create)() = nullptr;
    bool (*isInstance)(const Object&) = nullptr;
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
        create = []() -> Ref<Object> { return New<T>(); };
    }
    if constexpr (std::is_polymorphic_v<T>) {
        isInstance = [](const Object& object) {
            return std::is_same_v<T, Object> || dynamic_cast<const T*>(std::addressof(object));
        };
    }
    Type<T> type(typeid(T), create, isInstance, HooksOf<T>());
    if constexpr (std::is_abstract_v<T>) type.MarkAbstract();
    Detail::Describe(type);
    return type.Result();
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = Detail::BuildType<T>();
    return info;
}

}  // namespace Engine
