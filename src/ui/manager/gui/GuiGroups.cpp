/*
 * Lays out and draws groups of elements in two passes. CalculateBounds sends a cursor through the
 * children, lets the subclass place each one and stores the rectangles; RenderElement then draws
 * the children at those stored places, not at the position it is given. The two lists match by
 * index, so they are cleared together.
 */
#include "ui/manager/gui/GuiGroups.h"

#include "core/maths/RectExtensions.h"
#include "engine/gui/ImmediateGui.h"

namespace Halvix {

BaseGuiElementGroup::BaseGuiElementGroup(GuiFormat format, std::function<void()> changed)
    : BaseGuiElement(std::move(format)) {
    if (changed) OnElementsChanged.Add(std::move(changed));
}

void BaseGuiElementGroup::Reset() {
    elements.clear();
    elementBounds.clear();
}

Rect BaseGuiElementGroup::CalculateBounds(const IGuiPositioning& positioning) {
    const Rect room = positioning.Position();
    const GuiPadding padding = Padding();
    // Bottom and right padding come off the size here, top and left through the move: a room 50
    // high with 1 above and below leaves 48.
    GuiPositioning cursor(room.Position(), room.Size() - padding.BottomRight());
    cursor.Move(padding.TopLeft());

    // Starting from the padding corner gives even an empty group the size of its padding.
    bounds = {room.Position(), padding.TopLeft()};
    elementBounds.clear();
    for (const auto& element : elements) {
        bounds =
            RectExtensions::Union(bounds, elementBounds.emplace_back(UpdatePositioning(cursor, *element)));
    }
    return bounds = {bounds.Position(), bounds.Size() + padding.BottomRight()};
}

bool BaseGuiElementGroup::RenderElement(const Rect&) {
    if (elements.empty()) return false;
    if (const std::optional<GuiStyle> style = Style())
        Service<Engine::ImmediateGui>().Box(bounds, Label(), *style);

    bool changed = false;
    // Counting the rectangles skips children that have not been measured, and ends the loop if a
    // handler resets the group.
    for (std::size_t i = 0; i < elementBounds.size(); ++i) {
        // Copies, because a child's handler may reset the group.
        const std::shared_ptr<IGuiElement> element = elements[i];
        changed |= element->Render(Rect(elementBounds[i]));
    }
    if (changed) OnElementsChanged();
    // Passed up, so that each enclosing group raises its own event too.
    return changed;
}

Rect GuiElementHorizontalGroup::UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) {
    const Rect room = positioning.Position();
    const Rect own = element.CalculateBounds(positioning);
    const std::optional<GuiAlignment> alignment = element.Alignment();
    // In a room of 200, a child fixed at 50 leaves 150, and an unaligned one after it takes all
    // 150, or more if its content is wider.
    const float width = alignment ? alignment->CalculateWidth(own.width) : std::max(room.width, own.width);
    positioning.MoveHorizontal(width);
    return {room.x, room.y, width, own.height};
}

Rect GuiElementVerticalGroup::UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) {
    const Rect room = positioning.Position();
    const Rect own = element.CalculateBounds(positioning);
    positioning.MoveVertical(own.height);
    // Children are stretched to the width of the room, but one that is wider keeps its own width.
    return {room.x, room.y, std::max(room.width, own.width), own.height};
}

}  // namespace Halvix
