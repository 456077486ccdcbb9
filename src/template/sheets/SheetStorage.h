#pragma once

#include "data/storages/DataStorageAsset.h"
#include "data/storages/MetaDataStorage.h"

namespace Halvix::Template {

/// The asset of one family of sheets, whose rows derive from `BaseRow`.
template <class BaseRow>
class SheetAsset : public MetaDataStorageAsset {
public:
    const Engine::TypeInfo& BaseNodeType() const override { return Engine::TypeOf<BaseRow>(); }
    std::vector<std::string> NamePrefixList() const override {
        const std::string& name = TypeName();
        return {"DataStorage", name.substr(0, name.rfind("Asset"))};
    }
};

/// The storage that takes one kind of SheetAsset.
template <class OwnAsset>
class SheetStorage : public MetaDataStorage {
public:
    const Engine::TypeInfo& AssetType() const override { return Engine::TypeOf<OwnAsset>(); }
};

}  // namespace Halvix::Template
