/*
 * Narrows the general storage classes to data for one application: a row base class, an asset that
 * imports only rows of that base, and the component that takes such an asset.
 */
#pragma once

#include "data/storages/DataStorage.h"

namespace Halvix {

class ApplicationDataStorageNode : public DataStorageNode {
public:
    static void Describe(Engine::Type<ApplicationDataStorageNode>& type);
};

class ApplicationDataStorageAsset : public DataStorageAsset {
public:
    const Engine::TypeInfo& BaseNodeType() const override;
};

/// Data that differs from one application to another.
class ApplicationDataStorage : public DataStorage {
public:
    // Gives an empty reference when the asset set is of another class.
    Ref<ApplicationDataStorageAsset> ApplicationAsset() const {
        return GetAsset().As<ApplicationDataStorageAsset>();
    }
    const Engine::TypeInfo& AssetType() const override;
};

}  // namespace Halvix
