/*
 * Parses JSON text into a tree, then fills a described value from it by recursion. Reader picks a
 * path by the kind of the target, and containers, references and records call back into Read for
 * their parts. The resolver's contract ties member names to fields. Bad text or a wrong shape ends
 * in JsonError, and the target may by then be partly filled.
 */
#include <fmt/format.h>
#include <cmath>

#include "data/json/JsonConventions.h"
#include "data/json/JsonHelper.h"
#include "data/json/JsonValue.h"
#include "engine/format/Strings.h"
#include "engine/object/Runtime.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Asset.h"

namespace Halvix::JsonHelper {
namespace {

using Engine::TypeInfo;
using Engine::ValueKind;
using Engine::ValueType;

Json Parse(std::string_view text) {
    if (Engine::Strings::IsBlank(text)) return nullptr;
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
            // JsonError is not a Json::exception, so it passes the handler below unchanged.
            if (depth > MostDepth) throw JsonError("The JSON text is nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

void Expect(bool fits, const char* wanted, const Json& json) {
    if (!fits)
        throw JsonError(fmt::format("Expected {} in the JSON text, but found {}", wanted, json.type_name()));
}

// Gives text that a value type can parse: a string without its quotes, 12 as "12" and true as
// "true". Null, arrays and objects are refused.
std::string ScalarText(const Json& json) {
    Expect(json.is_primitive() && !json.is_null(), "a number, a boolean or a text", json);
    return json.is_string() ? json.get<std::string>() : json.dump();
}

void ReadScalar(const Json& json, const ValueType& type, void* value) {
    // ScalarText refuses null, so texts are handled here. For the other scalar kinds null is an
    // error.
    if (type.Kind() == ValueKind::Text && json.is_null()) return type.Parse(value, "");
    if (type.Kind() == ValueKind::Boolean && json.is_number()) return type.SetNumber(value, json != 0);
    if (type.Kind() == ValueKind::Integer && json.is_number_float()) {
        const double number = json.get<double>();
        // An integer may arrive as 3.0, which dump would print as "3.0". Being whole, it is passed
        // on as "3", while 2.5 keeps its fraction and is left for Parse to judge.
        if (number == std::trunc(number)) return type.Parse(value, fmt::format("{:.0f}", number));
    }
    type.Parse(value, ScalarText(json));
}

void ReadEnumeration(const Json& json, const ValueType& type, void* value) {
    const std::optional<std::int64_t> number = type.Enumeration().Parse(ScalarText(json), true);
    if (!number) throw JsonError(json.dump() + " is not a " + Engine::ShortNameOf(type.NativeType()));
    type.SetNumber(value, static_cast<double>(*number));
}

// An exact match goes first, so that two properties whose names differ only in case each get their
// own member. Failing that, the first match in contract order wins. Null means that the member is
// unknown.
const JsonProperty* FindProperty(const std::vector<JsonProperty>& contract, const std::string& name) {
    auto found = std::ranges::find(contract, name, &JsonProperty::name);
    if (found == contract.end()) {
        found = std::ranges::find_if(contract, [&](const JsonProperty& each) {
            return Engine::Strings::EqualsIgnoringCase(each.name, name);
        });
    }
    return found == contract.end() ? nullptr : &*found;
}

Engine::Ref<Engine::Object> Create(const TypeInfo& type) {
    if (!type.Creatable()) throw JsonError("Cannot create an instance of " + type.FullName());
    Engine::Ref<Engine::Object> object = type.Create();
    // As the asset factory would, whether or not the class describes its bases.
    if (const auto asset = object.As<Engine::Asset>()) asset->Start(false);
    return object;
}

/// Fills a described value from a JSON tree.
class Reader {
public:
    // Auto and On read alike, as only Off is told apart.
    Reader(CustomContractResolver& resolver, JsonTypeHandling typeHandling)
        : resolver(resolver), honoursTypeNames(typeHandling != JsonTypeHandling::Off) {}

    void Read(const Json& json, const ValueType& type, void* value) {
        switch (type.Kind()) {
            case ValueKind::Boolean:
            case ValueKind::Integer:
            case ValueKind::Real:
            case ValueKind::Text: return ReadScalar(json, type, value);
            case ValueKind::Enumeration: return ReadEnumeration(json, type, value);
            case ValueKind::Reference: return ReadReference(json, type, value);
            case ValueKind::Optional:
            case ValueKind::List:
            case ValueKind::Map: return ReadContainer(json, type, value);
            case ValueKind::Record: break;
        }
        if (type.Is<JsonValue>()) {
            *static_cast<JsonValue*>(value) = ReadAny(json);
        } else if (json.is_string() && type.Described().ParsesText()) {
            type.Parse(value, ScalarText(json));
        } else if (!json.is_null()) {
            ActualType(json,
                       type.Described());  // A value cannot change its type, but a wrong name is still wrong.
            ReadFields(json, type.Described(), value);
        }
    }

private:
    template <class T>
    T ReadAs(const Json& json) {
        T value;
        Read(json, Engine::ValueTypeOf<T>(), &value);
        return value;
    }

    // Chooses the held kind from the JSON itself. Arrays are tested before objects, because a
    // wrapped array is an object too. Both go back through Read, and their elements arrive here
    // again.
    JsonValue ReadAny(const Json& json) {
        if (ElementsOf(json).is_array()) return {ReadAs<JsonArray>(json)};
        if (json.is_object()) return {ReadAs<JsonObject>(json)};
        if (json.is_string()) return {json.get<std::string>()};
        if (json.is_boolean()) return {json.get<bool>()};
        if (json.is_null()) return {};
        // A number above the largest int64, such as 9223372036854775808, is kept as a double,
        // which may round it but does not turn it negative.
        const bool tooWide =
            json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
        if (json.is_number_float() || tooWide) return {json.get<double>()};
        return {json.get<std::int64_t>()};
    }

    // Unwraps {"$type": "List", "$values": [1, 2]} to [1, 2] and returns other values as they are.
    // A plain array passes, since contains is false for whatever is not an object. The result
    // refers into the argument, so it lives no longer than that.
    const Json& ElementsOf(const Json& list) const {
        return honoursTypeNames && list.contains(TypeKey) && list.contains(ElementsKey) ? list[ElementsKey]
                                                                                        : list;
    }

    void ReadContainer(const Json& json, const ValueType& type, void* container) {
        // Clearing first makes reading replace the old contents instead of adding to them, and
        // null then leaves the container empty. It happens before the shape is checked, so a
        // mismatch empties the container too.
        type.Clear(container);
        if (json.is_null()) return;
        const auto add = [&](const std::string& name, const Json& element) {
            type.Add(container, [&](void* key, void* value) {
                if (key) type.KeyType().Parse(key, name);
                Read(element, type.ElementType(), value);
            });
        };

        if (type.Kind() == ValueKind::Optional) {
            add({}, json);
        } else if (type.Kind() == ValueKind::List) {
            Expect(ElementsOf(json).is_array(), "an array", json);
            for (const Json& element : ElementsOf(json)) add({}, element);
        } else {
            Expect(json.is_object(), "an object", json);
            for (const auto& [name, element] : json.get_ref<const Json::object_t&>()) {
                // Skips the marker that the writer puts into maps, but only with exactly that
                // value, so a map's own "$type" entry with another value is kept.
                if (!honoursTypeNames || name != TypeKey || element != MapTypeName) add(name, element);
            }
        }
    }

    const TypeInfo& ActualType(const Json& json, const TypeInfo& declared) const {
        Expect(json.is_object(), "an object", json);
        if (!honoursTypeNames || !json.contains(TypeKey)) return declared;
        const std::string name = ScalarText(json[TypeKey]);
        // The declared type is accepted by name before the registry is asked, so it need not be
        // registered. Any other name that does not fit throws, rather than being read as the
        // declared type.
        if (name == declared.FullName()) return declared;
        const TypeInfo* named = Engine::Service<Engine::TypeRegistry>().Find(name);
        if (!named || !named->DerivesFrom(declared)) {
            throw JsonError("The type " + name + " is not a known kind of " + declared.FullName());
        }
        return *named;
    }

    void ReadReference(const Json& json, const ValueType& type, void* reference) {
        Engine::Ref<Engine::Object> object;
        if (!json.is_null()) {
            object = Create(ActualType(json, type.Described()));
            ReadFields(json, object->GetType(), Engine::InstanceOf(*object));
        }
        // Set last, so a failure while reading the fields leaves the old reference in place.
        type.SetReference(reference, object);
    }

    void ReadFields(const Json& json, const TypeInfo& type, void* instance) {
        const std::vector<JsonProperty>& contract = resolver.ContractOf(type);
        // Walks the JSON and not the contract, so a field without a member keeps the value it has.
        // Callers go through ActualType first, which makes sure that this is an object.
        for (const auto& member : json.get_ref<const Json::object_t&>()) {
            const JsonProperty* property = FindProperty(contract, member.first);
            if (!property || !property->field->Writable()) continue;
            const Engine::FieldInfo& field = *property->field;
            field.Write(instance, [&](void* value) { Read(member.second, field.GetValueType(), value); });
        }
    }

    CustomContractResolver& resolver;
    bool honoursTypeNames;
};

}  // namespace

void DeserialiseInto(ValueTarget target, std::string_view json, CustomContractResolver& resolver,
                     bool includePrivateVariables, JsonTypeHandling typeHandling) {
    // Passing false does not undo an earlier inclusion in the same resolver.
    if (includePrivateVariables) resolver.IncludeNonPublicMembers();
    try {
        Reader(resolver, typeHandling).Read(Parse(json), target.type, target.value);
    } catch (const Engine::FormatError& error) {
        // Parse errors of the engine's value types leave here as JsonError, so callers can catch
        // one type for bad text.
        throw JsonError(error.what());
    }
}

void DeserialiseInto(ValueTarget target, std::string_view json, bool includePrivateVariables,
                     JsonTypeHandling typeHandling) {
    // A new resolver starts without cached contracts. Use the overload above to keep them across
    // calls.
    CustomContractResolver resolver;
    DeserialiseInto(target, json, resolver, includePrivateVariables, typeHandling);
}

}  // namespace Halvix::JsonHelper
