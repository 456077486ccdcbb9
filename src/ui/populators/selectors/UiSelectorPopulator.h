#pragma once

#include <algorithm>
#include <optional>
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"
#include "ui/populators/UiPopulator.h"

namespace Halvix {

/// The base of the views of a selector node. Most have a `stateList`, whose entries say what to show for the
/// state of a name.
class UiSelectorPopulator : public UiNodePopulator<UiDataStorageNodeSelector> {
public:
    /// Forgets what a PrefabTrimmer is about to destroy. Most kinds refuse with a NotImplementedError.
    virtual void Dereference(const OrderedSet<Ref<SceneObject>>& objects,
                             const OrderedSet<Ref<Engine::Component>>& components);

protected:
    bool Setup() override { return static_cast<bool>(node); }
    void Refresh() final;
    /// Refresh, for as long as the node lives.
    virtual void RefreshState(const std::string& state) = 0;

    /// True for the first state, and for each that differs from the one before.
    bool AcquireChanged(const std::string& state);

    /// The first of that name, or null.
    template <class State>
    static State* Match(std::vector<State>& states, const std::string& name) {
        const auto found = std::ranges::find(states, name, &State::state);
        return found == states.end() ? nullptr : &*found;
    }

    std::optional<std::string> previousState;

private:
    std::string stateString;  ///< A copy, since the handlers of the node's events may change its state.
};

}  // namespace Halvix
