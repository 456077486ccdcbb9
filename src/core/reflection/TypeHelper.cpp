/*
 * Creates objects and calls operations by name, keeps implementation handlers, and turns described
 * values into text. Handlers and the debug switch live in one State service, and a handler is
 * built when it is first asked for. Text for a type is made by listing its serialisable properties
 * and fields through TypeExtensions and passing each one to MemberText, which reads it and leaves
 * the formatting to ValueText. ValueText recurses into containers but not into the members of
 * objects, which bounds the output.
 */
#include "core/reflection/TypeHelper.h"

#include <map>

#include "engine/format/Strings.h"
#include "engine/object/OrderedMap.h"
#include "engine/object/Runtime.h"
#include "engine/reflection/TypeRegistry.h"

namespace Halvix::TypeHelper {
namespace {

using Engine::ValueKind;
using Engine::ValueType;

// The maps hand out references to their handlers, and std::map keeps those valid while further
// handlers are added. Erasing or replacing an entry would leave callers with a dangling reference.
struct State {
    std::map<const Engine::TypeInfo*, TypeImplementationHandler> concreteTypeImplementationHandlersByType;
    std::map<AttributeType, TypeImplementationHandler> customAttributeTypeImplementationHandlersByType;
    bool serialisableDebugString = false;
};

/// Objects and records inside a value show only their own text, so a cycle cannot make it endless.
std::string ValueText(const ValueType& type, const void* value) {
    switch (type.Kind()) {
        case ValueKind::Boolean: return type.GetNumber(value) != 0 ? "True" : "False";
        case ValueKind::Text: return "'" + type.ToText(value) + "'";
        case ValueKind::Reference: {
            const auto object = type.GetReference(value);
            // A reference that is not readable prints as nothing, and its object is not touched.
            return object.Readable() ? "[" + object->TypeName() + "]" : "";
        }
        case ValueKind::Record:
            return type.Described().PrintsText() ? type.ToText(value) : "[" + type.Described().Name() + "]";
        case ValueKind::Optional:
        case ValueKind::List:
        case ValueKind::Map: {
            std::vector<std::string> items;
            type.ForEach(value, [&](const void* key, const void* element) {
                // Elements that come without a key print alone, those with one as "key: element".
                // A map from 'a' to 1 becomes "['a': 1]", and a list of 1 and 2 becomes "[1, 2]".
                items.push_back((key ? ValueText(type.KeyType(), key) + ": " : "") +
                                ValueText(type.ElementType(), element));
            });
            const std::string text = Engine::Strings::Join(", ", items);
            // An optional shows its content without brackets, so an empty one gives an empty
            // string.
            return type.Kind() == ValueKind::Optional ? text : "[" + text + "]";
        }
        default: return type.ToText(value);
    }
}

std::string MemberText(const Engine::FieldInfo& member, const void* instance) {
    try {
        std::string text;
        member.Read(instance, [&](const void* value) { text = ValueText(member.GetValueType(), value); });
        return text;
    } catch (const std::exception&) {
        return "???";
    }
}

}  // namespace

Engine::Ref<Engine::Object> InvokeConstructor(const std::string& classNameWithNamespace) {
    const Engine::TypeInfo* type = Engine::Service<Engine::TypeRegistry>().Find(classNameWithNamespace);
    // The registry lookup yields null for an unknown name, which must be caught before Create is
    // called on it.
    if (!type) throw Engine::ArgumentError("There is no type named " + classNameWithNamespace);
    return type->Create();
}

void InvokeMethod(Engine::Object& target, const std::string& methodName, const std::string& argument) {
    const Engine::MethodInfo* method = target.GetType().FindMethod(methodName);
    if (!method) throw Engine::ArgumentError(target.TypeName() + " has no operation named " + methodName);
    method->call(target, argument);
}

const TypeImplementationHandler& AcquireConcreteClassHandler(const Engine::TypeInfo& typeToImplement) {
    auto& handlers = Engine::Service<State>().concreteTypeImplementationHandlersByType;
    // Building a handler scans the whole registry, so it happens once per type. The result is a
    // snapshot: a type registered after the first request does not appear in it.
    if (!handlers.contains(&typeToImplement))
        handlers.emplace(&typeToImplement,
                         TypeImplementationHandler::CreateForConcreteImplementations(typeToImplement, false));
    return handlers.at(&typeToImplement);
}

const TypeImplementationHandler& AcquireCustomAttributeClassHandler(AttributeType customAttributeType) {
    auto& handlers = Engine::Service<State>().customAttributeTypeImplementationHandlersByType;
    // The key is the address of the matching function. Carries<TAttribute> is one function per
    // attribute class, so repeated requests for an attribute reach the same handler.
    if (!handlers.contains(customAttributeType))
        handlers.emplace(customAttributeType,
                         TypeImplementationHandler::CreateForCustomAttribute(customAttributeType));
    return handlers.at(customAttributeType);
}

std::string GetStringForSerialisableData(const Engine::TypeInfo& type, const void* instance,
                                         BindingFlags extraBindingFlags) {
    // Keyed by member name. Properties are looked up first, so a field with the same name as a
    // property replaces its text.
    Engine::OrderedMap<std::string, std::string> members;
    for (const auto lookUp :
         {TypeExtensions::GetSerialisableProperties, TypeExtensions::GetSerialisableFields}) {
        for (const auto* member : lookUp(type, extraBindingFlags))
            members.insert_or_assign(member->Name(), MemberText(*member, instance));
    }
    const auto text = Engine::Strings::Join(
        ", ", members, [](const auto& member) { return member.first + "=" + member.second; });
    // The colon appears only when there are members: "[Name: a=1]" against "[Name]".
    return "[" + type.Name() + (members.empty() ? "" : ": ") + text + "]";
}

std::string GetStringForSerialisableData(const ValueType& type, const void* value,
                                         BindingFlags extraBindingFlags) {
    // A record at the top level lists its members even if it prints its own text. Nested in
    // another value, it goes through ValueText and does not.
    if (type.Kind() == ValueKind::Record)
        return GetStringForSerialisableData(type.Described(), value, extraBindingFlags);
    if (type.Kind() != ValueKind::Reference) return ValueText(type, value);
    // The object itself is passed on, so its members are listed, whereas ValueText would show just
    // its type name.
    const auto object = type.GetReference(value);
    return object.Readable() ? GetStringForSerialisableData(*object, extraBindingFlags) : "";
}

bool SerialisableDebugString() {
    // The runtime is checked first because debug text may be wanted when there is none; the switch
    // then counts as off.
    return Engine::Runtime::Exists() && Engine::Service<State>().serialisableDebugString;
}

void SetSerialisableDebugString(bool value) {
    Engine::Service<State>().serialisableDebugString = value;
}

}  // namespace Halvix::TypeHelper
