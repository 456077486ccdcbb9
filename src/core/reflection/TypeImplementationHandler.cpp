/*
 * Builds a two-way table between types and ids by running a rule over the type registry once, in
 * the constructor. The two factories differ only in the rule they supply. Afterwards the table
 * does not change, and the sorting and filtering methods work on copies.
 */
#include "core/reflection/TypeImplementationHandler.h"

#include <algorithm>

#include "engine/format/CurrentCulture.h"
#include "engine/object/Runtime.h"
#include "engine/reflection/TypeRegistry.h"

namespace Halvix {

using Engine::TypeInfo;

TypeImplementationHandler::TypeImplementationHandler(Rule rule) {
    for (const TypeInfo* type : Engine::Service<Engine::TypeRegistry>().Types()) {
        if (!rule(*type)) continue;
        // The id is the list size before the type is appended, so the first match gets 0 and
        // typesById[id] leads back to the type. Both lines must stay in this order.
        idsByType.emplace(type, typesById.size());
        typesById.push_back(type);
    }
}

TypeImplementationHandler TypeImplementationHandler::CreateForConcreteImplementations(
    const TypeInfo& typeToImplement, bool includeGenerics) {
    return TypeImplementationHandler([&](const TypeInfo& type) {
        return TypeExtensions::IsConcreteImplementation(type, typeToImplement, includeGenerics);
    });
}

TypeImplementationHandler TypeImplementationHandler::CreateForCustomAttribute(AttributeType attributeType) {
    return TypeImplementationHandler([&](const TypeInfo& type) { return attributeType(type); });
}

TypeList TypeImplementationHandler::AllTypesSortedByName() const {
    TypeList types = typesById;
    std::ranges::sort(types, [](const TypeInfo* a, const TypeInfo* b) {
        return Engine::CurrentCulture().Compare(a->Name(), b->Name()) < 0;
    });
    return types;
}

TypeList TypeImplementationHandler::FilterTypes(Rule predicate) const {
    TypeList types = typesById;
    std::erase_if(types, [&](const TypeInfo* type) { return !predicate(*type); });
    return types;
}

const TypeInfo& TypeImplementationHandler::GetType(std::uint32_t id) const {
    // The id is unsigned, so this one comparison covers every invalid value.
    if (id >= typesById.size()) Engine::ThrowMissingKey();
    return *typesById[id];
}

std::uint32_t TypeImplementationHandler::GetId(const TypeInfo& type) const {
    return Engine::Lookup(idsByType, &type);
}

}  // namespace Halvix
