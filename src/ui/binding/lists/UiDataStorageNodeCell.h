#pragma once

#include "ui/binding/nodes/UiDataStorageNode.h"

namespace Halvix {

class UiDataStorageNodeButton;
class UiDataStorageNodeImage;
class UiDataStorageNodeText;

/// The nodes of one row, which are cloned and removed together.
class UiDataStorageNodeCell : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeCell>& type);

    std::vector<Ref<UiDataStorageNode>> components;

    /// This row's counterpart of a node of the template, or empty.
    template <class T>
    Ref<T> FindNode(const Ref<T>& matching) const {
        if (!matching) return nullptr;
        for (const Ref<UiDataStorageNode>& component : components) {
            if (component.Is<T>() && component->Matches(*matching)) return component.As<T>();
        }
        return nullptr;
    }

    /// The components that are a T and, if it is given, match `matching`.
    template <class T>
    std::vector<Ref<T>> FindNodes(const Ref<T>& matching = {}) const {
        std::vector<Ref<T>> found;
        for (const Ref<UiDataStorageNode>& component : components) {
            if (component.Is<T>() && (!matching || component->Matches(*matching)))
                found.push_back(component.As<T>());
        }
        return found;
    }

    template <class T>
    Ref<T> FirstComponent() const {
        for (const Ref<UiDataStorageNode>& component : components) {
            if (component.Is<T>()) return component.As<T>();
        }
        return nullptr;
    }

    Ref<UiDataStorageNodeButton> FirstButton() const;
    Ref<UiDataStorageNodeText> FirstText() const;
    Ref<UiDataStorageNodeImage> FirstImage() const;

    void OnAddNode(ReferenceMap& referenceMap) override;
    void OnRemoveNode() override;
};

}  // namespace Halvix
