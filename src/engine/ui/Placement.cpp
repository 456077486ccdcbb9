/*
 * Turns authored placement into anchors, pivot, size and position on a RectTransform. A bare name
 * or list is read as anchors alone, while a map is applied key by key in a fixed order, whatever
 * order it was written in. That order matters because the anchors decide whether an axis
 * stretches, and sizes and margins are worked out from that.
 */
#include "engine/ui/Placement.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

struct AnchorPreset {
    std::string_view name;
    Area anchors;
};

constexpr AnchorPreset Presets[] = {
    {"top-left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"top-stretch", {{0, 1}, {1, 1}}},
    {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"left-stretch", {{0, 0}, {0, 1}}},
    {"centre-stretch", {{0.5f, 0}, {0.5f, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},
};

constexpr std::string_view Keys[] = {"anchors", "pivot", "size", "width", "height", "margins", "position"};

Vector2 PairOf(const ContentNode& node) {
    if (node.IsScalar()) return Vector2::One() * node.Number();
    if (node.Items().size() != 2) node.Complain("Expected one number or two");
    return {node.children[0].Number(), node.children[1].Number()};
}

Area AnchorsOf(const ContentNode& node) {
    if (node.IsScalar()) {
        const auto preset = std::ranges::find(Presets, node.Text(), &AnchorPreset::name);
        if (preset == std::end(Presets)) node.Complain("There are no anchors called \"" + node.Text() + "\"");
        return preset->anchors;
    }
    const auto& items = node.Items();
    // Both corners become the same point, so two numbers never stretch an axis.
    if (items.size() == 2) return {PairOf(node), PairOf(node)};
    if (items.size() != 4) node.Complain("Anchors are a name, [x, y] or [left, bottom, right, top]");
    return {{items[0].Number(), items[1].Number()}, {items[2].Number(), items[3].Number()}};
}

bool Stretches(const RectTransform& rect, Axis axis) {
    return rect.AnchorMin()[axis] != rect.AnchorMax()[axis];
}

void ApplyAnchors(RectTransform& rect, const ContentNode& node) {
    const Area anchors = AnchorsOf(node);
    rect.SetAnchors(anchors.min, anchors.max);
    // A preset also puts the pivot midway between its anchors: "top-left" gives (0, 1) and
    // "top-stretch" gives (0.5, 1). Anchors written as numbers get a centred pivot.
    rect.SetPivot(node.IsScalar() ? (anchors.min + anchors.max) / 2 : Vector2(0.5f, 0.5f));
    const Vector2 size = rect.SizeDelta();
    // A stretched axis drops its old size delta and so fills its anchors exactly; a leftover 100
    // would make it 100 units larger than that space.
    rect.SetSizeDelta({Stretches(rect, AxisX) ? 0 : size.x, Stretches(rect, AxisY) ? 0 : size.y});
}

void ApplySize(RectTransform& rect, Axis axis, float length, const ContentNode& node) {
    if (Stretches(rect, axis)) node.Complain("A stretched side takes margins, not a size");
    rect.SetSize(axis, length);
}

void ApplyMargins(RectTransform& rect, const Edges& margins) {
    const Vector2 low(margins.left, margins.bottom), high(margins.right, margins.top);
    Vector2 size = rect.SizeDelta(), position;
    for (const Axis axis : {AxisX, AxisY}) {
        // With margins of 10 and 20 on a stretched axis the size delta is -30. A pivot of 0.5 then
        // gives a position of -5, which puts the edges 10 and 20 inside the anchors.
        if (Stretches(rect, axis)) size[axis] = -low[axis] - high[axis];
        // Without stretching, the anchor picks the margin that counts: at 0 the position is the
        // low margin, at 1 it is minus the high one, and at 0.5 it is halfway between these two.
        const float share = Stretches(rect, axis) ? rect.Pivot()[axis] : rect.AnchorMin()[axis];
        position[axis] = Maths::LerpUnclamped(low[axis], -high[axis], share);
    }
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

}  // namespace

void ApplyPlacement(RectTransform& rect, const ContentNode& placement) {
    if (placement.IsScalar() || placement.IsList()) return ApplyAnchors(rect, placement);
    for (const ContentNode& entry : placement.Entries()) {
        if (std::ranges::find(Keys, entry.key) == std::end(Keys)) {
            entry.Complain("A rect has no \"" + entry.key + "\"");
        }
    }
    // Anchors come first because they reset the pivot. An explicit pivot must follow them, and
    // precede the margins, which use it on stretched axes.
    if (const ContentNode* node = placement.Find("anchors")) ApplyAnchors(rect, *node);
    if (const ContentNode* node = placement.Find("pivot")) rect.SetPivot(PairOf(*node));
    if (const ContentNode* node = placement.Find("size")) {
        for (const Axis axis : {AxisX, AxisY}) ApplySize(rect, axis, PairOf(*node)[axis], *node);
    }
    // Applied after "size", so a size of 100 with a width of 40 ends up 40 by 100.
    if (const ContentNode* node = placement.Find("width")) ApplySize(rect, AxisX, node->Number(), *node);
    if (const ContentNode* node = placement.Find("height")) ApplySize(rect, AxisY, node->Number(), *node);
    const ContentNode* margins = placement.Find("margins");
    if (margins) ApplyMargins(rect, Edges::Read(*margins));
    if (const ContentNode* node = placement.Find("position")) {
        // With margins, the position is an offset from where they put the rectangle: 10 from the
        // margins and 5 here make 15. Without them it replaces the old position.
        rect.SetAnchoredPosition(PairOf(*node) + (margins ? rect.AnchoredPosition() : Vector2()));
    }
}

}  // namespace Engine
