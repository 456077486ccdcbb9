#pragma once

#include "ui/manager/gui/GuiElements.h"

namespace Halvix {

/// Places its children one after another, over a box if its format has a style. They are rendered where the
/// last CalculateBounds put them; one that was added since waits for the next.
class BaseGuiElementGroup : public BaseGuiElement, public IGuiElementGroup {
public:
    explicit BaseGuiElementGroup(std::function<void()> changed = {})
        : BaseGuiElementGroup(GuiFormat::Blank(), std::move(changed)) {}
    BaseGuiElementGroup(GuiFormat format, std::function<void()> changed);

    /// A child reported a change while it was rendered.
    Event<> OnElementsChanged;

    int NumElements() const { return static_cast<int>(elements.size()); }
    void AddElement(std::shared_ptr<IGuiElement> element) override { elements.push_back(std::move(element)); }
    /// Removes all children.
    void Reset();

    Rect CalculateBounds(const IGuiPositioning& positioning) override;

protected:
    /// Gives the child's rectangle and moves the cursor past it.
    virtual Rect UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) = 0;
    bool RenderElement(const Rect& position) override;

private:
    std::vector<std::shared_ptr<IGuiElement>> elements;
    std::vector<Rect> elementBounds;
    Rect bounds;
};

/// A child without an alignment takes all of the width that is left.
class GuiElementHorizontalGroup final : public BaseGuiElementGroup {
public:
    using BaseGuiElementGroup::BaseGuiElementGroup;

    static auto Create(IGuiElementGroup& group, GuiFormat format = GuiFormat::Blank()) {
        return group.Add<GuiElementHorizontalGroup>(format, nullptr);
    }

private:
    Rect UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) override;
};

class GuiElementVerticalGroup final : public BaseGuiElementGroup {
public:
    using BaseGuiElementGroup::BaseGuiElementGroup;

    static auto Create(IGuiElementGroup& group, GuiFormat format = GuiFormat::Blank()) {
        return group.Add<GuiElementVerticalGroup>(format, nullptr);
    }

private:
    Rect UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) override;
};

}  // namespace Halvix
