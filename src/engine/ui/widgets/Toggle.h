#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

class ToggleGroup;

/// A control that each click switches on or off.
class Toggle : public Selectable, public IClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    /// For a change made by code too.
    Event<bool> ValueChanged;

    bool IsOn() const { return isOn; }
    /// The only one that is on in a group that does not allow switching off stays on.
    void SetOn(bool value);

    const Ref<ToggleGroup>& Group() const { return group; }

    void OnPointerClick(const PointerEvent& event) override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    friend class ToggleGroup;

    void Announce();
    void ShowTick(bool instant) const;

    Ref<Graphic> tick;  ///< Shown while it is on.
    Ref<ToggleGroup> group;
    bool isOn = false;
};

/// Keeps at most one of the enabled toggles that name it on.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// Empty when all are off.
    Ref<Toggle> ActiveToggle() const;

    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void Join(Toggle& toggle);
    void Leave(Toggle& toggle) { std::erase(toggles, &toggle); }
    void SwitchOffAllBut(const Toggle& toggle);

    std::vector<Toggle*> toggles;
};

}  // namespace Engine
