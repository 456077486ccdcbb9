#pragma once

#include "core/reflection/TypeExtensions.h"
#include "engine/object/Object.h"

namespace Halvix {

/// The members of one type that a query picked.
struct ReflectionTypeResult {
    const Engine::TypeInfo* objectType = nullptr;
    MemberList fields;
    MemberList properties;

    void ForeachField(Engine::FunctionRef<void(const Engine::FieldInfo&)> onField) const;
    void ForeachProperty(Engine::FunctionRef<void(const Engine::FieldInfo&)> onProperty) const;
};

/// A question about the members of one type.
class BaseReflectionTypeQuery : public Engine::Object {
public:
    const Engine::TypeInfo& ObjectType() const { return objectType; }
    virtual ReflectionTypeResult Result() const = 0;

protected:
    explicit BaseReflectionTypeQuery(const Engine::TypeInfo& objectType) : objectType(objectType) {}

private:
    const Engine::TypeInfo& objectType;
};

/// Asks for the members that carry an attribute.
class AttributeBindingTypeQuery final : public BaseReflectionTypeQuery {
public:
    AttributeBindingTypeQuery(const Engine::TypeInfo& objectType, AttributeType attributeType,
                              BindingFlags bindingFlags)
        : BaseReflectionTypeQuery(objectType), attributeType(attributeType), bindingFlags(bindingFlags) {}

    template <class TAttribute>
    static Engine::Ref<AttributeBindingTypeQuery> Create(const Engine::TypeInfo& objectType,
                                                         BindingFlags bindingFlags) {
        return Engine::New<AttributeBindingTypeQuery>(objectType, &Carries<TAttribute>, bindingFlags);
    }

    ReflectionTypeResult Result() const override;

private:
    AttributeType attributeType;
    BindingFlags bindingFlags;
};

/// Asks for the members that are serialised.
class SerialisableTypeQuery final : public BaseReflectionTypeQuery {
public:
    explicit SerialisableTypeQuery(const Engine::TypeInfo& objectType)
        : BaseReflectionTypeQuery(objectType) {}

    ReflectionTypeResult Result() const override;
};

namespace AttributeHelper {

/// Worked out once for each query object, so keep the query and ask with it again.
const ReflectionTypeResult& GetReflectionTypeResult(const Engine::Ref<BaseReflectionTypeQuery>& query);

}  // namespace AttributeHelper
}  // namespace Halvix
