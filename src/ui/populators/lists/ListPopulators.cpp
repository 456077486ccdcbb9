/*
 * Turns a list node into cloned row views and keeps them in step with it. The list view's Refresh
 * first adds, removes and places rows, then switches them on or off; that order matters because
 * new rows start out switched off. Registering a clone that is a cell passes the row's own nodes
 * on to the views inside it. An optional order view is told of each row added or removed and
 * rearranges the same views by its own node's indices.
 */
#include "ui/populators/lists/ListPopulators.h"

#include <algorithm>
#include <unordered_set>

namespace Halvix {

void UiCellPopulator::Describe(Engine::Type<UiCellPopulator>& type) {
    type.Base<UiNodePopulator>().Field("cellElementList", &UiCellPopulator::cellElementList);
}

std::vector<Ref<UiPopulator>> UiCellPopulator::Elements() const {
    // A stored list wins even when it is empty; the search below runs only when there is none at
    // all.
    if (cellElementList) return *cellElementList;
    auto views = GetComponentsInChildren<UiPopulator>(Engine::Search::All);
    // The search includes this object, and a cell that found itself would make Register call
    // itself.
    std::erase_if(views, [this](const Ref<UiPopulator>& view) { return view.Get() == this; });
    return views;
}

void UiCellPopulator::Register(const Ref<UiDataStorageNode>& value) {
    UiNodePopulator::Register(value);
    if (!node) return;
    for (const Ref<UiPopulator>& view : Elements()) {
        if (!view) continue;
        // The node a view holds now serves as the key for finding its counterpart in the new row.
        // Without a counterpart the view keeps the node it has.
        if (const Ref<UiDataStorageNode> own = node->FindNode(view->Node())) view->Register(own);
    }
}

void UiCellPopulator::Dereference(const OrderedSet<Ref<UiPopulator>>& populatorSet) {
    OrderedSet<Ref<UiPopulator>> kept;
    for (const Ref<UiPopulator>& view : Elements()) {
        if (!populatorSet.contains(view)) kept.insert(view);
    }
    // Storing the result ends the search for good: views added under this object later are not
    // picked up by Register.
    cellElementList = kept.Items();
}

std::string UiCellPopulator::Id() const {
    return node.Readable() ? node->customIdentifier : std::string();
}

Vector2 UiCellPopulator::Position() const {
    const Vector3& position = GetTransform()->LocalPosition();
    return {position.x, position.y};
}

void UiListOrderPopulator::Add(const Ref<UiDataStorageNode>& row, Ref<UiPopulator> view) {
    map.Add(row, std::move(view));
    modified = true;  // The list's view is about to put the rows back in list order.
}

void UiListOrderPopulator::Remove(const Ref<UiDataStorageNode>& row) {
    if (map.erase(row)) modified = true;
}

void UiListOrderPopulator::Refresh() {
    if (!node) return;
    if (node->AcquireModified()) modified = true;
    // A failed attempt leaves the flag set, so the next Refresh tries again, by which time the
    // list view may have caught up.
    if (modified) modified = !Reorder();
}

bool UiListOrderPopulator::Reorder() {
    std::vector<Ref<UiPopulator>> views(map.size());
    for (const auto& [row, view] : map) {
        const int index = node->GetIndex(row);
        // Every index is checked before anything moves. With three views, an index of 3 means the
        // node already counts a row that has no view here.
        if (index < 0 || index >= std::ssize(views)) return false;
        At(views, index) = view;
    }
    int index = 0;
    for (const Ref<UiPopulator>& view : views) view->GetTransform()->SetSiblingIndex(index++);
    return true;
}

void UiListPopulator::Describe(Engine::Type<UiListPopulator>& type) {
    type.Base<UiNodePopulator>()
        .Field("element", &UiListPopulator::element)
        .Field("order", &UiListPopulator::order)
        .Field("orderAfterElement", &UiListPopulator::orderAfterElement);
}

UiListPopulator::LocatorMap UiListPopulator::GetLocators() const {
    LocatorMap locators;
    for (const auto& [row, view] : elementMap) {
        const Ref<IUiLocator> locator = view.As<IUiLocator>();
        // Rows without an id cannot be looked up and are left out. If two rows share an id, the
        // later one replaces the earlier.
        if (locator && !locator->Id().empty()) locators.insert_or_assign(locator->Id(), locator);
    }
    return locators;
}

bool UiListPopulator::Setup() {
    if (element.Empty()) element = FindElement();
    if (!node || !element) return false;
    // The result is ignored because the order view is optional; each use of it tests for null.
    FindWidget(order);
    element->GetSceneObject()->SetActive(false);
    return true;
}

Ref<UiPopulator> UiListPopulator::FindElement() const {
    // Searching from the children keeps a cell on this very object, such as when the list is
    // itself part of a row, from being taken as the template.
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        if (auto cell = child->GetComponentInChildren<UiCellPopulator>(Engine::Search::All)) return cell;
    }
    return nullptr;
}

void UiListPopulator::Refresh() {
    if (!node) return;
    if (node->AcquireModifiedList()) UpdateMap();
    if (node->AcquireModifiedDisableMap()) UpdateDisableMap();
}

void UiListPopulator::UpdateMap() {
    const std::vector<Ref<UiDataStorageNode>> rows = node->Nodes();
    for (const Ref<UiDataStorageNode>& row : rows) {
        // A row that appears twice in the node still gets a single clone.
        if (!elementMap.contains(row)) AddRow(row);
    }

    const std::unordered_set<Ref<UiDataStorageNode>> current(rows.begin(), rows.end());
    // Collected first, since RemoveRow erases from elementMap and must not do so during the walk
    // over it. The copies also keep the row reference valid after the erase.
    std::vector<Ref<UiDataStorageNode>> stale;
    for (const auto& [row, view] : elementMap) {
        if (!current.contains(row)) stale.push_back(row);
    }
    for (const Ref<UiDataStorageNode>& row : stale) RemoveRow(row);

    // With the template at sibling index 2, rows go to 3, 4, 5 and so on when orderAfterElement is
    // set; otherwise they start at 0.
    int index = orderAfterElement ? element->GetTransform()->SiblingIndex() + 1 : 0;
    for (const Ref<UiDataStorageNode>& row : rows)
        elementMap.at(row)->GetTransform()->SetSiblingIndex(index++);
}

void UiListPopulator::AddRow(const Ref<UiDataStorageNode>& row) {
    const Ref<UiPopulator> view = Clone(element, element->GetTransform()->Parent());
    view->Register(row);
    // The template was switched off in Setup, so its clone counts as disabled until
    // UpdateDisableMap finds the row missing from the node's disabled set and activates it.
    disabledElementMap.insert(row);
    elementMap.Add(row, view);
    if (order) order->Add(row, view);
}

void UiListPopulator::RemoveRow(const Ref<UiDataStorageNode>& row) {
    const Ref<UiPopulator> view = elementMap.at(row);
    elementMap.erase(row);
    disabledElementMap.erase(row);
    if (order) order->Remove(row);
    if (!view) return;
    view->GetSceneObject()->SetActive(false);  // Or it would be drawn once more, behind the other rows.
    Destroy(view->GetSceneObject());
}

void UiListPopulator::UpdateDisableMap() {
    std::vector<Ref<SceneObject>> toDisable;
    std::vector<Ref<SceneObject>> toEnable;
    for (const auto& [row, view] : elementMap) {
        if (node->DisabledNodes().contains(row)) {
            // insert and erase report whether the set changed, so only rows whose state flips are
            // touched. If the disabled rows go from A to B, B is switched off, A is switched on
            // and C is left alone.
            if (disabledElementMap.insert(row)) toDisable.push_back(view->GetSceneObject());
        } else if (disabledElementMap.erase(row)) {
            toEnable.push_back(view->GetSceneObject());
        }
    }
    // Applied after the walk, so that nothing set off by SetActive runs while elementMap is being
    // iterated.
    for (const Ref<SceneObject>& object : toDisable) object->SetActive(false);
    for (const Ref<SceneObject>& object : toEnable) object->SetActive(true);
}

}  // namespace Halvix
