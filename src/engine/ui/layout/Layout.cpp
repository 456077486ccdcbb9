/*
 * Collects the layouts that need rebuilding and rebuilds them in rounds. MarkForRebuild climbs to
 * the outermost group and queues it once, and RebuildMarked empties the queue, shallowest first. A
 * rebuild measures from the children up and arranges from the parent down, first for the width and
 * then for the height. RebuildNow skips the queue.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <climits>

#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/events/Handlers.h"

namespace Engine::Layout {
namespace {

/// A layout can mark those nested in it. Any still marked after this many rounds wait for the next frame.
constexpr int MostRounds = 16;

struct Queue {
    /// The canvas system is what empties the queue.
    explicit Queue(Runtime& runtime) { runtime.Get<CanvasSystem>(); }

    std::vector<Ref<RectTransform>> marked;
    // Kept apart from the marked ones because a rebuild may mark more while this list is being
    // walked.
    std::vector<std::pair<int, Ref<RectTransform>>> round;  ///< With their depths.
    // A stack, as one rebuild can start another through RebuildNow.
    std::vector<const RectTransform*> rebuilding;
    bool flushing = false;
};

/// The say of the elements with the highest priority on one size.
struct Vote {
    // A negative size is no vote. A higher priority replaces the value even with a smaller one,
    // and equal priorities keep the larger: 50 at priority 1 beats 80 at 0, but 70 at 1 then
    // replaces it.
    void Add(float size, int itsPriority) {
        if (size < 0 || itsPriority < priority) return;
        value = itsPriority > priority ? size : std::max(value, size);
        priority = itsPriority;
    }

    float value = 0;
    int priority = INT_MIN;
};

bool HasGroup(const RectTransform& rect) {
    bool found = false;
    ForEachEnabled<ILayoutController>(*rect.GetSceneObject(),
                                      [&](auto& controller) { found |= controller.ArrangesChildren(); });
    return found;
}

int DepthOf(const Transform& transform) {
    int depth = 0;
    for (Ref<Transform> above = transform.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

/// The measuring and arranging of one axis.
struct Pass {
    template <class Visitor>
    void ForEachChild(const RectTransform& rect, Visitor visit) const {
        if (!everything && !HasGroup(rect)) return;
        for (int i = 0; i < rect.ChildCount(); ++i) {
            RectTransform* child = RectTransform::From(rect.Child(i));
            if (child && child->GetSceneObject()->ActiveSelf()) visit(*child);
        }
    }

    // Children go first, so that a group can add up sizes that are already current.
    void Measure(RectTransform& rect) const {
        ForEachChild(rect, [&](RectTransform& child) { Measure(child); });
        ForEachEnabled<ILayoutElement>(*rect.GetSceneObject(), [&](auto& element) { element.Measure(axis); });
    }

    void Arrange(RectTransform& rect) const {
        // Controllers that size their own object run before those that place children, which need
        // that size. The children follow once they have been placed.
        for (const bool groups : {false, true}) {
            ForEachEnabled<ILayoutController>(*rect.GetSceneObject(), [&](auto& controller) {
                if (controller.ArrangesChildren() == groups) controller.Arrange(axis);
            });
        }
        ForEachChild(rect, [&](RectTransform& child) { Arrange(child); });
    }

    Axis axis;
    bool everything;  ///< Otherwise only the children of groups, as any others are layouts of their own.
};

void Rebuild(RectTransform& root, bool everything) {
    Queue& queue = Service<Queue>();
    queue.rebuilding.push_back(&root);
    Runtime::Current().Guard([&] {
        // The width is finished before the height is measured, since a height can depend on it, as
        // with a grid that wraps.
        for (const Pass pass : {Pass{AxisX, everything}, Pass{AxisY, everything}}) {
            pass.Measure(root);
            pass.Arrange(root);
        }
    });
    // An entry left here would make MarkForRebuild ignore this root from then on.
    queue.rebuilding.pop_back();
}

}  // namespace

LayoutSizes SizesOf(const RectTransform& rect, Axis axis) {
    Vote min, preferred, flexible;
    ForEachEnabled<ILayoutElement>(*rect.GetSceneObject(), [&](const ILayoutElement& element) {
        const int priority = element.LayoutPriority();
        min.Add(element.MinSize(axis), priority);
        preferred.Add(element.PreferredSize(axis), priority);
        flexible.Add(element.FlexibleSize(axis), priority);
    });
    // A minimum of 60 lifts a preferred 40 to 60.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool IsIgnored(const RectTransform& rect) {
    bool ignored = false;
    ForEachEnabled<ILayoutElement>(*rect.GetSceneObject(),
                                   [&](auto& element) { ignored |= element.IgnoreLayout(); });
    return ignored;
}

void MarkForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    // Stops below the first parent without a group, as a change in size cannot disturb the placing
    // of children there.
    for (RectTransform* above; (above = root->ParentRect()) && HasGroup(*above);) root = above;
    if (root->parts.layoutMarked || !root->GetSceneObject()->ActiveInHierarchy()) return;
    Queue& queue = Service<Queue>();
    // Changes that a rebuild makes to its own layout must not queue it again, or it would come
    // back round after round.
    if (std::ranges::find(queue.rebuilding, root) != queue.rebuilding.end()) return;
    root->parts.layoutMarked = true;
    queue.marked.emplace_back(root);
}

void RebuildNow(RectTransform& rect) {
    Rebuild(rect, true);
}

void RebuildMarked() {
    Queue& queue = Service<Queue>();
    // A call from within a rebuild returns at once, and what it wanted is picked up by the loop
    // already running.
    if (std::exchange(queue.flushing, true)) return;
    for (int round = 0; round < MostRounds && !queue.marked.empty(); ++round) {
        for (const Ref<RectTransform>& root : queue.marked) {
            if (root) queue.round.emplace_back(DepthOf(*root), root);
        }
        queue.marked.clear();
        // Outer layouts come first because they can resize the nested ones.
        std::ranges::sort(queue.round, {}, [](const auto& entry) { return entry.first; });
        for (const auto& [depth, root] : queue.round) {
            // Checked again, as an earlier rebuild in this round may have destroyed it.
            if (!root) continue;
            // Cleared for an inactive root too, which could otherwise never be marked again.
            root->parts.layoutMarked = false;
            if (root->GetSceneObject()->ActiveInHierarchy()) Rebuild(*root, false);
        }
        queue.round.clear();
    }
    queue.flushing = false;
}

}  // namespace Engine::Layout
