/*
 * Keeps the names and links of a mapping's tree. A parameter holds its children strongly and they
 * hold it weakly, so the two do not keep each other alive. An alias goes through that weak link to
 * find the sibling that it names.
 */
#include "data/assets/AssetMappingEntry.h"

#include "engine/format/Strings.h"

namespace Halvix {

using Engine::Strings::ToLower;

void AssetMappingEntry::Describe(Engine::Type<AssetMappingEntry>& type) {
    type.Property("name", &AssetMappingEntry::Name, &AssetMappingEntry::Modify);
}

void AssetMappingEntry::Modify(std::string_view name) {
    lowerCaseName = ToLower(name);
}

Ref<AssetMappingParameter> AssetMappingEntry::Parent() const {
    return parent.Lock();
}

void AssetMappingParameter::Describe(Engine::Type<AssetMappingParameter>& type) {
    // The setter goes through AddChild, so children set as a property also get lower-case keys and
    // a parent link.
    type.Base<AssetMappingEntry>().Property("children", &AssetMappingParameter::Children,
                                            &AssetMappingParameter::SetChildren);
}

void AssetMappingParameter::AddChild(std::string_view value, const Ref<AssetMappingEntry>& child) {
    if (!child) throw ArgumentError("The value '" + std::string(value) + "' has no entry");
    // Throws on a duplicate before the link is changed, so a refused child keeps its earlier
    // parent.
    children.Add(ToLower(value), child);
    child->parent = Ref<AssetMappingParameter>(this);
}

bool AssetMappingParameter::RemoveChild(std::string_view value) {
    return children.erase(ToLower(value));
}

Ref<AssetMappingEntry> AssetMappingParameter::GetChild(const std::string& lowerCaseValue,
                                                       bool includeAlias) const {
    const auto found = children.find(lowerCaseValue);
    return found == children.end() ? nullptr : found->second->GetSelf(includeAlias);
}

void AssetMappingParameter::SetChildren(const ChildMap& value) {
    children.clear();
    for (const auto& [key, child] : value) AddChild(key, child);
}

Ref<AssetMappingEntry> AssetMappingAlias::GetSelf(bool allowAlias) {
    const Ref<AssetMappingParameter> owner = Parent();
    if (!allowAlias || !owner || !owner->Children().contains(Name())) return nullptr;
    // The sibling is returned as it is, even if it is an alias, so aliases that name each other
    // cannot loop.
    return owner->Children().at(Name());
}

}  // namespace Halvix
