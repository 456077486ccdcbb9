/*
 * Joins toggles, toggle groups, sliders, outside-press detectors and text fields to their data
 * nodes. Setup finds the widget, pairs node values with the widget's present state as the
 * fallback, and subscribes to the widget's events where it has input to report. Refresh writes the
 * paired values to the widget, while the player's input goes the other way, from those events to
 * the node. Refresh uses the widget without a check, so it relies on Setup having returned true.
 */
#include "ui/populators/controls/ValueInputPopulators.h"

#include "engine/text/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "ui/manager/controls/HalvixButton.h"

namespace Halvix {

void UiTogglePopulator::Describe(Engine::Type<UiTogglePopulator>& type) {
    type.Base<UiNodePopulator>()
        .Field("toggle", &UiTogglePopulator::toggle)
        .Field("toggleOnSceneObject", &UiTogglePopulator::toggleOnSceneObject);
}

bool UiTogglePopulator::Setup() {
    if (!node || !FindWidget(toggle)) return false;
    toggle->ValueChanged.Add(this, &UiTogglePopulator::OnChanged);
    ticked = Wrap(node->ticked, toggle->IsOn());
    // A toggle that already agrees with the node need not raise ValueChanged at the first Refresh,
    // so the dependent object is brought into line here.
    if (toggleOnSceneObject) toggleOnSceneObject->SetActive(ticked.Value());
    return true;
}

void UiTogglePopulator::Refresh() {
    toggle->SetOn(ticked.Value());
}

void UiTogglePopulator::OnChanged(bool value) {
    if (toggleOnSceneObject) toggleOnSceneObject->SetActive(value);
    if (node) node->OnTickedChanged(value);
}

void UiToggleGroupPopulator::Describe(Engine::Type<UiToggleGroupPopulator>& type) {
    type.Base<UiNodePopulator>().Field("toggleGroup", &UiToggleGroupPopulator::toggleGroup);
}

bool UiToggleGroupPopulator::Setup() {
    if (!node || !FindWidget(toggleGroup)) return false;
    // Nothing is subscribed here: the setting goes one way, from the node to the group.
    allowSwitchOff = Wrap(node->allowSwitchOff, toggleGroup->allowSwitchOff);
    return true;
}

void UiToggleGroupPopulator::Refresh() {
    toggleGroup->allowSwitchOff = allowSwitchOff.Value();
}

void UiSliderPopulator::Describe(Engine::Type<UiSliderPopulator>& type) {
    type.Base<UiNodePopulator>().Field("slider", &UiSliderPopulator::slider);
}

bool UiSliderPopulator::Setup() {
    if (!node || !FindWidget(slider)) return false;
    // Read before the range changes, so that the fallback is the authored value and not one pushed
    // by the node's range.
    sliderValue = Wrap(node->value, slider->Value());
    // Before subscribing: a new range can push the slider's value, which must not replace the node's.
    slider->SetMinValue(node->minimumValue.ValueOr(slider->MinValue()));
    // A bound that the node leaves unset stays as authored: a minimum of 5 alone turns a range of
    // 0 to 10 into 5 to 10.
    slider->SetMaxValue(node->maximumValue.ValueOr(slider->MaxValue()));
    slider->ValueChanged.Add(this, &UiSliderPopulator::OnChanged);
    return true;
}

void UiSliderPopulator::Refresh() {
    slider->SetValue(sliderValue.Value());
}

void UiSliderPopulator::OnChanged(float value) {
    if (node) node->OnSliderChanged(value);
}

void UiAntiButtonPopulator::Describe(Engine::Type<UiAntiButtonPopulator>& type) {
    type.Base<UiNodePopulator>().Field("antiButton", &UiAntiButtonPopulator::antiButton);
}

bool UiAntiButtonPopulator::Setup() {
    if (!node || !FindWidget(antiButton)) return false;
    // The events go straight to the node, so Shutdown must name the same node and methods to take
    // them off again.
    antiButton->onPressedDown.Add(node, &UiDataStorageNodeAntiButton::OnPressedDown);
    antiButton->onPressedUp.Add(node, &UiDataStorageNodeAntiButton::OnPressedUp);
    return true;
}

void UiAntiButtonPopulator::Shutdown() {
    if (!antiButton.Readable()) return;
    antiButton->onPressedDown.Remove(node, &UiDataStorageNodeAntiButton::OnPressedDown);
    antiButton->onPressedUp.Remove(node, &UiDataStorageNodeAntiButton::OnPressedUp);
}

void UiInputPopulator::Describe(Engine::Type<UiInputPopulator>& type) {
    type.Base<UiNodePopulator>().Field("inputField", &UiInputPopulator::inputField);
}

bool UiInputPopulator::Setup() {
    if (!node || !FindWidget(inputField)) return false;
    stringValue = Wrap(node->stringValue, inputField->Text());
    contentType = Wrap(node->contentType, inputField->ContentType());
    characterLimitValue = Wrap(node->characterLimitValue, inputField->CharacterLimit());
    lineLimitValue = Wrap(node->lineLimitValue, inputField->LineLimit());
    hideInputValue = Wrap(node->hideInputValue, inputField->HideMobileInput());
    canEdit = Wrap(node->canEdit, inputField->Interactable());

    // The text is set before subscribing, so that this first value does not reach the node as if
    // the player had typed it.
    inputField->SetText(stringValue.Value());
    inputField->TextHasChanged.Add(node, &UiDataStorageNodeInput::OnChanged);
    inputField->EditHasEnded.Add(node, &UiDataStorageNodeInput::OnComplete);
    node->stringValue.onChanged.Add(this, &UiInputPopulator::OnStringValueChanged);
    // Unsetting must reach the field too, since the wrapped value then gives the fallback text.
    node->stringValue.onUnset.Add(this, &UiInputPopulator::OnStringValueChanged);
    return true;
}

void UiInputPopulator::RegisterObservers() {
    RegisterForObservation(contentType, characterLimitValue, lineLimitValue, hideInputValue, canEdit);
}

// Leaves the text out on purpose: the player's edits do not change the node's string, so writing
// it here would undo them whenever, say, canEdit changed. OnStringValueChanged writes the text
// instead.
void UiInputPopulator::Refresh() {
    inputField->SetContentType(contentType.Value());
    inputField->SetCharacterLimit(characterLimitValue.Value());
    inputField->SetLineLimit(lineLimitValue.Value());
    inputField->SetHideMobileInput(hideInputValue.Value());
    inputField->SetInteractable(canEdit.Value());
    // Comes last, so that the field is selected with its limits and its interactable state already
    // in place.
    if (node && node->AcquireSelected()) inputField->Select();
}

void UiInputPopulator::Shutdown() {
    // The node's side is undone first, because the return below for an unreadable field would
    // otherwise leave these subscriptions behind.
    if (node.Readable()) {
        node->stringValue.onChanged.RemoveAll(this);
        node->stringValue.onUnset.RemoveAll(this);
    }
    if (!inputField.Readable()) return;
    inputField->TextHasChanged.Remove(node, &UiDataStorageNodeInput::OnChanged);
    inputField->EditHasEnded.Remove(node, &UiDataStorageNodeInput::OnComplete);
}

void UiInputPopulator::OnStringValueChanged() {
    inputField->SetText(stringValue.Value());
}

}  // namespace Halvix
