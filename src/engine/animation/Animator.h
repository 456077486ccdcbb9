#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The state that one layer of an animator is in. During a blend it is the destination.
struct AnimatorStateInfo {
    AnimatorId id;             ///< Of the state's name.
    float normalisedTime = 0;  ///< 1 at the end of the clip, and growing on from there.
};

/// Runs a controller's state machines on its object, in scaled time and after the frame's routines. Each
/// layer takes at most one transition in a frame.
///
/// A parameter that does not exist, or is of another kind, is not set and reads as zero. Deactivating the
/// object returns the states and parameters to their start, unless it keeps its state. A value set while the
/// object is inactive waits for it; a trigger is dropped.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    Animator();
    ~Animator() override;

    const Ref<AnimatorController>& Controller() const { return controller; }
    /// Starts afresh with the new controller's states and defaults.
    void SetController(const Ref<AnimatorController>& value);

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    void SetKeepState(bool value) { keepState = value; }

    std::span<const AnimatorParameter> Parameters() const;
    bool GetBool(AnimatorId id) const { return Get(id, AnimatorParameter::Kind::Bool) != 0; }
    int GetInteger(AnimatorId id) const {
        return static_cast<int>(Get(id, AnimatorParameter::Kind::Integer));
    }
    float GetFloat(AnimatorId id) const {
        return static_cast<float>(Get(id, AnimatorParameter::Kind::Float));
    }
    void SetBool(AnimatorId id, bool value) { Set(id, AnimatorParameter::Kind::Bool, value); }
    void SetInteger(AnimatorId id, int value) { Set(id, AnimatorParameter::Kind::Integer, value); }
    void SetFloat(AnimatorId id, float value) { Set(id, AnimatorParameter::Kind::Float, value); }
    /// It stays set until a transition uses it.
    void SetTrigger(AnimatorId id);

    /// All zero for a layer that does not exist.
    AnimatorStateInfo CurrentState(int layer = 0) const;

    /// Jumps to a state without a blend; a negative layer means the first that has it. The pose follows at
    /// the next advance. False when there is no such state.
    bool Play(AnimatorId state, int layer = -1, float normalisedTime = 0);
    /// Runs on by so many seconds now, as a frame does.
    void Advance(float seconds);

    void HandleLoaded() override { SetController(controller); }
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    class Machine;

    std::optional<std::size_t> IndexOf(AnimatorId id, AnimatorParameter::Kind kind) const;
    double Get(AnimatorId id, AnimatorParameter::Kind kind) const;
    void Set(AnimatorId id, AnimatorParameter::Kind kind, double value);
    void Restart();

    Ref<AnimatorController> controller;
    float speed = 1;
    bool keepState = false;

    std::vector<double> values;
    std::vector<bool> usedTriggers;
    std::vector<std::shared_ptr<Machine>> machines;  ///< Shared, since an event can replace the controller.
    int restarts = 0;
};

}  // namespace Engine
