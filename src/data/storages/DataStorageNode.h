#pragma once

#include "core/objects/EngineAsset.h"

namespace Halvix {

class DataStorageAsset;

/// One row of a data storage. Its described fields are its columns; see SheetAttributes.h.
class DataStorageNode : public EngineAsset {
public:
    using NodeList = std::vector<Ref<DataStorageNode>>;

    static void Describe(Engine::Type<DataStorageNode>& type);

    /// The asset that owns the row.
    const Ref<DataStorageAsset>& GetAsset() const { return asset; }
    void SetAsset(Ref<DataStorageAsset> value) { asset = std::move(value); }

    /// The row's name in a designer's list of the rows of its class.
    virtual std::string GetDisplayName(int index, const NodeList& nodeList) const = 0;
    /// Whether that name is to be shown with spaces between its words.
    virtual bool NicifyDisplayName() const { return false; }
    virtual std::string StorageIdentifier() const { return TypeName(); }
    /// For a tool to call when it has edited the row.
    virtual void OnValidate();

private:
    Ref<DataStorageAsset> asset;
};

}  // namespace Halvix
