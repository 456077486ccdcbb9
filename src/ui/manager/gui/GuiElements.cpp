/*
 * Connects GUI elements to the immediate-mode GUI service: skin styles, measuring and drawing.
 * Render sets up the shared enabled flag, hands over to the element's RenderElement and passes its
 * result up, which is how a group learns that a child changed.
 */
#include "ui/manager/gui/GuiElements.h"

#include "engine/gui/ImmediateGui.h"

namespace Halvix {
namespace {

Engine::ImmediateGui& Gui() {
    return Service<Engine::ImmediateGui>();
}

}  // namespace

GuiFormat GuiFormat::Box() {
    return GuiFormat(Gui().skin.box);
}

GuiFormat GuiFormat::Button() {
    return GuiFormat(Gui().skin.button);
}

GuiFormat GuiFormat::Label() {
    return GuiFormat(Gui().skin.label);
}

Rect BaseGuiElement::CalculateBounds(const IGuiPositioning& positioning) {
    const Vector2 size = Gui().Measure(Label(), Style().value_or(GuiStyle()));
    return {positioning.Position().Position(), format.CalculatePaddedSize(size)};
}

bool BaseGuiElement::Render(const Rect& position) {
    // The flag belongs to the whole GUI, so the old value is put back for whatever is drawn next.
    const bool wasEnabled = std::exchange(Gui().enabled, Enabled());
    const bool changed = RenderElement(position);
    Gui().enabled = wasEnabled;
    return changed;
}

std::optional<GuiStyle> GuiElementLabel::DefaultStyle() const {
    return Gui().skin.label;
}

bool GuiElementLabel::RenderElement(const Rect& position) {
    // Style has a value here even if the format has none, because DefaultStyle supplies the
    // skin's.
    Gui().Label(position, Label(), *Style());
    return false;
}

GuiElementButton::GuiElementButton(GuiFormat format, std::function<void()> pressed)
    : BaseGuiElement(std::move(format)) {
    if (pressed) OnPressed.Add(std::move(pressed));
}

std::optional<GuiStyle> GuiElementButton::DefaultStyle() const {
    return Gui().skin.button;
}

bool GuiElementButton::RenderElement(const Rect& position) {
    if (Gui().Button(position, Label(), *Style())) OnPressed();
    // A press is reported by the event alone, so it does not count as a change for the enclosing
    // group.
    return false;
}

std::optional<GuiStyle> GuiElementToggle::DefaultStyle() const {
    return Gui().skin.toggle;
}

bool GuiElementToggle::RenderElement(const Rect& position) {
    // This runs in every pass; SetValue drops an equal value, so handlers hear only real flips.
    SetValue(Gui().Toggle(position, Value(), Label(), *Style()));
    return TakeChange();
}

}  // namespace Halvix
