#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {
class FieldInfo;
class TypeInfo;
}  // namespace Engine

namespace Halvix::JsonHelper {

enum class EnumerationForm { Number, Name, LowerCaseName };

/// How one field appears in JSON.
struct JsonProperty {
    const Engine::FieldInfo* field;
    std::string name;
    EnumerationForm enumerationForm = EnumerationForm::Number;
};

/// Decides from the serialisation attributes which fields of a type are written and read, and under which
/// names.
class CustomContractResolver {
public:
    virtual ~CustomContractResolver() = default;

    /// From now on, fields marked NonPublic are taken too.
    void IncludeNonPublicMembers();
    /// Throws InvalidOperationError for an attribute that does not fit its field.
    const std::vector<JsonProperty>& ContractOf(const Engine::TypeInfo& type);

protected:
    /// Whether a field that is not public is taken all the same.
    virtual bool ForceSerialisation(const Engine::FieldInfo& field) const;
    virtual bool ForceIncludeProperty(const JsonProperty&) const { return false; }
    virtual bool ForceIgnoreProperty(const JsonProperty&) const { return false; }

private:
    std::vector<JsonProperty> CreateObjectContract(const Engine::TypeInfo& type);
    bool Ignores(const JsonProperty& property) const;

    bool includesNonPublic = false;
    std::unordered_set<const Engine::TypeInfo*> optInSet;
    std::unordered_map<const Engine::TypeInfo*, std::vector<JsonProperty>> contracts;
};

/// Leaves out what every asset has from the engine.
class AssetContractResolver : public CustomContractResolver {
protected:
    bool ForceIgnoreProperty(const JsonProperty& property) const override;
};

}  // namespace Halvix::JsonHelper
