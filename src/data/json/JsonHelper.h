#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "data/json/ContractResolver.h"
#include "engine/object/Object.h"

namespace Halvix {

/// Whether an object's type is named in a "$type" member.
enum class JsonTypeHandling {
    Off,   ///< Never written, and ignored when read.
    Auto,  ///< Written where it is not the declared type.
    On,    ///< Written for every object and array.
};

/// Text that is not JSON, or does not fit the type that was asked for.
struct JsonError : Engine::FormatError {
    using FormatError::FormatError;
};

/// A value of any described type, borrowed for the length of a call.
struct ValueSource {
    template <class T>
    ValueSource(const T& value) : type(Engine::ValueTypeOf<T>()), value(&value) {}

    const Engine::ValueType& type;
    const void* value;
};

/// The same, for a value that is to be filled in.
struct ValueTarget {
    template <class T>
    static ValueTarget Of(T& value) {
        return {Engine::ValueTypeOf<T>(), &value};
    }

    const Engine::ValueType& type;
    void* value;
};

/// All JSON that the game stores, sends or reads goes through here, on the main thread. It takes numbers,
/// texts, enumerations, optionals, lists, sets, maps, JsonValue, and classes with a Describe, by value or by
/// Ref.
///
/// Reading skips unknown members, matches names in any letter case, and takes a number for a text and the
/// reverse. Null, or a blank text, empties whatever is not a number: ask for an optional to tell the
/// difference. A type name is honoured only when it names a registered subtype of the declared type.
namespace JsonHelper {

std::string SerialiseObject(ValueSource jsonObject, CustomContractResolver& resolver,
                            bool includePrivateVariables, JsonTypeHandling typeHandling, bool indented);

template <std::derived_from<CustomContractResolver> Resolver = CustomContractResolver>
std::string SerialiseObject(ValueSource jsonObject, bool includePrivateVariables = false,
                            JsonTypeHandling typeHandling = JsonTypeHandling::Auto, bool indented = false) {
    Resolver resolver;
    return SerialiseObject(jsonObject, resolver, includePrivateVariables, typeHandling, indented);
}

void DeserialiseInto(ValueTarget target, std::string_view json, CustomContractResolver& resolver,
                     bool includePrivateVariables, JsonTypeHandling typeHandling);
void DeserialiseInto(ValueTarget target, std::string_view json, bool includePrivateVariables = false,
                     JsonTypeHandling typeHandling = JsonTypeHandling::Auto);

template <class T>
T DeserialiseObject(std::string_view json, CustomContractResolver& resolver, bool includePrivateVariables,
                    JsonTypeHandling typeHandling) {
    T value{};
    DeserialiseInto(ValueTarget::Of(value), json, resolver, includePrivateVariables, typeHandling);
    return value;
}

template <class T, std::derived_from<CustomContractResolver> Resolver = CustomContractResolver>
T DeserialiseObject(std::string_view json, bool includePrivateVariables = false,
                    JsonTypeHandling typeHandling = JsonTypeHandling::Auto) {
    Resolver resolver;
    return DeserialiseObject<T>(json, resolver, includePrivateVariables, typeHandling);
}

}  // namespace JsonHelper

/// The JSON conventions as an object, for code that wants to be given them.
class IJsonHelperObject {
public:
    virtual ~IJsonHelperObject() = default;

    virtual std::string SerialiseObject(ValueSource jsonObject, bool includePrivateVariables,
                                        JsonTypeHandling typeHandling, bool indented) const = 0;

    template <class T>
    T DeserialiseObject(std::string_view json, bool includePrivateVariables,
                        JsonTypeHandling typeHandling) const {
        T value{};
        DeserialiseInto(ValueTarget::Of(value), json, includePrivateVariables, typeHandling);
        return value;
    }

protected:
    virtual void DeserialiseInto(ValueTarget target, std::string_view json, bool includePrivateVariables,
                                 JsonTypeHandling typeHandling) const = 0;
};

namespace JsonHelper {

class JsonHelperObject : public IJsonHelperObject {
public:
    std::string SerialiseObject(ValueSource jsonObject, bool includePrivateVariables,
                                JsonTypeHandling typeHandling, bool indented) const override {
        return JsonHelper::SerialiseObject(jsonObject, includePrivateVariables, typeHandling, indented);
    }

protected:
    void DeserialiseInto(ValueTarget target, std::string_view json, bool includePrivateVariables,
                         JsonTypeHandling typeHandling) const override {
        JsonHelper::DeserialiseInto(target, json, includePrivateVariables, typeHandling);
    }
};

}  // namespace JsonHelper

}  // namespace Halvix
