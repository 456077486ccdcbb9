#pragma once

#include "ui/binding/controls/ButtonNodes.h"
#include "ui/binding/controls/ValueControlNodes.h"
#include "ui/populators/UiPopulator.h"

namespace Engine {
class InputField;
class Slider;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Halvix {

class AntiButton;

/// Binds a tick box. A change made by game code comes back through the node, as the player's does.
class UiTogglePopulator : public UiNodePopulator<UiDataStorageNodeToggle> {
public:
    static void Describe(Engine::Type<UiTogglePopulator>& type);

    const Ref<Engine::Toggle>& ToggleComponent() const { return toggle; }

protected:
    bool Setup() override;
    void Refresh() override;

private:
    void OnChanged(bool value);

    Ref<Engine::Toggle> toggle;
    Ref<SceneObject> toggleOnSceneObject;  ///< Shown while it is on.
    BooleanValue ticked;
};

/// Says whether all of a group's toggles may be off.
class UiToggleGroupPopulator : public UiNodePopulator<UiDataStorageNodeToggleGroup> {
public:
    static void Describe(Engine::Type<UiToggleGroupPopulator>& type);

    const Ref<Engine::ToggleGroup>& ToggleGroupComponent() const { return toggleGroup; }

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<Engine::ToggleGroup> toggleGroup;
    BooleanValue allowSwitchOff;
};

/// Binds a slider's value. Its range is taken from the node only once.
class UiSliderPopulator : public UiNodePopulator<UiDataStorageNodeSlider> {
public:
    static void Describe(Engine::Type<UiSliderPopulator>& type);

    const Ref<Engine::Slider>& SliderComponent() const { return slider; }

protected:
    bool Setup() override;
    void Refresh() override;

private:
    void OnChanged(float value);

    Ref<Engine::Slider> slider;
    FloatValue sliderValue;
};

/// Reports presses that land outside an object.
class UiAntiButtonPopulator : public UiNodePopulator<UiDataStorageNodeAntiButton> {
public:
    static void Describe(Engine::Type<UiAntiButtonPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override {}
    void Shutdown() override;

private:
    Ref<AntiButton> antiButton;
};

/// Binds a text field. Edits reach game code through the node's events, and leave its string value alone.
class UiInputPopulator : public UiNodePopulator<UiDataStorageNodeInput> {
public:
    static void Describe(Engine::Type<UiInputPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;
    bool UseObservers() const override { return true; }
    void RegisterObservers() override;

private:
    void OnStringValueChanged();

    Ref<Engine::InputField> inputField;
    StringValue stringValue;
    EnumerationValue<UiDataStorageNodeInput::ContentType> contentType;
    IntegerValue characterLimitValue;
    IntegerValue lineLimitValue;
    BooleanValue hideInputValue;
    BooleanValue canEdit;
};

}  // namespace Halvix
