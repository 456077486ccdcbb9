#pragma once

#include "ui/binding/selectors/UiDataStorageNodeSelector.h"
#include "ui/binding/values/DataValues.h"

// The selectors that any game can use.
namespace Halvix {

enum class ToggleState { On, Off };

class UiDataStorageNodeSelectorToggle : public UiDataStorageNodeSelectorEnumeration<ToggleState> {
public:
    using State = ToggleState;

    bool CurrentBooleanState() const { return CurrentState() == State::On; }
    void SetCurrentBooleanState(bool value) { SetCurrentState(value ? State::On : State::Off); }
};

/// Its states are numbers: "0", "1" and so on.
class UiDataStorageNodeSelectorIndex : public UiDataStorageNodeSelector {
public:
    static void Describe(Engine::Type<UiDataStorageNodeSelectorIndex>& type);

    IntegerValue index;

    std::vector<std::string> StateStringList() const override;
    const std::string& CurrentStateString() const override;
    void SetCurrentStateString(const std::string& state) override;

private:
    mutable std::string stateString;
};

/// Its state is whatever text it is given.
class UiDataStorageNodeSelectorGeneric : public UiDataStorageNodeSelector {
public:
    std::vector<std::string> StateStringList() const override { return {}; }
    const std::string& CurrentStateString() const override { return stateString; }
    void SetCurrentStateString(const std::string& state) override {
        stateString = state;
        assigned = true;
    }
    bool StateAssigned() const override { return assigned; }

private:
    std::string stateString;
    bool assigned = false;
};

/// Its state is the platform that the game runs on.
class UiDataStorageNodeSelectorDevice : public UiDataStorageNodeSelector {
public:
    std::vector<std::string> StateStringList() const override { return {"iOS", "Android", "Unknown"}; }
    const std::string& CurrentStateString() const override;
    void SetCurrentStateString(const std::string&) override {}
};

enum class NotchState { None, IPhoneX };

/// Its state is the kind of notch that the screen has.
class UiDataStorageNodeSelectorNotch : public UiDataStorageNodeSelectorEnumeration<NotchState> {
public:
    using State = NotchState;

    const std::string& CurrentStateString() const override;
    void SetCurrentStateString(const std::string& state) override;
};

enum class ScreenQuadrant { BottomLeft, TopLeft, TopRight, BottomRight };

class UiDataStorageNodeSelectorQuadrant : public UiDataStorageNodeSelectorEnumeration<ScreenQuadrant> {
public:
    using Quadrant = ScreenQuadrant;

    static Quadrant GetQuadrant(bool bottom, bool left);
};

/// Default stands for an unassigned boolean.
enum class EnableState { Default, Enabled, Disabled };

/// A selector that mirrors a boolean, from its first assignment after initialisation.
class UiDataStorageNodeEnable : public UiDataStorageNodeSelectorEnumeration<EnableState> {
public:
    using State = EnableState;

    static void Describe(Engine::Type<UiDataStorageNodeEnable>& type);

    BooleanValue enabledSelf;

    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
    void OnShutdown() override;

private:
    void OnSet(bool value) { SetCurrentState(value ? State::Enabled : State::Disabled); }
    void OnChanged(bool /*from*/, bool to) { OnSet(to); }
    void OnUnset() { SetCurrentState(State::Default); }
};

enum class ResizableLayoutState { Contracted, Uncontracted };

/// An element that opens and closes. It is Contracted only once it has finished closing.
class UiDataStorageNodeResizableLayoutElement
    : public UiDataStorageNodeSelectorEnumeration<ResizableLayoutState> {
public:
    using State = ResizableLayoutState;

    static void Describe(Engine::Type<UiDataStorageNodeResizableLayoutElement>& type);

    Event<bool> ElementHasResized;  ///< With whether it is now open.
    BooleanValue expanded;

    void OnResized(bool isExpanded);
    void OnResizing() { SetCurrentState(State::Uncontracted); }
};

}  // namespace Halvix
