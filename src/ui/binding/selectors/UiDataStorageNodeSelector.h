#pragma once

#include <optional>

#include "ui/binding/nodes/UiDataStorageNode.h"

namespace Halvix {

/// Holds which of several named states a part of a panel is in. Game code sets the state in a typed form; the
/// views read its name every frame, and report how its presentation is getting on.
class UiDataStorageNodeSelector : public UiDataStorageNode {
public:
    /// Marks an authored text that holds the name of a state.
    struct StateAttribute : Engine::Attribute {};

    static void Describe(Engine::Type<UiDataStorageNodeSelector>& type);

    Event<> stateSetAction;
    Event<const std::string&> stateStartedAction;
    Event<const std::string&> stateCompleteAction;
    /// From the views that slide or scroll between states.
    Event<const std::string&> StateChangeHasStarted;
    Event<const std::string&> StateChangeHasEnded;

    /// The nodes that the views' states use. Listing them lets a row's view reach the row's clones.
    std::vector<Ref<UiDataStorageNode>> referenceList;

    virtual std::vector<std::string> StateStringList() const = 0;
    /// The text changes with the state: copy it to keep it.
    virtual const std::string& CurrentStateString() const = 0;
    /// False until a selector that starts without a state is given one, even an empty one.
    virtual bool StateAssigned() const { return true; }
    /// Most kinds refuse it with an InvalidOperationError.
    virtual void SetCurrentStateString(const std::string& state) = 0;
    void StateSet() { stateSetAction(); }

    // These take the name by value, since a handler may change the state that it came from.
    virtual void OnStateStarted(std::string state);
    virtual void OnStateComplete(std::string state);
    virtual void OnStateChangeStarted(std::string state);
    virtual void OnStateChangeEnded(std::string state);

    void RemapReferences(const ReferenceMap& referenceMap) override;

protected:
    static std::vector<std::string> MemberNames(const Engine::EnumerationInfo& enumeration);
    /// The names of the set bits, lowest first, joined by ",".
    static std::string FlagNames(const Engine::EnumerationInfo& enumeration, std::uint32_t flags);
};

/// A selector whose states are the members of an `enum class`. Derive an empty class, so that content can
/// name it.
template <class T>
class UiDataStorageNodeSelectorEnumeration : public UiDataStorageNodeSelector {
public:
    static void Describe(Engine::Type<UiDataStorageNodeSelectorEnumeration>& type) {
        type.template Base<UiDataStorageNodeSelector>().Field("state",
                                                              &UiDataStorageNodeSelectorEnumeration::state);
    }

    /// A name that is no member's is an ArgumentError.
    static T GetState(std::string_view name) {
        if (const std::optional<T> member = Engine::ParseEnum<T>(name)) return *member;
        throw ArgumentError("Requested value '" + std::string(name) + "' was not found.");
    }

    T CurrentState() const { return state; }
    /// Raises stateSetAction even when the state stays the same.
    void SetCurrentState(T value) {
        state = value;
        StateSet();
    }

    std::vector<std::string> StateStringList() const override {
        return MemberNames(Engine::EnumerationOf<T>());
    }
    const std::string& CurrentStateString() const override {
        if (std::exchange(namedState, state) != state) stateString = EnumName(state);
        return stateString;
    }
    void SetCurrentStateString(const std::string&) override {
        throw InvalidOperationError("Set the state with 'CurrentState'");
    }

private:
    T state{};
    mutable std::optional<T> namedState;
    mutable std::string stateString;
};

/// A selector that is in any number of states at once, each a flag of an Engine::FlagSet. Its state string is
/// such as "Level,Unlock". Derive an empty class, so that content can name it.
template <Engine::FlagSet T>
class UiDataStorageNodeSelectorBitmaskEnumeration : public UiDataStorageNodeSelector {
    static_assert(sizeof(T) <= sizeof(std::uint32_t));

public:
    static void Describe(Engine::Type<UiDataStorageNodeSelectorBitmaskEnumeration>& type) {
        type.template Base<UiDataStorageNodeSelector>().Field(
            "bitmask", &UiDataStorageNodeSelectorBitmaskEnumeration::bitmask);
    }

    /// From names joined by commas; no flags when they cannot be read.
    static T GetState(std::string_view names) { return Engine::ParseEnum<T>(names).value_or(T{}); }

    std::uint32_t IntegerBitmask() const { return static_cast<std::uint32_t>(bitmask); }
    /// Raises nothing.
    void SetIntegerBitmask(std::uint32_t value) { bitmask = static_cast<T>(value); }
    bool StateEmpty() const { return bitmask == T{}; }
    /// Whether every flag of `state` is set.
    bool HasState(T state) const { return HasFlag(bitmask, state); }

    /// These raise stateSetAction, and are true, only when they change something.
    bool SetState(T state) { return Change(bitmask | state); }
    bool UnsetState(T state) { return Change(bitmask & ~state); }
    bool SetState(T state, bool value) { return value ? SetState(state) : UnsetState(state); }
    /// Always raises stateSetAction.
    void ClearState() {
        bitmask = T{};
        StateSet();
    }

    std::vector<std::string> StateStringList() const override {
        return MemberNames(Engine::EnumerationOf<T>());
    }
    const std::string& CurrentStateString() const override {
        if (std::exchange(namedBitmask, bitmask) != bitmask) {
            stateString = FlagNames(Engine::EnumerationOf<T>(), IntegerBitmask());
        }
        return stateString;
    }
    void SetCurrentStateString(const std::string&) override {
        throw InvalidOperationError("Set the state with 'AddState() or RemoveState()'");
    }

private:
    bool Change(T value) {
        if (std::exchange(bitmask, value) == value) return false;
        StateSet();
        return true;
    }

    T bitmask{};
    mutable T namedBitmask{};
    mutable std::string stateString;
};

}  // namespace Halvix
