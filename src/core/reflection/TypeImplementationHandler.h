#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/reflection/TypeExtensions.h"

namespace Halvix {

/// Numbers, from 0, the registered types that pass a rule. An unknown id or type is a KeyNotFoundError.
class TypeImplementationHandler {
public:
    using Rule = Engine::FunctionRef<bool(const Engine::TypeInfo&)>;

    static TypeImplementationHandler CreateForConcreteImplementations(const Engine::TypeInfo& typeToImplement,
                                                                      bool includeGenerics);
    static TypeImplementationHandler CreateForCustomAttribute(AttributeType attributeType);

    /// In the order of their ids.
    const TypeList& AllTypes() const { return typesById; }
    TypeList AllTypesSortedByName() const;
    TypeList FilterTypes(Rule predicate) const;

    const Engine::TypeInfo& GetType(std::uint32_t id) const;
    std::uint32_t GetId(const Engine::TypeInfo& type) const;

private:
    explicit TypeImplementationHandler(Rule rule);

    TypeList typesById;
    std::unordered_map<const Engine::TypeInfo*, std::uint32_t> idsByType;
};

}  // namespace Halvix
