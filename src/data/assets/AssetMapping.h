#pragma once

#include <optional>

#include "core/objects/EngineBehaviour.h"
#include "data/assets/AssetMappingEntry.h"

namespace Engine {
class TextAsset;
}

namespace Halvix {

/// A query has no answer.
struct AssetMappingNotFoundException : Engine::Error {
    using Error::Error;
};

/// A value, in lower case, for each of some parameters.
class AssetMappingQuery {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    AssetMappingQuery() = default;
    AssetMappingQuery(Parameters parameters) : parameters(std::move(parameters)) {}
    AssetMappingQuery(std::initializer_list<Parameters::value_type> parameters) : parameters(parameters) {}

    /// A key that is there already is an ArgumentError.
    void Add(const std::string& key, std::string value) { parameters.Add(key, std::move(value)); }
    std::optional<std::string> TryGetValue(const std::string& key) const;

    /// Refuses an empty value.
    static void Validate(const std::string& parameter);

private:
    Parameters parameters;
};

/// A tree of parameters, such as a platform and a quality, that leads from their values to an asset's name.
class AssetMapping {
public:
    using Entry = AssetMappingEntry;
    using Parameter = AssetMappingParameter;
    using Asset = AssetMappingAsset;
    using Alias = AssetMappingAlias;
    using ValuesByParameter = OrderedMap<std::string, OrderedSet<std::string>>;

    static constexpr const char* Default = "default";
    static constexpr const char* NewValue = "newvalue";
    static constexpr const char* Unspecified = "Unspecified";
    static constexpr const char* UnspecifiedPrefab = "prefab_unknown";

    AssetMapping() : rootParameter(New<Parameter>("Root")) {}
    explicit AssetMapping(std::string_view json) { Deserialise(json); }

    const Ref<Parameter>& RootParameter() const { return rootParameter; }
    std::string Serialise() const;
    void Deserialise(std::string_view json);

    /// A parameter without a child for the query's value takes its child "default". The answer is empty when
    /// the walk ends at something other than an asset.
    std::string Query(const AssetMappingQuery& query) const;
    /// The values of the parameter `desiredValue`, which must be the first that the query leaves open.
    std::vector<std::string> FindAllKeys(const AssetMappingQuery& query,
                                         const std::string& desiredValue) const;

    /// The values that lead to an asset, or to any asset when the name is empty, among those the filter
    /// allows.
    ValuesByParameter ReverseQuery(const std::string& asset, bool includeAlias,
                                   const AssetMappingQuery& filter = {}) const;
    /// The same for the assets directly under the parameters of one name.
    ValuesByParameter ReverseQueryGroup(const std::string& assetGroup, bool includeAlias,
                                        const AssetMappingQuery& filter = {}) const;
    /// These give one parameter's values, which are none when it is not on the way.
    OrderedSet<std::string> ReverseQuery(const std::string& asset, const std::string& parameterName,
                                         bool includeAlias, const AssetMappingQuery& filter) const {
        return ReverseQuery(asset, includeAlias, filter)[parameterName];
    }
    OrderedSet<std::string> ReverseQueryGroup(const std::string& assetGroup, const std::string& parameterName,
                                              bool includeAlias, const AssetMappingQuery& filter) const {
        return ReverseQueryGroup(assetGroup, includeAlias, filter)[parameterName];
    }

private:
    Ref<Parameter> rootParameter;
};

/// Holds a mapping's JSON, and reads it on first use.
class AssetMappingStorage : public EngineBehaviour {
public:
    static void Describe(Engine::Type<AssetMappingStorage>& type);

    const AssetMapping& GetAssetMapping();

private:
    Ref<Engine::TextAsset> asset;
    std::optional<AssetMapping> cachedAssetMapping;
};

}  // namespace Halvix
