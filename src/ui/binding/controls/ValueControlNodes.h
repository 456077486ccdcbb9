#pragma once

#include "engine/text/InputRules.h"
#include "ui/binding/values/DataValues.h"

// The nodes of the controls with which the player chooses a value.
namespace Halvix {

/// A tick box. A change that has no handler goes on the bus as a UiToggleNotification.
class UiDataStorageNodeToggle : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeToggle>& type);

    BooleanValue ticked;
    Event<bool> tickedAction;

    void OnTickedChanged(bool value);
};

class UiDataStorageNodeToggleGroup : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeToggleGroup>& type);

    BooleanValue allowSwitchOff;
};

class UiDataStorageNodeSlider : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeSlider>& type);

    BooleanValue pressEnabled;
    FloatValue maximumValue;
    FloatValue minimumValue;
    FloatValue value;
    Event<float> valueChangedAction;

    void OnSliderChanged(float newValue);
};

using InputContentTypeValue = EnumerationValue<Engine::InputContentType>;
class UiDataStorageNodeInputContentTypeValue : public UiDataStorageNodeValue<Engine::InputContentType> {};

/// A text field. What the player types is reported, but not written back to stringValue.
class UiDataStorageNodeInput : public UiDataStorageNode {
public:
    using ContentType = Engine::InputContentType;

    static void Describe(Engine::Type<UiDataStorageNodeInput>& type);

    StringValue stringValue;
    InputContentTypeValue contentType;
    IntegerValue characterLimitValue;
    IntegerValue lineLimitValue;
    BooleanValue hideInputValue;  ///< Whether to hide the keyboard's own input line.
    BooleanValue canEdit;

    Event<const std::string&> StringValueHasChanged;
    Event<const std::string&> InputHasCompleted;

    void OnChanged(const std::string& value) { StringValueHasChanged(value); }
    void OnComplete(const std::string& value) { InputHasCompleted(value); }

    /// Asks the view to take the focus.
    void Select() { selected = true; }
    bool AcquireSelected() { return std::exchange(selected, false); }

private:
    bool selected = false;
};

/// A strip of tabs. Each of its views reports the tab that it shows.
class UiDataStorageNodeTabView : public UiDataStorageNode {
public:
    struct Instance {
        int current = -1;
    };

    static void Describe(Engine::Type<UiDataStorageNodeTabView>& type);

    /// Both with the view's identifier.
    Event<const std::string&> InstanceHasRegistered;
    Event<const std::string&> InstanceCurrentHasChanged;

    bool trackChanges = true;  ///< Whether a view's change of tab is copied into `current`.
    IntegerValue current;
    IntegerValue count;  ///< How many tabs are enabled.
    BooleanValue minimised;

    /// An empty identifier is ignored.
    void RegisterInstance(const std::string& instanceId, int value);
    void UnregisterInstance(const std::string& instanceId) { instanceMap.erase(instanceId); }
    /// With no view these are an InvalidOperationError.
    const Instance& FirstInstance() const;
    int FirstInstanceCurrent() const { return FirstInstance().current; }

    void SetBadgeCount(int index, int badgeCount) { badgeCountMap[index] = badgeCount; }
    int GetBadgeCount(int index) const;

private:
    std::unordered_map<int, int> badgeCountMap;
    OrderedMap<std::string, Instance> instanceMap;
};

}  // namespace Halvix
