/*
 * Describes the storage and row classes to the type system and ties each kind of storage to its
 * asset class, and each asset class to its row base. AssetType answers the first link and
 * BaseNodeType the second, which the asset uses on loading to limit the row classes that sheets
 * may fill. A new kind of storage needs both overrides, or it falls back to the general classes.
 */
#include "data/storages/DataStorage.h"

#include <fmt/format.h>

#include "data/storages/ApplicationDataStorage.h"
#include "data/storages/ConfigurationDataStorage.h"
#include "data/storages/MetaDataStorage.h"

namespace Halvix {

using Engine::TypeInfo;
using Engine::TypeOf;

// Reached for no rows as well as for several: a list of three rows gives a message ending in
// "(currently 3)".
void ThrowNotSingleRow(const std::type_info& rowType, std::size_t count) {
    throw InvalidOperationError(fmt::format("There must be exactly 1: {} data entry (currently {})",
                                            Engine::ShortNameOf(rowType), count));
}

void DataStorage::Describe(Engine::Type<DataStorage>& type) {
    type.Base<EngineBehaviour>().Field("asset", &DataStorage::asset);
}

const TypeInfo& DataStorage::AssetType() const {
    return TypeOf<DataStorageAsset>();
}

// Adds no columns of its own; the row classes derived from it describe theirs.
void MetaDataStorageNode::Describe(Engine::Type<MetaDataStorageNode>& type) {
    type.Base<DataStorageNode>();
}

const TypeInfo& MetaDataStorageAsset::BaseNodeType() const {
    return TypeOf<MetaDataStorageNode>();
}

void MetaDataStorage::Describe(Engine::Type<MetaDataStorage>& type) {
    // The hash is a described field, so it comes with the stored data and is not computed here.
    type.Base<DataStorage>().Field("assetHash", &MetaDataStorage::assetHash);
}

const TypeInfo& MetaDataStorage::AssetType() const {
    return TypeOf<MetaDataStorageAsset>();
}

void ApplicationDataStorageNode::Describe(Engine::Type<ApplicationDataStorageNode>& type) {
    type.Base<DataStorageNode>();
}

const TypeInfo& ApplicationDataStorageAsset::BaseNodeType() const {
    return TypeOf<ApplicationDataStorageNode>();
}

const TypeInfo& ApplicationDataStorage::AssetType() const {
    return TypeOf<ApplicationDataStorageAsset>();
}

void ConfigurationDataStorageNode::Describe(Engine::Type<ConfigurationDataStorageNode>& type) {
    type.Base<DataStorageNode>();
}

const TypeInfo& ConfigurationDataStorageAsset::BaseNodeType() const {
    return TypeOf<ConfigurationDataStorageNode>();
}

const TypeInfo& ConfigurationDataStorage::AssetType() const {
    return TypeOf<ConfigurationDataStorageAsset>();
}

}  // namespace Halvix
