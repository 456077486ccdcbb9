/*
 * Builds the list of fields that JSON shows for a type, with the name and enumeration form of
 * each. ContractOf returns the cached list or has CreateObjectContract walk the fields, where
 * Ignores filters them and ApplyAttributes then renames them. Subclasses steer the filter through
 * the Force methods.
 */
#include "data/json/ContractResolver.h"

#include "core/reflection/SerialisationAttributes.h"
#include "engine/reflection/TypeInfo.h"

namespace Halvix::JsonHelper {
namespace {

// Looks through optionals but not into lists. The writer matches this: it hands the enumeration
// form on to an optional's value, but not to list elements.
bool HoldsEnumeration(const Engine::ValueType& type) {
    if (type.Kind() == Engine::ValueKind::Optional) return HoldsEnumeration(type.ElementType());
    return type.Kind() == Engine::ValueKind::Enumeration;
}

void ApplyAttributes(JsonProperty& property) {
    const Engine::FieldInfo& field = *property.field;
    if (const auto* rename = field.Find<SerialiseNameAttribute>()) property.name = rename->name;

    const auto* asString = field.Find<SerialiseEnumerationAsStringAttribute>();
    if (!asString) return;
    if (!HoldsEnumeration(field.GetValueType())) {
        throw Engine::InvalidOperationError("Cannot convert: " + property.name +
                                            ": with StringEnumerationConverter");
    }
    property.enumerationForm = asString->lowerCase ? EnumerationForm::LowerCaseName : EnumerationForm::Name;
    // Comes after the rename above, so a name given here wins over one from
    // SerialiseNameAttribute.
    if (!asString->name.empty()) property.name = asString->name;
}

}  // namespace

void CustomContractResolver::IncludeNonPublicMembers() {
    // Contracts cached so far lack the non-public fields, so the first call drops them. This ends
    // references that ContractOf returned earlier.
    if (!std::exchange(includesNonPublic, true)) contracts.clear();
}

const std::vector<JsonProperty>& CustomContractResolver::ContractOf(const Engine::TypeInfo& type) {
    auto contract = contracts.find(&type);
    // Adding to an unordered_map leaves references to its other entries valid, so a caller can
    // hold one contract while nested types add theirs. If building throws, nothing is cached.
    if (contract == contracts.end()) contract = contracts.emplace(&type, CreateObjectContract(type)).first;
    return contract->second;
}

bool CustomContractResolver::ForceSerialisation(const Engine::FieldInfo& field) const {
    return field.Has<SerialiseIncludeAttribute>();
}

std::vector<JsonProperty> CustomContractResolver::CreateObjectContract(const Engine::TypeInfo& type) {
    if (type.Has<SerialiseOptInAttribute>()) optInSet.insert(&type);

    std::vector<JsonProperty> properties;
    for (const Engine::FieldInfo& field : type.Fields()) {
        if (field.Has<Engine::NonPublic>() && !includesNonPublic && !ForceSerialisation(field)) continue;
        JsonProperty property{&field, field.Name()};
        // The filter sees the field's own name, as renaming comes afterwards.
        if (Ignores(property)) continue;
        ApplyAttributes(property);
        properties.push_back(std::move(property));
    }
    return properties;
}

bool CustomContractResolver::Ignores(const JsonProperty& property) const {
    const Engine::FieldInfo& field = *property.field;
    // Inclusion is tested first, so it beats an ignore attribute, ForceIgnoreProperty and opt-in
    // alike.
    if (field.Has<SerialiseIncludeAttribute>() || ForceIncludeProperty(property)) return false;
    return field.Has<SerialiseIgnoreAttribute>() || ForceIgnoreProperty(property) ||
           optInSet.contains(&field.DeclaringType());
}

bool AssetContractResolver::ForceIgnoreProperty(const JsonProperty& property) const {
    return property.name == "name" || property.name == "hideFlags";
}

}  // namespace Halvix::JsonHelper
