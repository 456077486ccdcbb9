/*
 * Answers lookups in a tree of parameters whose leaves are assets. Query and FindAllKeys walk down
 * from the root, and at each parameter Follow picks one child, by the query's value or else
 * "default". The reverse queries search the branches instead, and gather values by parameter name
 * on the way back from a match. AssetMappingStorage parses the tree from its text asset once and
 * lends out the result.
 */
#include "data/assets/AssetMapping.h"

#include <fmt/format.h>

#include "data/json/JsonHelper.h"
#include "engine/content/TextAsset.h"

namespace Halvix {

namespace {

using Parameter = AssetMapping::Parameter;

[[noreturn]] void ThrowNotFound(const char* what, const std::string& name, const std::string& trail) {
    throw AssetMappingNotFoundException(fmt::format(
        "Cannot find {} \"{}\" ({}). There must always be an entry in every parameter (if non are "
        "applicable, then one called \"default\" should be added",
        what, name, trail));
}

/// Goes down one level, and adds the choice to the trail.
Ref<AssetMappingEntry> Follow(const Parameter& parameter, const std::optional<std::string>& value,
                              std::string& trail) {
    // Records the value asked for, not the child taken. If the query sets platform to "ios" and
    // leaves quality open, the trail reads "/platform=ios/quality=", even where "default" was
    // followed.
    trail += "/" + parameter.Name() + "=" + value.value_or("");
    const Ref<AssetMappingEntry> child = value ? parameter.GetChild(*value, true) : nullptr;
    // Reached when the query has no value, when the value has no child, and when its alias names
    // no sibling. The result is empty if "default" is missing too.
    return child ? child : parameter.GetChild(AssetMapping::Default, true);
}

// Searches depth first. A parameter's value is added only after something below it has matched, so
// a branch without a match leaves no trace. Values are merged by parameter name, not kept as
// paths: matches at ios/high and android/low give platform {ios, android} and quality {high, low},
// without telling which belong together.
struct ReverseSearch {
    const std::string& search;
    bool searchGroup;
    bool includeAlias;
    const AssetMappingQuery& filter;
    AssetMapping::ValuesByParameter result;

    AssetMapping::ValuesByParameter From(const Ref<Parameter>& root) {
        if (root) Visit(*root);
        return std::move(result);
    }

    bool Visit(const Parameter& parameter) {
        // A parameter that the filter does not name has all its values allowed.
        const std::optional<std::string> allowed = filter.TryGetValue(parameter.Name());
        bool found = false;
        for (const auto& [key, entry] : parameter.Children()) {
            if (allowed && key != *allowed) continue;
            if (entry.Is<AssetMapping::Asset>()) {
                // An empty search matches any asset. A group search compares the name of the
                // parameter directly above the asset. Names in the tree are in lower case, so the
                // search text must be too.
                if (!search.empty() && search != (searchGroup ? parameter.Name() : entry->AssetName()))
                    continue;
                result[parameter.Name()].insert(key);
                return true;
            }
            // With includeAlias, an alias to a parameter leads into its sibling's branch, so its
            // own key is reported as well. Without it GetChild gives nothing, and the alias is
            // passed over.
            const Ref<Parameter> next = parameter.GetChild(key, includeAlias).As<Parameter>();
            if (next && Visit(*next)) {
                result[parameter.Name()].insert(key);
                found = true;
            }
        }
        return found;
    }
};

}  // namespace

std::optional<std::string> AssetMappingQuery::TryGetValue(const std::string& key) const {
    if (!parameters.contains(key)) return std::nullopt;
    return parameters.at(key);
}

void AssetMappingQuery::Validate(const std::string& parameter) {
    if (parameter.empty()) throw InvalidOperationError("Cannot have a null or empty parameter value");
}

std::string AssetMapping::Serialise() const {
    return JsonHelper::SerialiseObject(rootParameter, false, JsonTypeHandling::Auto, true);
}

void AssetMapping::Deserialise(std::string_view json) {
    rootParameter = JsonHelper::DeserialiseObject<Ref<Parameter>>(json);
}

std::string AssetMapping::Query(const AssetMappingQuery& query) const {
    std::string trail;
    for (Ref<Parameter> parameter = rootParameter; parameter;) {
        const Ref<Entry> child = Follow(*parameter, query.TryGetValue(parameter->Name()), trail);
        if (!child) ThrowNotFound("value for parameter", parameter->Name(), trail);
        if (child.Is<Asset>()) return child->AssetName();
        // GetChild resolves an alias by one step only. If that ends at another alias, this cast
        // gives nothing, the loop stops and the answer is empty.
        parameter = child.As<Parameter>();
    }
    return {};
}

std::vector<std::string> AssetMapping::FindAllKeys(const AssetMappingQuery& query,
                                                   const std::string& desiredValue) const {
    std::string trail;
    Ref<Parameter> parameter = rootParameter;
    while (parameter) {
        const std::optional<std::string> value = query.TryGetValue(parameter->Name());
        // Stops at the first parameter that the query leaves open. With platform above quality, an
        // empty query stops at platform, so asking for quality then throws; the query must set
        // platform first.
        if (!value) break;
        parameter = Follow(*parameter, value, trail).As<Parameter>();
    }
    if (!parameter || parameter->Name() != desiredValue)
        ThrowNotFound("parameters for value", desiredValue, trail);

    std::vector<std::string> keys;
    // These are the raw keys, so "default" and aliases are listed like other values.
    for (const auto& [key, child] : parameter->Children()) keys.push_back(key);
    return keys;
}

AssetMapping::ValuesByParameter AssetMapping::ReverseQuery(const std::string& asset, bool includeAlias,
                                                           const AssetMappingQuery& filter) const {
    return ReverseSearch{asset, false, includeAlias, filter}.From(rootParameter);
}

AssetMapping::ValuesByParameter AssetMapping::ReverseQueryGroup(const std::string& assetGroup,
                                                                bool includeAlias,
                                                                const AssetMappingQuery& filter) const {
    return ReverseSearch{assetGroup, true, includeAlias, filter}.From(rootParameter);
}

void AssetMappingStorage::Describe(Engine::Type<AssetMappingStorage>& type) {
    type.Base<EngineBehaviour>().Field("asset", &AssetMappingStorage::asset);
}

const AssetMapping& AssetMappingStorage::GetAssetMapping() {
    if (!asset) throw InvalidOperationError("The text asset of the mapping file is missing");
    // If parsing throws, the cache stays empty and the next call tries again. Once filled it is
    // not refreshed, and the reference returned lives no longer than this object.
    if (!cachedAssetMapping) cachedAssetMapping.emplace(asset->Text());
    return *cachedAssetMapping;
}

}  // namespace Halvix
