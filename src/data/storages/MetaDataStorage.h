/*
 * Defines the tuning data's row base, its asset and its component, which also carries a stored
 * hash and offers hooks around serialisation.
 */
#pragma once

#include "data/storages/DataStorage.h"

namespace Halvix {

/// A row of the game's tuning sheets.
class MetaDataStorageNode : public DataStorageNode {
public:
    static void Describe(Engine::Type<MetaDataStorageNode>& type);
};

class MetaDataStorageAsset : public DataStorageAsset {
public:
    const Engine::TypeInfo& BaseNodeType() const override;
    std::vector<std::string> NamePrefixList() const override { return {"DataStorage", "MetaDataStorage"}; }
};

/// The game's tuning sheets.
class MetaDataStorage : public DataStorage {
public:
    static void Describe(Engine::Type<MetaDataStorage>& type);

    const std::string& Hash() const { return assetHash; }
    const Engine::TypeInfo& AssetType() const override;

    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}
    // Sends the load to the virtual hook. A subclass that overrides this method instead must call
    // OnAfterDeserialize itself, or the hook is skipped.
    void HandleLoaded() override { OnAfterDeserialize(); }

private:
    std::string assetHash;
};

}  // namespace Halvix
