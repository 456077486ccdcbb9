#pragma once

#include <string>

#include "core/reflection/TypeImplementationHandler.h"
#include "engine/object/Object.h"

/// Makes and calls objects by name, finds implementations, and prints described values.
namespace Halvix::TypeHelper {

/// Makes a registered type with its default constructor. An unknown name is an ArgumentError.
Engine::Ref<Engine::Object> InvokeConstructor(const std::string& classNameWithNamespace);

template <class TData>
Engine::Ref<TData> InvokeConstructor(const std::string& classNameWithNamespace) {
    return InvokeConstructor(classNameWithNamespace).Cast<TData>();
}

/// Calls a described operation. An unknown name is an ArgumentError.
void InvokeMethod(Engine::Object& target, const std::string& methodName, const std::string& argument = {});

/// Each handler is built on first request, and kept.
const TypeImplementationHandler& AcquireConcreteClassHandler(const Engine::TypeInfo& typeToImplement);
const TypeImplementationHandler& AcquireCustomAttributeClassHandler(AttributeType customAttributeType);

template <class TImplement>
const TypeImplementationHandler& AcquireConcreteClassHandler() {
    return AcquireConcreteClassHandler(Engine::TypeOf<TImplement>());
}

template <class TAttribute>
const TypeImplementationHandler& AcquireCustomAttributeClassHandler() {
    return AcquireCustomAttributeClassHandler(Carries<TAttribute>);
}

/// "[TypeName: a=1, b='x']" for an object or record, "[1, 2]" for a list and "['a': 1]" for a map.
std::string GetStringForSerialisableData(const Engine::TypeInfo& type, const void* instance,
                                         BindingFlags extraBindingFlags);
std::string GetStringForSerialisableData(const Engine::ValueType& type, const void* value,
                                         BindingFlags extraBindingFlags);

template <class T>
std::string GetStringForSerialisableData(const T& value,
                                         BindingFlags extraBindingFlags = BindingFlags::None) {
    if constexpr (std::is_base_of_v<Engine::Object, T>) {
        return GetStringForSerialisableData(value.GetType(), Engine::InstanceOf(value), extraBindingFlags);
    } else {
        return GetStringForSerialisableData(Engine::ValueTypeOf<T>(), &value, extraBindingFlags);
    }
}

/// Off unless it is switched on for a debugging run.
bool SerialisableDebugString();
void SetSerialisableDebugString(bool value);

/// "[TypeName]", or the text with members while SerialisableDebugString is on.
template <class T>
std::string GetDebugString(const T& value) {
    if (SerialisableDebugString()) return GetStringForSerialisableData(value);
    return "[" + Engine::ShortNameOf(typeid(value)) + "]";
}

}  // namespace Halvix::TypeHelper
