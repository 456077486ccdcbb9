#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/object/OrderedMap.h"

namespace Engine {

class Animator;

/// The name of an animator's parameter or state, as a number. A name converts to it, and so does the number.
struct AnimatorId {
    constexpr AnimatorId(int value = 0) : value(value) {}
    constexpr AnimatorId(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        value = static_cast<int>(hash);
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    constexpr bool operator==(const AnimatorId&) const = default;

    int value = 0;
};

/// A value that the game sets and that transitions test.
struct AnimatorParameter {
    enum class Kind { Bool, Integer, Float, Trigger };

    std::string name;
    AnimatorId id;
    Kind kind = Kind::Bool;
    double initial = 0;
};

/// Code that runs when an animator enters a group of states from outside it. Every animator that uses the
/// controller shares the one instance.
class StateBehaviour : public Object {
public:
    virtual void HandleGroupEntered(Animator& animator) = 0;
};

/// A way out of a state. All of its conditions must hold, and its exit time must have come.
struct AnimatorTransition {
    static void Describe(Type<AnimatorTransition>& type);

    struct Condition {
        enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

        bool Holds(double value) const;

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        double operand = 0;
    };

    ContentNode to;
    ContentNode when;
    std::optional<float> exit;  ///< In the normalised time of the state that is left.
    float blend = 0.1f;         ///< Seconds.
    bool restart = false;       ///< From any state, it may enter the state that is playing.

    std::size_t destination = 0;
    std::vector<Condition> conditions;
};

/// A clip, which may be missing, and the ways on from it.
struct AnimatorNode {
    static void Describe(Type<AnimatorNode>& type);

    /// A state without a clip counts as one second long.
    float Length() const { return clip ? clip->Length() : 1; }

    Ref<AnimationClip> clip;
    float speed = 1;
    ContentNode group;
    std::vector<AnimatorTransition> transitions;
};

/// One state machine. It starts in its first state.
struct AnimatorLayer {
    static void Describe(Type<AnimatorLayer>& type);

    const std::string& NameOf(std::size_t state) const { return states.begin()[state].first; }
    const AnimatorNode& StateAt(std::size_t state) const { return states.begin()[state].second; }

    OrderedMap<std::string, AnimatorNode> states;
    std::vector<AnimatorTransition> anyState;
};

/// The parameters and state machines that an Animator runs. docs/animation.md shows how one is written.
class AnimatorController : public Asset {
public:
    static void Describe(Type<AnimatorController>& type);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    const std::vector<AnimatorLayer>& GetLayers() const { return layers; }
    const std::vector<Ref<StateBehaviour>>& BehavioursOf(const std::string& group) const {
        return behaviours.at(group);
    }

protected:
    void HandleLoaded() override;

private:
    void Resolve(AnimatorLayer& layer) const;
    void Resolve(AnimatorTransition& transition, const AnimatorLayer& layer) const;

    ContentNode authoredParameters;
    ContentNode authoredGroups;
    OrderedMap<std::string, AnimatorNode> states;
    std::vector<AnimatorTransition> anyState;
    std::vector<AnimatorLayer> extraLayers;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;  ///< The controller's own states, then the extra layers.
    OrderedMap<std::string, std::vector<Ref<StateBehaviour>>> behaviours;
};

}  // namespace Engine
