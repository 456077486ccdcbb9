#pragma once

#include <vector>

#include "engine/object/FunctionRef.h"
#include "engine/physics/ShapeRecipe.h"

namespace Engine {

class Collider;
class Physics;

/// Follows a trigger from one step to the next, and finds the solid colliders that it meets on the way.
class TriggerSweep {
public:
    TriggerSweep(Physics& physics, Collider& trigger);

    Collider& Trigger() const { return trigger; }

    void Travel(Vector3 position) { route.push_back({position, false}); }
    void Jump(Vector3 position);

    /// Tells `met` of each collider that it was not touching at the last step, in the order of meeting.
    void Step(FunctionRef<void(Collider&)> met);

private:
    struct Stop {
        Vector3 position;
        bool jumped;
    };
    struct Meeting {
        float fraction;
        Collider* collider;
    };

    /// Fills `meetings`, leaving out the colliders in `known`.
    void Feel(const BodyPose& start, Vector3 motion, const std::vector<int>& known);

    Physics& physics;
    Collider& trigger;
    std::vector<Stop> route;  ///< Since the last step, whose position comes first.
    std::vector<int> touching;
    std::vector<int> candidates;
    std::vector<Meeting> meetings;
};

}  // namespace Engine
