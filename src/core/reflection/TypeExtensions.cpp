/*
 * Picks the described members and types that serialisation and type lookup work with. The four
 * attribute lookups hand their arguments to Select, which filters one type's member list by kind,
 * access and attribute. The two serialisable lookups go through Serialisable, which joins two
 * Select passes under the opt-in or opt-out rule of the type. The remaining functions compare
 * types by walking base types or the type registry. The results point at the engine's own
 * descriptions and copy none of them.
 */
#include "core/reflection/TypeExtensions.h"

#include <algorithm>

#include "core/reflection/SerialisationAttributes.h"
#include "engine/object/Runtime.h"
#include "engine/reflection/TypeRegistry.h"

namespace Halvix::TypeExtensions {
namespace {

using Engine::TypeInfo;

enum class Kind { Field, Property };

// A member must pass three tests: its kind, its access flag and whether its attribute state equals
// `carried`. Passing false for `carried` therefore asks for the members without the attribute.
// With BindingFlags::None nothing passes.
MemberList Select(const TypeInfo& type, Kind kind, AttributeType attributeType, bool carried,
                  BindingFlags flags) {
    MemberList members;
    for (const Engine::FieldInfo& member : type.Fields()) {
        const auto access = member.Has<Engine::NonPublic>() ? BindingFlags::NonPublic : BindingFlags::Public;
        if (member.IsProperty() == (kind == Kind::Property) && Engine::HasFlag(flags, access) &&
            attributeType(member) == carried)
            members.push_back(&member);
    }
    return members;
}

// Without SerialiseOptInAttribute the first pass takes members that lack SerialiseIgnoreAttribute;
// with it, members that carry SerialiseIncludeAttribute. For a plain type with public `a`, ignored
// public `b` and included non-public `c`, and no extra flags, the first pass gives `a` and the
// second appends `c`.
MemberList Serialisable(const TypeInfo& type, Kind kind, BindingFlags extra) {
    constexpr AttributeType included = Carries<SerialiseIncludeAttribute>;
    const bool optIn = type.Has<SerialiseOptInAttribute>();
    MemberList members = Select(type, kind, optIn ? included : Carries<SerialiseIgnoreAttribute>, optIn,
                                BindingFlags::Public | extra);
    for (const auto* member : Select(type, kind, included, true, BindingFlags::NonPublic | extra)) {
        // Both passes can see the same member, for example an included non-public one when `extra`
        // holds NonPublic, so duplicates are dropped here.
        if (std::ranges::find(members, member) == members.end()) members.push_back(member);
    }
    return members;
}

/// The full name of the class template that the type is an instance of, or nothing.
std::string TemplateName(const TypeInfo& type) {
    const std::string name = Engine::FullNameOf(type.NativeType());
    // "Halvix.Pool<int>" gives "Halvix.Pool". A name without '<' gives an empty string, which
    // IsConcrete takes to mean that the type is no template instance.
    const std::size_t arguments = name.find('<');
    return arguments == name.npos ? "" : name.substr(0, arguments);
}

bool IsConcrete(const TypeInfo& type, bool includeGenerics) {
    return !type.IsAbstract() && (includeGenerics || TemplateName(type).empty());
}

}  // namespace

MemberList GetFieldsWithAttribute(const TypeInfo& objectType, AttributeType attributeType,
                                  BindingFlags bindingFlags) {
    return Select(objectType, Kind::Field, attributeType, true, bindingFlags);
}

MemberList GetFieldsWithoutAttribute(const TypeInfo& objectType, AttributeType attributeType,
                                     BindingFlags bindingFlags) {
    return Select(objectType, Kind::Field, attributeType, false, bindingFlags);
}

MemberList GetPropertiesWithAttribute(const TypeInfo& objectType, AttributeType attributeType,
                                      BindingFlags bindingFlags) {
    return Select(objectType, Kind::Property, attributeType, true, bindingFlags);
}

MemberList GetPropertiesWithoutAttribute(const TypeInfo& objectType, AttributeType attributeType,
                                         BindingFlags bindingFlags) {
    return Select(objectType, Kind::Property, attributeType, false, bindingFlags);
}

MemberList GetSerialisableFields(const TypeInfo& objectType, BindingFlags extraBindingFlags) {
    return Serialisable(objectType, Kind::Field, extraBindingFlags);
}

MemberList GetSerialisableProperties(const TypeInfo& objectType, BindingFlags extraBindingFlags) {
    return Serialisable(objectType, Kind::Property, extraBindingFlags);
}

bool IsConcreteImplementation(const TypeInfo& objectType, const TypeInfo& baseType, bool includeGenerics) {
    return objectType.DerivesFrom(baseType) && IsConcrete(objectType, includeGenerics);
}

bool IsConcreteImplementation(const TypeInfo& objectType, std::string_view baseTemplateName,
                              bool includeGenerics) {
    if (!IsConcrete(objectType, includeGenerics)) return false;
    // The dot on both sides makes the match start at a whole name: "Pool" matches "Halvix.Pool"
    // and a bare "Pool", but not "Halvix.ObjectPool".
    const std::string ending = '.' + std::string(baseTemplateName);
    // The walk starts at the base, so a type does not count as an implementation of its own
    // template.
    for (const TypeInfo* base = objectType.BaseType(); base; base = base->BaseType()) {
        if (('.' + TemplateName(*base)).ends_with(ending)) return true;
    }
    return false;
}

TypeList GetTypesAssignableFrom(const TypeInfo& objectType,
                                const std::function<bool(const TypeInfo&)>& predicate) {
    TypeList types;
    for (const TypeInfo* type : Engine::Service<Engine::TypeRegistry>().Types()) {
        // The test runs upwards: the registered type is the base here and `objectType` the derived
        // one. An empty predicate lets every such base through.
        if (objectType.DerivesFrom(*type) && (!predicate || predicate(*type))) types.push_back(type);
    }
    return types;
}

}  // namespace Halvix::TypeExtensions
