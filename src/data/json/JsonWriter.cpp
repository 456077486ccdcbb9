/*
 * Turns a described value into a JSON tree and prints that tree as text. Writer picks a path by
 * the value's kind and calls itself for elements and fields, while the resolver decides a record's
 * fields, names and enumeration forms. Members keep the contract's order, because Json is an
 * ordered type. A Writer serves one call, so its depth counter starts at zero each time.
 */
#include <fmt/format.h>
#include <charconv>
#include <cmath>

#include "data/json/JsonConventions.h"
#include "data/json/JsonHelper.h"
#include "data/json/JsonValue.h"
#include "engine/format/NumberFormat.h"
#include "engine/format/Strings.h"

namespace Halvix::JsonHelper {
namespace {

using Engine::TypeInfo;
using Engine::ValueKind;
using Engine::ValueType;

Json WriteReal(const ValueType& type, const void* value) {
    double number = type.GetNumber(value);
    // JSON has no number for infinity or NaN, so these are written as text.
    if (!std::isfinite(number)) return Engine::FormatNumber(number);
    if (type.Is<float>()) {
        // By way of its shortest text, so that 0.1f is not written as 0.10000000149011612.
        const std::string digits = fmt::to_string(static_cast<float>(number));
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    }
    return number;
}

Json WriteEnumeration(const ValueType& type, const void* value, EnumerationForm form) {
    const auto number = static_cast<std::int64_t>(type.GetNumber(value));
    const std::string name = type.ToText(value);
    // Where the text of a value is just its number, such as "7" for 7, a number is written even if
    // a name was asked for.
    if (form == EnumerationForm::Number || name == std::to_string(number)) return number;
    return form == EnumerationForm::LowerCaseName ? Engine::Strings::ToLower(name) : name;
}

/// Turns a described value into a JSON tree.
class Writer {
public:
    Writer(CustomContractResolver& resolver, JsonTypeHandling typeHandling)
        : resolver(resolver), typeHandling(typeHandling) {}

    Json Write(ValueSource source) { return Write(source.type, source.value); }

private:
    // The form matters to enumerations and to optionals that hold them. List elements and map
    // values are written with the default, so enumerations in them become numbers.
    Json Write(const ValueType& type, const void* value, EnumerationForm form = EnumerationForm::Number) {
        switch (type.Kind()) {
            case ValueKind::Boolean: return type.GetNumber(value) != 0;
            case ValueKind::Integer: return Json::parse(type.ToText(value));  // A double would lose digits.
            case ValueKind::Real: return WriteReal(type, value);
            case ValueKind::Text: return type.ToText(value);
            case ValueKind::Enumeration: return WriteEnumeration(type, value, form);
            case ValueKind::Reference: return WriteReference(type, value);
            case ValueKind::Optional: return WriteOptional(type, value, form);
            case ValueKind::List: return WriteList(type, value);
            case ValueKind::Map: return WriteMap(type, value);
            case ValueKind::Record: break;
        }
        if (type.Is<JsonValue>()) return WriteAny(*static_cast<const JsonValue*>(value));
        const TypeInfo& record = type.Described();
        // A record that describes no fields but has a text form is written as a string. The reader
        // takes it back if the type also parses text.
        if (record.Fields().empty() && record.PrintsText()) return record.ToText(value);
        return WriteRecord(record, value, typeHandling == JsonTypeHandling::On);
    }

    Json WriteAny(const JsonValue& any) {
        const auto write = [this]<class Kind>(const Kind& held) {
            // Null has no value to describe, so it is written directly. The other kinds go through
            // Write, and the elements of arrays and objects come back here.
            if constexpr (std::is_null_pointer_v<Kind>) {
                return Json();
            } else {
                return Write(held);
            }
        };
        return std::visit(write, any.value);
    }

    Json WriteReference(const ValueType& type, const void* value) {
        const Engine::Ref<Engine::Object> object = type.GetReference(value);
        if (!object) return nullptr;
        const TypeInfo& actual = object->GetType();
        // Under Auto, a reference declared as a base type is named when it holds a derived object.
        // Comparing addresses relies on one TypeInfo for each type, as the contract cache does.
        const bool named = typeHandling == JsonTypeHandling::On ||
                           (typeHandling == JsonTypeHandling::Auto && &actual != &type.Described());
        return WriteRecord(actual, Engine::InstanceOf(*object), named);
    }

    Json WriteOptional(const ValueType& type, const void* optional, EnumerationForm form) {
        // Starts as null, which is what an empty optional leaves behind.
        Json json;
        type.ForEach(optional,
                     [&](const void*, const void* value) { json = Write(type.ElementType(), value, form); });
        return json;
    }

    Json WriteList(const ValueType& type, const void* list) {
        Json elements = Json::array();
        type.ForEach(list, [&](const void*, const void* value) {
            elements.push_back(Write(type.ElementType(), value));
        });
        if (typeHandling != JsonTypeHandling::On) return elements;
        // [1, 2] becomes {"$type": "List", "$values": [1, 2]}, which the reader unwraps in
        // ElementsOf.
        return Json::object({{TypeKey, ListTypeName}, {ElementsKey, std::move(elements)}});
    }

    Json WriteMap(const ValueType& type, const void* map) {
        Json json = Json::object();
        if (typeHandling == JsonTypeHandling::On) json[TypeKey] = MapTypeName;
        type.ForEach(map, [&](const void* key, const void* value) {
            json[type.KeyType().ToText(key)] = Write(type.ElementType(), value);
        });
        return json;
    }

    Json WriteRecord(const TypeInfo& type, const void* instance, bool named) {
        // Only records are counted, since a loop of references must pass through one. The 64th
        // nested record is still written, and the 65th throws.
        if (++depth > MostDepth) throw JsonError("Self referencing loop detected for " + type.FullName());
        Json json = Json::object();
        if (named) json[TypeKey] = type.FullName();
        for (const JsonProperty& property : resolver.ContractOf(type)) {
            property.field->Read(instance, [&](const void* value) {
                json[property.name] = Write(property.field->GetValueType(), value, property.enumerationForm);
            });
        }
        --depth;
        return json;
    }

    CustomContractResolver& resolver;
    JsonTypeHandling typeHandling;
    int depth = 0;
};

}  // namespace

std::string SerialiseObject(ValueSource jsonObject, CustomContractResolver& resolver,
                            bool includePrivateVariables, JsonTypeHandling typeHandling, bool indented) {
    if (includePrivateVariables) resolver.IncludeNonPublicMembers();
    const Json json = Writer(resolver, typeHandling).Write(jsonObject);
    // An indent of -1 puts everything on one line. Characters beyond ASCII are not escaped, and
    // bytes that are not valid UTF-8 become the replacement character instead of making dump
    // throw.
    return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Halvix::JsonHelper
