/*
 * Answers queries about a type's members and caches the answers. A query's Result gathers fields
 * and properties through TypeExtensions, either by attribute or by serialisation; the helper runs
 * it on the first request and afterwards returns the stored result.
 */
#include "core/reflection/ReflectionTypeQuery.h"

#include <unordered_map>

#include "engine/object/Runtime.h"

namespace Halvix {
namespace {

// Keyed by a reference to the query object, which the entry holds for as long as it stays in the
// map.
struct QueryCache {
    std::unordered_map<Engine::Ref<BaseReflectionTypeQuery>, ReflectionTypeResult>
        reflectionTypeResultsByQuery;
};

}  // namespace

void ReflectionTypeResult::ForeachField(Engine::FunctionRef<void(const Engine::FieldInfo&)> onField) const {
    for (const auto* field : fields) onField(*field);
}

void ReflectionTypeResult::ForeachProperty(
    Engine::FunctionRef<void(const Engine::FieldInfo&)> onProperty) const {
    for (const auto* property : properties) onProperty(*property);
}

ReflectionTypeResult AttributeBindingTypeQuery::Result() const {
    return {&ObjectType(), TypeExtensions::GetFieldsWithAttribute(ObjectType(), attributeType, bindingFlags),
            TypeExtensions::GetPropertiesWithAttribute(ObjectType(), attributeType, bindingFlags)};
}

ReflectionTypeResult SerialisableTypeQuery::Result() const {
    return {&ObjectType(), TypeExtensions::GetSerialisableFields(ObjectType()),
            TypeExtensions::GetSerialisableProperties(ObjectType())};
}

const ReflectionTypeResult& AttributeHelper::GetReflectionTypeResult(
    const Engine::Ref<BaseReflectionTypeQuery>& query) {
    auto& results = Engine::Service<QueryCache>().reflectionTypeResultsByQuery;
    const auto found = results.find(query);
    // Result runs before the insertion, so nothing is stored if it throws. The returned reference
    // stays valid as further queries are added, since an unordered_map doesn't move its elements
    // when it rehashes.
    return found != results.end() ? found->second : results.emplace(query, query->Result()).first->second;
}

}  // namespace Halvix
