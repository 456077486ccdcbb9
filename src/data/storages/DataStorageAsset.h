#pragma once

#include "core/utilities/BitField.h"
#include "data/storages/DataStorageNode.h"

namespace Halvix {

/// The rows of a data storage, grouped by class. They are the assets embedded in its file, and then the rows
/// of the sheets in the content folder that its field `sheets` names, read by the registered row classes that
/// derive from BaseNodeType.
class DataStorageAsset : public EngineAsset {
public:
    using NodeList = DataStorageNode::NodeList;

    /// The stored form of one group.
    struct Entry {
        static void Describe(Engine::Type<Entry>& type);

        std::string key;
        NodeList value;
    };

    static constexpr const char* LogCategory = "Halvix.DataManagement.DataStorageAsset";

    static void Describe(Engine::Type<DataStorageAsset>& type);

    Event<const Ref<DataStorageNode>&> editorNodeChanged;

    /// The rows that are a T, group by group.
    template <class T = DataStorageNode>
    std::vector<Ref<T>> GetDataStorage() const {
        std::vector<Ref<T>> rows;
        for (const auto& [key, group] : nodeMap) {
            for (const Ref<DataStorageNode>& node : group) {
                if (Ref<T> row = node.As<T>(); !row.Empty()) rows.push_back(std::move(row));
            }
        }
        return rows;
    }

    /// The group of exactly this class.
    template <class T>
    const NodeList& GetSpecificDataStorage() const {
        return Group(Engine::TypeOf<T>().Name());
    }

    virtual const Engine::TypeInfo& BaseNodeType() const;
    /// What a tool strips from the names of this kind's classes.
    virtual std::vector<std::string> NamePrefixList() const { return {"DataStorage"}; }
    const std::vector<std::string>& DataStorageTypes() const { return dataStorageTypeList; }
    void OnEditorNodeChanged(const Ref<DataStorageNode>& node) { editorNodeChanged(node); }

    /// These write the groups to the stored form, and read them from it.
    virtual void OnBeforeSerialize();
    virtual void OnAfterDeserialize();

    /// Destroys the rows that were loaded, and the asset. The next load starts from the authored state.
    void Unload();

protected:
    /// Every row; one that is not a T is an InvalidCastError.
    template <class T>
    std::vector<Ref<T>> GetDataStorageList() const {
        return CastAll<T>(GetDataStorage());
    }

    template <class T>
    static std::vector<Ref<T>> CastAll(const NodeList& nodes) {
        std::vector<Ref<T>> rows;
        for (const Ref<DataStorageNode>& node : nodes) rows.push_back(node.Cast<T>());
        return rows;
    }

    void HandleLoaded() override;

    /// By the short name of the rows' class.
    OrderedMap<std::string, NodeList> nodeMap;

private:
    const NodeList& Group(const std::string& key) const;

    std::string sheets;
    std::vector<Entry> mapEntryList;
    std::vector<std::string> dataStorageTypeList;
    BitField filterBitFieldMask;  ///< Which groups a tool shows.
    NodeList originalNodeAssetList;
};

}  // namespace Halvix
