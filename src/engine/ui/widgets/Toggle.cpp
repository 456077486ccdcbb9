/*
 * Switches a toggle by click or from code, and lets a group turn the others off when one goes on.
 * Toggles join their group when enabled and leave it when disabled, which keeps the group's plain
 * pointers current. SetOn asks the group first, then changes the state and announces it.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Property("isOn", &Toggle::IsOn, &Toggle::SetOn)
        .Field("tick", &Toggle::tick)
        .Field("group", &Toggle::group);
}

void Toggle::SetOn(bool value) {
    if (isOn == value) return;
    const bool grouped = ActiveAndEnabled() && group && group->ActiveAndEnabled();
    if (grouped && !value && !group->allowSwitchOff) return;
    isOn = value;
    // By now this toggle is on, so listeners of the others never find the whole group off.
    if (grouped && value) group->SwitchOffAllBut(*this);
    Announce();
}

void Toggle::Announce() {
    if (ActiveAndEnabled()) ShowTick(false);
    ValueChanged(isOn);
}

void Toggle::ShowTick(bool instant) const {
    FadeTint(tick, Colour::White().WithAlpha(isOn ? 1 : 0), instant);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) SetOn(!isOn);
}

void Toggle::HandleEnabled() {
    Selectable::HandleEnabled();
    ShowTick(true);
    if (group) group->Join(*this);
}

void Toggle::HandleDisabled() {
    if (group) group->Leave(*this);
    Selectable::HandleDisabled();
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Base<Component>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(toggles, &Toggle::IsOn);
    return found == toggles.end() ? nullptr : *found;
}

void ToggleGroup::Join(Toggle& toggle) {
    toggles.push_back(&toggle);
    // The latest to join wins over those already on.
    if (toggle.isOn && Enabled()) SwitchOffAllBut(toggle);
}

void ToggleGroup::SwitchOffAllBut(const Toggle& toggle) {
    // A copy, since a listener may enable or disable toggles and so change the list.
    for (Toggle* other : std::vector(toggles)) {
        // Bypasses SetOn, which would refuse to switch off here. Toggles that were off already
        // announce nothing.
        if (other != &toggle && std::exchange(other->isOn, false)) other->Announce();
    }
}

}  // namespace Engine
