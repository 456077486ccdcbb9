#pragma once

#include <string>
#include <vector>

#include "core/reflection/ExtendedSerialisationBehaviour.h"
#include "data/storages/DataStorageNode.h"

namespace Halvix {

class ILocalisationConverter;
class ReferenceMap;
class UiDataStorageAsset;
class UiDataStorageNodeAnimate;
class UiNodeHost;

/// What stands between game code and one element of a screen. The game assigns the node's bindable values and
/// subscribes to its events; a view reads the values every frame and reports input to it.
class UiDataStorageNode : public DataStorageNode,
                          public ExtendedSerialisationBehaviour::ISerialisationControl {
public:
    /// What a state's one-shot callback answers. Stop removes it.
    enum class ActionState { Continue, Stop };
    using ReferenceMap = Halvix::ReferenceMap;

    static void Describe(Engine::Type<UiDataStorageNode>& type);

    /// Raised once, and then cleared.
    Event<> shutdownEvent;

    /// Unless content gives one, the node's name in its file. A row's clones share their template's.
    std::string identifier;
    /// Only a clone has one: its row's key.
    std::string customIdentifier;

    Ref<UiDataStorageAsset> GetDataStorageAsset() const;
    /// Empty before the asset is initialised and after it is shut down.
    Ref<UiNodeHost> GetManager() const;
    Ref<ILocalisationConverter> LocalisationConverter() const;

    bool Matches(const UiDataStorageNode& other) const { return identifier == other.identifier; }
    std::string StorageIdentifier() const override { return identifier; }
    std::string GetDisplayName(int index, const NodeList& nodeList) const override;
    bool AllowPrefabReferences() const override;

    /// How many of the animate nodes that this one lists are moving.
    int AnimatorReferenceCount() const { return animatorReferenceCount; }
    void StartAnimator() { ++animatorReferenceCount; }
    void StopAnimator() { --animatorReferenceCount; }

    /// `original` is a clone's template, and empty for an authored node. Overrides call the base first.
    virtual void OnInitialise(const Ref<UiDataStorageNode>& original);
    virtual void OnShutdown();
    /// Only on a clone: before OnInitialise, and before OnShutdown.
    virtual void OnAddNode(ReferenceMap& /*referenceMap*/) {}
    virtual void OnRemoveNode() {}
    /// Redirects references to other nodes onto their clones. It may run more than once.
    virtual void RemapReferences(const ReferenceMap& referenceMap);

protected:
    UiDataStorageNode() = default;

    void HandleLoaded() override;

private:
    std::vector<Ref<UiDataStorageNodeAnimate>> animatorList;
    int animatorReferenceCount = 0;
};

/// From the nodes of a row's template to their clones.
class ReferenceMap {
public:
    /// An empty or already mapped original is an ArgumentError.
    void AddMapping(const Ref<UiDataStorageNode>& originalNode, Ref<UiDataStorageNode> remapNode);
    /// In the order of their mappings.
    std::vector<Ref<UiDataStorageNode>> RemappedNodes() const;

    /// A missing or unmapped node comes back unchanged. T is a node class or an interface of one.
    template <class T>
    Ref<T> Remap(Ref<T> originalNode) const {
        TryRemap(originalNode);
        return originalNode;
    }

    template <class T>
    bool TryRemap(Ref<T>& originalNode) const {
        const Ref<UiDataStorageNode> clone = Find(originalNode.template As<UiDataStorageNode>());
        if (!clone.Empty()) originalNode = clone.Cast<T>();
        return !clone.Empty();
    }

    template <class T>
    void RemapAll(std::vector<Ref<T>>& nodes) const {
        for (Ref<T>& node : nodes) TryRemap(node);
    }

private:
    Ref<UiDataStorageNode> Find(const Ref<UiDataStorageNode>& originalNode) const;

    OrderedMap<Ref<UiDataStorageNode>, Ref<UiDataStorageNode>> map;
};

/// Tells an authoring tool which classes or interfaces a field of nodes accepts.
struct UiDataStorageNodeFilterAttribute : Engine::Attribute {
    explicit UiDataStorageNodeFilterAttribute(std::vector<const Engine::TypeInfo*> filterTypeList)
        : typeList(std::move(filterTypeList)) {}

    std::vector<const Engine::TypeInfo*> typeList;
};

}  // namespace Halvix
