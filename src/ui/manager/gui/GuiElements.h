/*
 * Defines the nodes of a GUI tree and the leaf elements that show text, take presses, hold a value
 * or leave a gap. CalculateBounds measures a node from a cursor, and Render later draws it in the
 * rectangle it is given and returns whether something changed. The base class handles format and
 * enabled state and leaves the drawing to RenderElement. Static Create functions build an element
 * inside a group and return it, so the caller can attach handlers or change it afterwards.
 */
#pragma once

#include <functional>
#include <memory>

#include "ui/manager/gui/GuiFormat.h"
#include "ui/manager/gui/GuiPositioning.h"

namespace Halvix {

/// A node of a tree that is built once, and measured and rendered in every immediate-mode GUI pass.
class IGuiElement {
public:
    virtual ~IGuiElement() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    // The cursor is const here: an element only measures from it, and the group that holds the
    // element moves it on.
    virtual Rect CalculateBounds(const IGuiPositioning& positioning) = 0;
    virtual GuiPadding Padding() const = 0;
    // Empty means no limits were given, which a horizontal group takes as leave to hand over all
    // the width that is left.
    virtual std::optional<GuiAlignment> Alignment() const = 0;
    /// True when something changed.
    virtual bool Render(const Rect& position) = 0;
};

// The inheritance is virtual so that a class which is both a BaseGuiElement and a group has one
// IGuiElement part. With two, converting it to an IGuiElement would be ambiguous.
class IGuiElementGroup : public virtual IGuiElement {
public:
    virtual void AddElement(std::shared_ptr<IGuiElement> element) = 0;

    /// Makes an element and adds it.
    template <class Element, class... Args>
    std::shared_ptr<Element> Add(Args&&... args) {
        auto element = std::make_shared<Element>(std::forward<Args>(args)...);
        // The group and the caller share ownership, so the returned pointer stays valid after the
        // group drops the element.
        AddElement(element);
        return element;
    }
};

/// An element that is as large as its format's content.
class BaseGuiElement : public virtual IGuiElement {
public:
    explicit BaseGuiElement(GuiFormat format) : format(std::move(format)) {}

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Rect CalculateBounds(const IGuiPositioning& positioning) override;
    GuiPadding Padding() const override { return format.Padding(); }
    std::optional<GuiAlignment> Alignment() const override { return format.Alignment(); }
    bool Render(const Rect& position) override;
    virtual void Dispose() {}

protected:
    // Empty by default: a group whose format has no style then draws no box.
    virtual std::optional<GuiStyle> DefaultStyle() const { return std::nullopt; }
    virtual bool RenderElement(const Rect& position) = 0;

    const GuiContent& Label() const { return format.Content(); }
    // The format's own style wins; the default is asked for only when there is none.
    std::optional<GuiStyle> Style() const { return format.HasStyle() ? format.Style() : DefaultStyle(); }

private:
    GuiFormat format;
    bool enabled = true;
};

/// An element with a value that the user can change.
template <class T>
class BaseGuiElementValue : public BaseGuiElement {
public:
    // The initial value goes straight into the field, so the handler is not called for it.
    BaseGuiElementValue(GuiFormat format, T initialValue, std::function<void(T)> changed = {})
        : BaseGuiElement(std::move(format)), internalValue(std::move(initialValue)) {
        if (changed) OnValueChanged.Add(std::move(changed));
    }

    /// With the new value, while the old one is still stored.
    Event<T> OnValueChanged;

    const T& Value() const { return internalValue; }

protected:
    void SetValue(T value) {
        // Without this check, a control that writes its value back in each pass would raise the
        // event each time.
        if (value == internalValue) return;
        OnValueChanged(value);
        internalValue = std::move(value);
        valueHasChanged = true;
    }

    /// Each change is reported once.
    bool TakeChange() { return std::exchange(valueHasChanged, false); }

private:
    T internalValue;
    // Set by SetValue and held until TakeChange reads it, so a change made between two passes is
    // still reported by the next render.
    bool valueHasChanged = false;
};

class GuiElementLabel final : public BaseGuiElement {
public:
    using BaseGuiElement::BaseGuiElement;

    static auto Create(IGuiElementGroup& group, GuiFormat format) {
        return group.Add<GuiElementLabel>(format);
    }

private:
    std::optional<GuiStyle> DefaultStyle() const override;
    bool RenderElement(const Rect& position) override;
};

class GuiElementButton final : public BaseGuiElement {
public:
    // An empty function is accepted and adds no handler.
    GuiElementButton(GuiFormat format, std::function<void()> pressed);

    static auto Create(IGuiElementGroup& group, GuiFormat format, std::function<void()> pressed) {
        return group.Add<GuiElementButton>(format, pressed);
    }

    // Raised in the middle of rendering, while the enclosing groups are still going through their
    // children.
    Event<> OnPressed;

private:
    std::optional<GuiStyle> DefaultStyle() const override;
    bool RenderElement(const Rect& position) override;
};

class GuiElementToggle final : public BaseGuiElementValue<bool> {
public:
    using BaseGuiElementValue::BaseGuiElementValue;

    static auto Create(IGuiElementGroup& group, GuiFormat format, bool initialValue,
                       std::function<void(bool)> changed) {
        return group.Add<GuiElementToggle>(format, initialValue, changed);
    }

private:
    std::optional<GuiStyle> DefaultStyle() const override;
    bool RenderElement(const Rect& position) override;
};

/// Empty room between elements.
class GuiElementSpacing final : public BaseGuiElement {
public:
    // The fixed alignment makes a horizontal group reserve just this width; without one, the gap
    // would swallow the rest of the row. A width of 0 stays 0, because a limit of 0 does not
    // apply.
    explicit GuiElementSpacing(Vector2 spacing)
        : BaseGuiElement({GuiContent(), std::nullopt, GuiPadding::Zero(), GuiAlignment::FixedSize(spacing)}),
          spacing(spacing) {}

    static auto Create(IGuiElementGroup& group, Vector2 spacing) {
        return group.Add<GuiElementSpacing>(spacing);
    }
    static auto Create(IGuiElementGroup& group, float horizontalSpacing, float verticalSpacing) {
        return Create(group, Vector2(horizontalSpacing, verticalSpacing));
    }
    static auto Create(IGuiElementGroup& group, float spacing) { return Create(group, spacing, spacing); }
    static auto CreateDefault(IGuiElementGroup& group) { return Create(group, 4); }

    // Skips the text measuring of the base class, as there is no content, and reports the exact
    // gap.
    Rect CalculateBounds(const IGuiPositioning& positioning) override {
        return {positioning.Position().Position(), spacing};
    }

private:
    bool RenderElement(const Rect&) override { return false; }

    Vector2 spacing;
};

}  // namespace Halvix
