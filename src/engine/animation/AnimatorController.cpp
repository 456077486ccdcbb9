/*
 * Reads an animator's parameters, behaviour groups and layers of states, and resolves the names in
 * them to indices that an Animator can use without lookups. HandleLoaded reads parameters and
 * groups first, because resolving a transition or a state's group searches them. Each layer is
 * then resolved by itself: destinations become positions among its states, and the text of a
 * condition becomes a parameter index, a test and an operand.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <sstream>

#include "engine/object/Runtime.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {
namespace {

using Condition = AnimatorTransition::Condition;
using Kind = AnimatorParameter::Kind;

/// The way in which the default is written gives the kind: true, -1, 0.0 or trigger.
AnimatorParameter ReadParameter(const ContentNode& node) {
    // The decimal point alone separates the two number kinds: 2 is an integer parameter and 2.0 a
    // float. An animator looks parameters up by kind as well as name, so the way a default is
    // written matters to its callers.
    const std::string& text = node.Text();
    if (text == "trigger") return {node.key, node.key, Kind::Trigger};
    if (text == "true" || text == "false")
        return {node.key, node.key, Kind::Bool, text == "true" ? 1.0 : 0.0};
    return {node.key, node.key, text.find('.') == std::string::npos ? Kind::Integer : Kind::Float,
            node.Number()};
}

Ref<StateBehaviour> ReadBehaviour(const ContentNode& node) {
    const TypeInfo* type = Service<TypeRegistry>().Find(node.Text());
    // A type that is unknown, cannot be created or is no StateBehaviour ends up as null here, and
    // all three are reported alike.
    const auto behaviour = type && type->Creatable() ? type->Create().As<StateBehaviour>() : nullptr;
    if (!behaviour) node.Complain(node.Text() + " is not a state behaviour");
    return behaviour;
}

/// Reads "name", "not name" or "name >= 2".
Condition ReadCondition(const ContentNode& node, const std::vector<std::string>& words,
                        const std::vector<AnimatorParameter>& parameters) {
    const bool negated = words.size() == 2 && words[0] == "not";
    if (words.size() != 1 && words.size() != 3 && !negated) {
        node.Complain("A condition is \"name\", \"not name\" or \"name == 2\"; join several with \"and\"");
    }
    const std::string& name = words[negated ? 1 : 0];
    const auto parameter = std::ranges::find(parameters, name, &AnimatorParameter::name);
    if (parameter == parameters.end()) node.Complain("There is no parameter " + name);

    Condition condition{static_cast<std::size_t>(parameter - parameters.begin())};
    if (negated) condition.test = Condition::Test::Equal;
    if (words.size() < 3) return condition;

    constexpr std::string_view signs[] = {"==", "!=", "<", "<=", ">", ">="};
    const auto sign = std::ranges::find(signs, words[1]);
    if (sign == std::end(signs)) node.Complain(words[1] + " is not a comparison");
    // The copy, with its text replaced, lets Number read the third word alone.
    ContentNode operand = node;
    operand.scalar = words[2];
    // The position in the list is cast to the test, so the signs must stand in the order of the
    // enumerators.
    condition.test = static_cast<Condition::Test>(sign - std::begin(signs));
    condition.operand = operand.Number();
    return condition;
}

std::vector<Condition> ReadConditions(const ContentNode& node,
                                      const std::vector<AnimatorParameter>& parameters) {
    if (node.IsNull()) return {};
    std::vector<Condition> conditions;
    std::vector<std::string> words;
    // The added "and" closes the last condition, so the loop needs no special case after it.
    // "grounded and speed > 2" yields one condition of one word and one of three. Words are split
    // at spaces only, so "speed>2" would be looked up as a parameter name.
    std::istringstream stream(node.Text() + " and");
    for (std::string word; stream >> word;) {
        if (word == "and") {
            conditions.push_back(ReadCondition(node, std::exchange(words, {}), parameters));
        } else {
            words.push_back(word);
        }
    }
    return conditions;
}

}  // namespace

bool AnimatorTransition::Condition::Holds(double value) const {
    switch (test) {
        // Equality is exact, on doubles. Flags are held as 1 and 0, so they go through the same
        // tests as numbers.
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::LessOrEqual: return value <= operand;
        case Test::Greater: return value > operand;
        case Test::GreaterOrEqual: return value >= operand;
    }
    return false;
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    // The destination and the conditions stay as content here, since they refer to states and
    // parameters that are resolved only when the whole controller has been loaded.
    type.Field("to", &AnimatorTransition::to)
        .Field("when", &AnimatorTransition::when)
        .Field("exit", &AnimatorTransition::exit)
        .Field("blend", &AnimatorTransition::blend)
        .Field("restart", &AnimatorTransition::restart);
}

void AnimatorNode::Describe(Type<AnimatorNode>& type) {
    type.Field("clip", &AnimatorNode::clip)
        .Field("speed", &AnimatorNode::speed)
        .Field("group", &AnimatorNode::group)
        .Field("transitions", &AnimatorNode::transitions);
}

void AnimatorLayer::Describe(Type<AnimatorLayer>& type) {
    type.Field("states", &AnimatorLayer::states).Field("anyState", &AnimatorLayer::anyState);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::authoredParameters)
        .Field("groups", &AnimatorController::authoredGroups)
        .Field("states", &AnimatorController::states)
        .Field("anyState", &AnimatorController::anyState)
        .Field("layers", &AnimatorController::extraLayers);
}

void AnimatorController::HandleLoaded() {
    for (const ContentNode& entry : authoredParameters.Entries()) parameters.push_back(ReadParameter(entry));
    for (const ContentNode& entry : authoredGroups.Entries()) {
        // The entry is made even for an empty list, so a group without behaviours still counts as
        // existing when states are checked.
        auto& list = behaviours[entry.key];
        for (const ContentNode& name : entry.Items()) list.push_back(ReadBehaviour(name));
    }
    // The controller's own states come first and are layer 0, followed by the extra layers. The
    // layers hold copies, and it is these that are resolved.
    layers = {{states, anyState}};
    layers.insert(layers.end(), extraLayers.begin(), extraLayers.end());
    // An empty layer is dropped before numbering matters: a controller that has only extra layers
    // finds the first of them at 0.
    std::erase_if(layers,
                  [](const AnimatorLayer& layer) { return layer.states.empty() && layer.anyState.empty(); });
    for (AnimatorLayer& layer : layers) Resolve(layer);
}

void AnimatorController::Resolve(AnimatorLayer& layer) const {
    for (AnimatorTransition& transition : layer.anyState) {
        Resolve(transition, layer);
        // Without a condition it could be taken from every other state as soon as that state was
        // entered.
        if (transition.conditions.empty()) transition.to.Complain("A transition from any state needs a when");
    }
    for (auto& [name, state] : layer.states) {
        if (!state.group.IsNull() && !behaviours.contains(state.group.Text())) {
            state.group.Complain("There is no group " + state.group.Text());
        }
        for (AnimatorTransition& transition : state.transitions) {
            Resolve(transition, layer);
            // With neither a condition nor an exit, the transition waits for the clip to end once.
            // In a state without a clip it stays open and is taken at the first advance.
            if (transition.conditions.empty() && !transition.exit && state.clip) transition.exit = 1;
        }
    }
}

void AnimatorController::Resolve(AnimatorTransition& transition, const AnimatorLayer& layer) const {
    if (transition.to.IsNull()) throw FormatError("A transition of " + Name() + " has no to");
    const auto destination = layer.states.find(transition.to.Text());
    if (destination == layer.states.end())
        transition.to.Complain("There is no state " + transition.to.Text());
    // The index is the state's place in this layer, which a machine also uses for its bindings, so
    // a transition cannot lead into another layer.
    transition.destination = static_cast<std::size_t>(destination - layer.states.begin());
    transition.conditions = ReadConditions(transition.when, parameters);
    // A trigger is used up, so it cannot restart its state on every frame as a held value would.
    for (const Condition& condition : transition.conditions) {
        if (parameters[condition.parameter].kind == Kind::Trigger) transition.restart = true;
    }
}

}  // namespace Engine
