/*
 * Stores what the player does to toggles, sliders and tab views in their nodes, and then tells
 * game code. The node's value is set before the events are raised, so handlers can read it there.
 * A toggle without a handler reports on the bus, while a slider only raises its event. A tab view
 * also keeps a record for each of its views.
 */
#include "ui/binding/controls/ValueControlNodes.h"

#include "ui/binding/UiNodeHost.h"
#include "ui/binding/controls/UiNotifications.h"
#include "ui/binding/nodes/FirstRecord.h"

namespace Halvix {

void UiDataStorageNodeToggle::Describe(Engine::Type<UiDataStorageNodeToggle>& type) {
    type.Base<UiDataStorageNode>().Field("ticked", &UiDataStorageNodeToggle::ticked);
}

// The change goes either to the handlers or on the bus, never to both. The value is stored in
// either case.
void UiDataStorageNodeToggle::OnTickedChanged(bool value) {
    ticked.SetValue(value);
    if (tickedAction.HasHandlers()) {
        tickedAction(value);
    } else {
        GetManager()->Trigger(UiToggleNotification(this, value));
    }
}

void UiDataStorageNodeToggleGroup::Describe(Engine::Type<UiDataStorageNodeToggleGroup>& type) {
    type.Base<UiDataStorageNode>().Field("allowSwitchOff", &UiDataStorageNodeToggleGroup::allowSwitchOff);
}

void UiDataStorageNodeSlider::Describe(Engine::Type<UiDataStorageNodeSlider>& type) {
    type.Base<UiDataStorageNode>()
        .Field("pressEnabled", &UiDataStorageNodeSlider::pressEnabled)
        .Field("maximumValue", &UiDataStorageNodeSlider::maximumValue)
        .Field("minimumValue", &UiDataStorageNodeSlider::minimumValue)
        .Field("value", &UiDataStorageNodeSlider::value);
}

void UiDataStorageNodeSlider::OnSliderChanged(float newValue) {
    value.SetValue(newValue);
    valueChangedAction(newValue);
}

void UiDataStorageNodeInput::Describe(Engine::Type<UiDataStorageNodeInput>& type) {
    type.Base<UiDataStorageNode>()
        .Field("stringValue", &UiDataStorageNodeInput::stringValue)
        .Field("contentType", &UiDataStorageNodeInput::contentType)
        .Field("characterLimitValue", &UiDataStorageNodeInput::characterLimitValue)
        .Field("lineLimitValue", &UiDataStorageNodeInput::lineLimitValue)
        .Field("hideInputValue", &UiDataStorageNodeInput::hideInputValue)
        .Field("canEdit", &UiDataStorageNodeInput::canEdit);
}

void UiDataStorageNodeTabView::Describe(Engine::Type<UiDataStorageNodeTabView>& type) {
    type.Base<UiDataStorageNode>()
        .Field("trackChanges", &UiDataStorageNodeTabView::trackChanges)
        .Field("current", &UiDataStorageNodeTabView::current)
        .Field("count", &UiDataStorageNodeTabView::count)
        .Field("minimised", &UiDataStorageNodeTabView::minimised);
}

// Registers a view on its first call and updates it on later ones. If the record's current is 1, a
// call with 2 stores 2 and raises the change event; a second call with 2 stops at the comparison.
// An empty identifier is ignored.
void UiDataStorageNodeTabView::RegisterInstance(const std::string& instanceId, int value) {
    if (instanceId.empty()) return;
    if (instanceMap.try_emplace(instanceId).second) InstanceHasRegistered(instanceId);

    const auto record = instanceMap.find(instanceId);  // A handler may have unregistered it.
    if (record == instanceMap.end() || std::exchange(record->second.current, value) == value) return;
    // With tracking on, the node's own current follows whichever view changed last. It is set
    // before the event, so handlers find both values up to date.
    if (trackChanges) current.SetValue(value);
    InstanceCurrentHasChanged(instanceId);
}

// Needs at least one registered view, as FirstRecord fails on an empty map. The reference points
// at the stored record, so use it before that view is unregistered.
auto UiDataStorageNodeTabView::FirstInstance() const -> const Instance& {
    return FirstRecord(instanceMap);
}

// An index without an entry counts as 0 badges. Using find keeps the query from adding an entry.
int UiDataStorageNodeTabView::GetBadgeCount(int index) const {
    const auto found = badgeCountMap.find(index);
    return found == badgeCountMap.end() ? 0 : found->second;
}

}  // namespace Halvix
