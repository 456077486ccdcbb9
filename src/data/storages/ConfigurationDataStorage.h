/*
 * Specialises the storage classes for settings, whose asset can also return the rows of one exact
 * class as typed references.
 */
#pragma once

#include "data/storages/DataStorage.h"

namespace Halvix {

class ConfigurationDataStorageNode : public DataStorageNode {
public:
    static void Describe(Engine::Type<ConfigurationDataStorageNode>& type);
};

class ConfigurationDataStorageAsset : public DataStorageAsset {
public:
    /// The rows of exactly this class.
    template <class T>
    std::vector<Ref<T>> GetConfigurationDataStorageList() const {
        // Rows of a subclass of T sit in a group under their own class name, so they are left out.
        // With no group for T the result is an empty list.
        return CastAll<T>(GetSpecificDataStorage<T>());
    }

    const Engine::TypeInfo& BaseNodeType() const override;
    std::vector<std::string> NamePrefixList() const override {
        return {"DataStorage", "ConfigurationDataStorage"};
    }
};

/// Settings kept as rows.
class ConfigurationDataStorage : public DataStorage {
public:
    const Engine::TypeInfo& AssetType() const override;
};

}  // namespace Halvix
