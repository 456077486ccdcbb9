/*
 * Supplies the state names of the general selectors, each from its own source: a bound integer,
 * the device, or an enumeration state that is kept in step with a boolean or a resize. The index,
 * device and notch selectors work out their name when it is read, so they do not depend on a
 * stored enumeration state. The enable and resizable selectors go through SetCurrentState, which
 * also raises stateSetAction.
 */
#include "ui/binding/selectors/SelectorNodes.h"

#include "core/device/DeviceHelper.h"

namespace Halvix {

void UiDataStorageNodeSelectorIndex::Describe(Engine::Type<UiDataStorageNodeSelectorIndex>& type) {
    type.Base<UiDataStorageNodeSelector>().Field("index", &UiDataStorageNodeSelectorIndex::index);
}

// This lists "0" to "31" but sets no limit: an index of 40 still gives the state "40".
std::vector<std::string> UiDataStorageNodeSelectorIndex::StateStringList() const {
    constexpr int listedStates = 32;
    std::vector<std::string> states;
    for (int state = 0; state < listedStates; ++state) states.push_back(std::to_string(state));
    return states;
}

const std::string& UiDataStorageNodeSelectorIndex::CurrentStateString() const {
    // An index without a value reads as "0". The returned reference is to a member that the next
    // call overwrites.
    return stateString = std::to_string(index.ValueOr(0));
}

void UiDataStorageNodeSelectorIndex::SetCurrentStateString(const std::string&) {
    throw InvalidOperationError("Set the index with index.Value");
}

const std::string& UiDataStorageNodeSelectorDevice::CurrentStateString() const {
    // The platform is asked for once, on the first call, and the text then serves every node of
    // this kind.
    static const std::string platform = DeviceHelper::Platform();
    return platform;
}

const std::string& UiDataStorageNodeSelectorNotch::CurrentStateString() const {
    // The name comes from the device and not from the inherited state, so SetCurrentState has no
    // effect on it.
    static const std::string notch = EnumName(DeviceHelper::IsIPhoneX() ? State::IPhoneX : State::None);
    return notch;
}

void UiDataStorageNodeSelectorNotch::SetCurrentStateString(const std::string&) {
    throw InvalidOperationError("The Notch value cannot be set");
}

ScreenQuadrant UiDataStorageNodeSelectorQuadrant::GetQuadrant(bool bottom, bool left) {
    if (left) return bottom ? Quadrant::BottomLeft : Quadrant::TopLeft;
    return bottom ? Quadrant::BottomRight : Quadrant::TopRight;
}

void UiDataStorageNodeEnable::Describe(Engine::Type<UiDataStorageNodeEnable>& type) {
    type.Base<UiDataStorageNodeSelectorEnumeration<State>>().Field("enabledSelf",
                                                                   &UiDataStorageNodeEnable::enabledSelf);
}

void UiDataStorageNodeEnable::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNode::OnInitialise(original);
    // All three events lead to SetCurrentState: set and changed give Enabled or Disabled, unset
    // gives Default.
    enabledSelf.onSet.Add(this, &UiDataStorageNodeEnable::OnSet);
    enabledSelf.onChanged.Add(this, &UiDataStorageNodeEnable::OnChanged);
    enabledSelf.onUnset.Add(this, &UiDataStorageNodeEnable::OnUnset);
}

void UiDataStorageNodeEnable::OnShutdown() {
    // These removals must mirror the additions in OnInitialise, with the same object and methods.
    enabledSelf.onSet.Remove(this, &UiDataStorageNodeEnable::OnSet);
    enabledSelf.onChanged.Remove(this, &UiDataStorageNodeEnable::OnChanged);
    enabledSelf.onUnset.Remove(this, &UiDataStorageNodeEnable::OnUnset);
    UiDataStorageNode::OnShutdown();
}

void UiDataStorageNodeResizableLayoutElement::Describe(
    Engine::Type<UiDataStorageNodeResizableLayoutElement>& type) {
    type.Base<UiDataStorageNodeSelectorEnumeration<State>>().Field(
        "expanded", &UiDataStorageNodeResizableLayoutElement::expanded);
}

void UiDataStorageNodeResizableLayoutElement::OnResized(bool isExpanded) {
    // The event goes out before the state changes, so after OnResizing a handler told of a
    // finished closing still reads Uncontracted.
    ElementHasResized(isExpanded);
    SetCurrentState(isExpanded ? State::Uncontracted : State::Contracted);
}

}  // namespace Halvix
