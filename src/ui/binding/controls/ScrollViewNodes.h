#pragma once

#include "ui/binding/values/DataValues.h"

namespace Halvix {

class UiDataStorageNodeScrollView : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeScrollView>& type);

    Event<> startedScrolling;

    bool resetNormalizedPosition = false;  ///< While it is set, the view stays at (0, 0).
    FloatValue normalizedVerticalPosition;
    BooleanValue interactable;
    BooleanValue horizontal;
    BooleanValue vertical;

    void OnStartedScrolling() { startedScrolling(); }
};

/// A scroll view that snaps to pages. Each of its views reports where it stands, under its own identifier.
class UiDataStorageNodeScrollViewPageSnap : public UiDataStorageNode {
public:
    struct Instance {
        int page = 0;
        int pageCount = 0;
        int priorityPage = 0;
    };

    static void Describe(Engine::Type<UiDataStorageNodeScrollViewPageSnap>& type);

    BooleanValue interactable;
    IntegerValue targetPage;

    Event<const std::string&> instanceRegistered;
    Event<const std::string&> InstanceHasRegistered;
    Event<const std::string&> instancePageChanged;
    Event<const std::string&, const Instance&> InstancePageHasChanged;
    Event<const std::string&, const Instance&> InstancePageCountHasChanged;
    Event<const std::string&, const Instance&> InstancePriorityPageHasChanged;
    /// With the drag beyond the limit, and whether it is still held.
    Event<const std::string&, Vector2, bool> instanceDraggedOverLimit;
    Event<const std::string&, Vector2, bool> InstanceHasDraggedOverLimit;

    /// An empty identifier is ignored.
    void RegisterInstance(const std::string& instanceId, int page, int pageCount, int priorityPage);
    void UnregisterInstance(const std::string& instanceId) { instanceMap.erase(instanceId); }
    void DraggedOverLimit(const std::string& instanceId, Vector2 draggedOverLimit, bool held);

    int InstanceCount() const { return static_cast<int>(instanceMap.size()); }
    /// Null with no view, when the three below are an InvalidOperationError.
    const Instance* FirstInstance() const;
    int FirstInstancePage() const;
    int FirstInstancePageCount() const;
    int FirstInstancePriorityPage() const;

private:
    /// Shared, since a handler may unregister the view whose record it was given.
    OrderedMap<std::string, std::shared_ptr<Instance>> instanceMap;
};

/// One page's claim to be shown first: `priority` plus `modifier`.
class UiDataStorageNodeScrollViewPagePriority : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeScrollViewPagePriority>& type);

    IntegerValue priority;
    IntegerValue modifier;
};

}  // namespace Halvix
