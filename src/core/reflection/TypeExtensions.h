#pragma once

#include <string_view>
#include <vector>

#include "engine/reflection/Enumeration.h"
#include "engine/reflection/TypeInfo.h"

namespace Halvix {

/// Which described members a lookup sees. A member is public unless it is marked Engine::NonPublic.
enum class BindingFlags { None = 0, Public = 1, NonPublic = 2, All = 3 };
constexpr bool IsFlagSet(BindingFlags) {
    return true;
}

/// Names a class of attributes at run time. It matches subclasses too.
using AttributeType = bool (*)(const Engine::Attributes&);

template <class TAttribute>
bool Carries(const Engine::Attributes& attributes) {
    return attributes.Has<TAttribute>();
}

using MemberList = std::vector<const Engine::FieldInfo*>;
using TypeList = std::vector<const Engine::TypeInfo*>;

/// Lookups over described types. Members come in the order in which their type lists them.
namespace TypeExtensions {

MemberList GetFieldsWithAttribute(const Engine::TypeInfo& objectType, AttributeType attributeType,
                                  BindingFlags bindingFlags);
MemberList GetFieldsWithoutAttribute(const Engine::TypeInfo& objectType, AttributeType attributeType,
                                     BindingFlags bindingFlags);
MemberList GetPropertiesWithAttribute(const Engine::TypeInfo& objectType, AttributeType attributeType,
                                      BindingFlags bindingFlags);
MemberList GetPropertiesWithoutAttribute(const Engine::TypeInfo& objectType, AttributeType attributeType,
                                         BindingFlags bindingFlags);

/// The public members that the serialisation attributes admit, then the included non-public ones.
MemberList GetSerialisableFields(const Engine::TypeInfo& objectType,
                                 BindingFlags extraBindingFlags = BindingFlags::None);
MemberList GetSerialisableProperties(const Engine::TypeInfo& objectType,
                                     BindingFlags extraBindingFlags = BindingFlags::None);

/// Whether the type is not abstract, and is `baseType` or declares it as a base. An instance of a class
/// template counts only with `includeGenerics`.
bool IsConcreteImplementation(const Engine::TypeInfo& objectType, const Engine::TypeInfo& baseType,
                              bool includeGenerics);
/// The same for a base that is any instance of the class template with this short name.
bool IsConcreteImplementation(const Engine::TypeInfo& objectType, std::string_view baseTemplateName,
                              bool includeGenerics);

/// The registered types that pass the predicate, and that `objectType` is or derives from.
TypeList GetTypesAssignableFrom(const Engine::TypeInfo& objectType,
                                const std::function<bool(const Engine::TypeInfo&)>& predicate = {});

}  // namespace TypeExtensions
}  // namespace Halvix
