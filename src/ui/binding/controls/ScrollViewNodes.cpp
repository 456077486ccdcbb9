/*
 * Keeps a record for each view of a paged scroll view and tells subscribers what changed in it.
 * Views call RegisterInstance both to announce themselves and to report a new position; it
 * compares the numbers with the record and raises events just for the differences. The
 * FirstInstance getters read one of these records.
 */
#include "ui/binding/controls/ScrollViewNodes.h"

#include "ui/binding/nodes/FirstRecord.h"

namespace Halvix {

void UiDataStorageNodeScrollView::Describe(Engine::Type<UiDataStorageNodeScrollView>& type) {
    type.Base<UiDataStorageNode>()
        .Field("resetNormalizedPosition", &UiDataStorageNodeScrollView::resetNormalizedPosition)
        .Field("normalizedVerticalPosition", &UiDataStorageNodeScrollView::normalizedVerticalPosition)
        .Field("interactable", &UiDataStorageNodeScrollView::interactable)
        .Field("horizontal", &UiDataStorageNodeScrollView::horizontal)
        .Field("vertical", &UiDataStorageNodeScrollView::vertical);
}

void UiDataStorageNodeScrollViewPageSnap::Describe(Engine::Type<UiDataStorageNodeScrollViewPageSnap>& type) {
    type.Base<UiDataStorageNode>()
        .Field("interactable", &UiDataStorageNodeScrollViewPageSnap::interactable)
        .Field("targetPage", &UiDataStorageNodeScrollViewPageSnap::targetPage);
}

// A new record starts at zeros. Registering "a" with page 2 of 5 and priority page 0 raises the
// registration, page and page count events, but not the priority one. Repeating the same call
// raises nothing.
void UiDataStorageNodeScrollViewPageSnap::RegisterInstance(const std::string& instanceId, int page,
                                                           int pageCount, int priorityPage) {
    if (instanceId.empty()) return;
    const auto [entry, added] = instanceMap.try_emplace(instanceId);
    if (added) entry->second = std::make_shared<Instance>();
    // This copy keeps the record alive if a handler unregisters the view. The map entry must not
    // be used after the first event, since it may be gone.
    const std::shared_ptr<Instance> record = entry->second;

    if (added) {
        instanceRegistered(instanceId);
        InstanceHasRegistered(instanceId);
    }
    // The exchange stores the new page before comparing, so handlers see it in the record. The
    // page count and priority page are still the old ones at this point.
    if (std::exchange(record->page, page) != page) {
        instancePageChanged(instanceId);
        InstancePageHasChanged(instanceId, *record);
    }
    if (std::exchange(record->pageCount, pageCount) != pageCount)
        InstancePageCountHasChanged(instanceId, *record);
    if (std::exchange(record->priorityPage, priorityPage) != priorityPage) {
        InstancePriorityPageHasChanged(instanceId, *record);
    }
}

// The identifier is not looked up, so the events are raised for an unregistered view as well.
void UiDataStorageNodeScrollViewPageSnap::DraggedOverLimit(const std::string& instanceId,
                                                           Vector2 draggedOverLimit, bool held) {
    instanceDraggedOverLimit(instanceId, draggedOverLimit, held);
    InstanceHasDraggedOverLimit(instanceId, draggedOverLimit, held);
}

// The empty map is tested first because FirstRecord treats it as an error. The pointer does not
// own the record, so don't keep it beyond the view's registration.
auto UiDataStorageNodeScrollViewPageSnap::FirstInstance() const -> const Instance* {
    return instanceMap.empty() ? nullptr : FirstRecord(instanceMap).get();
}

int UiDataStorageNodeScrollViewPageSnap::FirstInstancePage() const {
    return FirstRecord(instanceMap)->page;
}

int UiDataStorageNodeScrollViewPageSnap::FirstInstancePageCount() const {
    return FirstRecord(instanceMap)->pageCount;
}

int UiDataStorageNodeScrollViewPageSnap::FirstInstancePriorityPage() const {
    return FirstRecord(instanceMap)->priorityPage;
}

void UiDataStorageNodeScrollViewPagePriority::Describe(
    Engine::Type<UiDataStorageNodeScrollViewPagePriority>& type) {
    type.Base<UiDataStorageNode>()
        .Field("priority", &UiDataStorageNodeScrollViewPagePriority::priority)
        .Field("modifier", &UiDataStorageNodeScrollViewPagePriority::modifier);
}

}  // namespace Halvix
