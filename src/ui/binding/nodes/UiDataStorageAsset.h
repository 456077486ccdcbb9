#pragma once

#include "data/storages/DataStorage.h"
#include "ui/binding/nodes/UiDataStorageNode.h"

namespace Halvix {

/// The nodes of one screen: those embedded in its file, and the clones that are made for list rows.
class UiDataStorageAsset : public DataStorageAsset,
                           public ExtendedSerialisationBehaviour::ISerialisationControl {
public:
    static void Describe(Engine::Type<UiDataStorageAsset>& type);

    bool AllowPrefabReferences() const override { return globalData; }
    bool AllowNodeReferences() const { return globalData; }
    /// Whether, as a secondary storage, it survives a change of scene.
    bool Persistent() const { return persistentData; }
    const Ref<UiNodeHost>& GetManager() const { return uiManager; }

    const Engine::TypeInfo& BaseNodeType() const override;
    std::vector<std::string> NamePrefixList() const override {
        return {"DataStorage", "UiDataStorageNode", "UiData"};
    }

    /// Every node, group by group.
    std::vector<Ref<UiDataStorageNode>> GetUiDataStorage() const;

    virtual void Initialise(const Ref<UiNodeHost>& ownerManager);
    virtual void Shutdown();

    /// Clones a node into the group of `nodeType` and initialises the clone.
    Ref<UiDataStorageNode> AddNode(ReferenceMap& referenceMap, const Engine::TypeInfo& nodeType,
                                   const Ref<UiDataStorageNode>& original,
                                   const std::string& customIdentifier);
    template <class T>
    Ref<T> AddNode(ReferenceMap& referenceMap, const Ref<T>& original, const std::string& customIdentifier) {
        return AddNode(referenceMap, Engine::TypeOf<T>(), original, customIdentifier).template Cast<T>();
    }
    /// Shuts down and destroys a clone that was added under `nodeType`.
    void RemoveNode(const Engine::TypeInfo& nodeType, Ref<UiDataStorageNode> node);

protected:
    void HandleDisabled() override;

private:
    bool globalData = false;
    bool persistentData = false;
    Ref<UiNodeHost> uiManager;
};

/// A panel scene's handle on its nodes.
class UiDataStorage : public DataStorage {
public:
    const Engine::TypeInfo& AssetType() const override;
    Ref<UiDataStorageAsset> UiAsset() const { return GetAsset().Cast<UiDataStorageAsset>(); }

    void Initialise(const Ref<UiNodeHost>& manager) { UiAsset()->Initialise(manager); }
    void Shutdown() { UiAsset()->Shutdown(); }
};

/// Keeps a node asset loaded with the scene that it is in.
class UiDataStorageLoader : public EngineBehaviour {
public:
    static void Describe(Engine::Type<UiDataStorageLoader>& type);

    const Ref<UiDataStorageAsset>& UiAsset() const { return asset; }

private:
    Ref<UiDataStorageAsset> asset;
};

}  // namespace Halvix
