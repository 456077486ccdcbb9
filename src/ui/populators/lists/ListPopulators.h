#pragma once

#include <optional>
#include "ui/binding/lists/UiDataStorageNodeCell.h"
#include "ui/binding/lists/UiDataStorageNodeList.h"
#include "ui/manager/scrolling/IUiLocator.h"
#include "ui/populators/UiPopulator.h"

namespace Halvix {

/// A view whose children a scroll view can be sent to.
class UiLocatorContainerPopulator : public UiPopulator, public IUiLocatorContainer {};

/// The view of a row. Binding it to a row's node binds the views inside it to that row's own nodes.
class UiCellPopulator : public UiNodePopulator<UiDataStorageNodeCell>, public IUiLocator {
public:
    static void Describe(Engine::Type<UiCellPopulator>& type);

    void Register(const Ref<UiDataStorageNode>& value) override;
    /// Forgets views that are about to be destroyed.
    void Dereference(const OrderedSet<Ref<UiPopulator>>& populatorSet);

    std::string Id() const override;
    Vector2 Position() const override;
    bool Active() const override { return ActiveAndEnabled(); }

protected:
    bool Setup() override { return static_cast<bool>(node); }
    void Refresh() override {}

private:
    std::vector<Ref<UiPopulator>> Elements() const;

    /// Unless content lists them, every other view on or under this object.
    std::optional<std::vector<Ref<UiPopulator>>> cellElementList;
};

/// Arranges a list's rows as its order node has them.
class UiListOrderPopulator : public UiNodePopulator<UiDataStorageNodeListOrder> {
public:
    void Add(const Ref<UiDataStorageNode>& row, Ref<UiPopulator> view);
    void Remove(const Ref<UiDataStorageNode>& row);

protected:
    bool Setup() override { return static_cast<bool>(node); }
    void Refresh() override;

private:
    /// False, with nothing moved, while the node and the list's view have different rows.
    bool Reorder();

    OrderedMap<Ref<UiDataStorageNode>, Ref<UiPopulator>> map;
    bool modified = false;
};

/// Keeps one clone of a row template for each row of a list node.
class UiListPopulator : public UiNodePopulator<UiDataStorageNodeList, UiLocatorContainerPopulator> {
public:
    static void Describe(Engine::Type<UiListPopulator>& type);

    LocatorMap GetLocators() const override;

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<UiPopulator> FindElement() const;
    void UpdateMap();
    void AddRow(const Ref<UiDataStorageNode>& row);
    void RemoveRow(const Ref<UiDataStorageNode>& row);
    void UpdateDisableMap();

    Ref<UiPopulator> element;  ///< Unless content names it, the first cell under this object.
    Ref<UiListOrderPopulator> order;
    bool orderAfterElement = false;

    OrderedMap<Ref<UiDataStorageNode>, Ref<UiPopulator>> elementMap;
    OrderedSet<Ref<UiDataStorageNode>> disabledElementMap;
};

}  // namespace Halvix
