#pragma once

#include "core/Vocabulary.h"

namespace Halvix {

class AssetMappingParameter;

/// A node of an AssetMapping's tree. Its name is kept in lower case.
class AssetMappingEntry : public Engine::Object {
public:
    static void Describe(Engine::Type<AssetMappingEntry>& type);

    explicit AssetMappingEntry(std::string_view name = {}) { Modify(name); }

    const std::string& Name() const { return lowerCaseName; }
    /// Renames it.
    void Modify(std::string_view name);
    Ref<AssetMappingParameter> Parent() const;

    /// The entry that this one stands for.
    virtual Ref<AssetMappingEntry> GetSelf(bool /*allowAlias*/) { return this; }
    /// Empty for all but an asset.
    virtual std::string AssetName() const { return {}; }

private:
    friend class AssetMappingParameter;

    std::string lowerCaseName;
    Engine::WeakRef<AssetMappingParameter> parent;
};

/// A decision, named after a key of the query, with one child for each value.
class AssetMappingParameter final : public AssetMappingEntry {
public:
    using ChildMap = OrderedMap<std::string, Ref<AssetMappingEntry>>;

    static void Describe(Engine::Type<AssetMappingParameter>& type);

    using AssetMappingEntry::AssetMappingEntry;

    const ChildMap& Children() const { return children; }
    /// These two lower-case the value. Adding one twice is an ArgumentError.
    void AddChild(std::string_view value, const Ref<AssetMappingEntry>& child);
    bool RemoveChild(std::string_view value);
    /// Empty when there is none, and for an alias unless `includeAlias` is set.
    Ref<AssetMappingEntry> GetChild(const std::string& lowerCaseValue, bool includeAlias) const;

private:
    void SetChildren(const ChildMap& value);

    ChildMap children;
};

/// A leaf, whose name is the asset's.
class AssetMappingAsset final : public AssetMappingEntry {
public:
    using AssetMappingEntry::AssetMappingEntry;

    std::string AssetName() const override { return Name(); }
};

/// Stands for the sibling that it names.
class AssetMappingAlias final : public AssetMappingEntry {
public:
    using AssetMappingEntry::AssetMappingEntry;

    Ref<AssetMappingEntry> GetSelf(bool allowAlias) override;
};

}  // namespace Halvix
