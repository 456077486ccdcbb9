#pragma once

#include "core/objects/EngineBehaviour.h"
#include "data/storages/DataStorageAsset.h"

namespace Halvix {

[[noreturn]] void ThrowNotSingleRow(const std::type_info& rowType, std::size_t count);

/// The only row of a list, or else an InvalidOperationError.
template <class T>
Ref<T> SingleRow(const std::vector<Ref<T>>& rows) {
    if (rows.size() != 1) ThrowNotSingleRow(typeid(T), rows.size());
    return rows.front();
}

/// The component through which designer data is queried by row class. Every query walks all rows, so keep
/// the result.
class DataStorage : public EngineBehaviour {
public:
    static void Describe(Engine::Type<DataStorage>& type);

    const Ref<DataStorageAsset>& GetAsset() const { return asset; }
    void SetAsset(Ref<DataStorageAsset> value) { asset = std::move(value); }
    bool IsOwner(const Ref<DataStorageAsset>& checkAsset) const {
        return asset ? asset == checkAsset : !checkAsset;
    }
    /// The class of asset that this kind of storage takes.
    virtual const Engine::TypeInfo& AssetType() const;

    /// The rows that are a T, subclasses included, in the asset's order.
    template <class T>
    std::vector<Ref<T>> GetDataStorage() const {
        return asset->GetDataStorage<T>();
    }
    template <class T>
    Ref<T> GetSingleDataStorage() const {
        return SingleRow(GetDataStorage<T>());
    }
    template <class T>
    bool HasDataStorage() const {
        return !GetDataStorage<T>().empty();
    }

    void Unload() { asset->Unload(); }

private:
    Ref<DataStorageAsset> asset;
};

}  // namespace Halvix
