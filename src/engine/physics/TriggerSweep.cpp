#include "engine/physics/TriggerSweep.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace Engine {
namespace {

/// Shapes whose boxes are farther apart than this cannot touch: the distance tests call shapes touching only
/// within a twentieth of it, which leaves room for their rounding.
constexpr float Clearance = 0.01f;

bool Apart(const PhysicsShape::Extent& one, const PhysicsShape::Extent& other) {
    for (int axis = 0; axis < 3; ++axis) {
        if (one.min[axis] > other.max[axis] + Clearance || other.min[axis] > one.max[axis] + Clearance)
            return true;
    }
    return false;
}

}  // namespace

TriggerSweep::TriggerSweep(Physics& physics, Collider& trigger) : physics(physics), trigger(trigger) {
    // Enough that a moving trigger seldom grows them from step to step.
    constexpr std::size_t room = 16;
    route.reserve(4);
    touching.reserve(room);
    candidates.reserve(room);
    meetings.reserve(room);
}

void TriggerSweep::Jump(Vector3 position) {
    if (route.size() > 1 && route.back().jumped) route.pop_back();
    route.push_back({position, true});
}

void TriggerSweep::Step(FunctionRef<void(Collider&)> met) {
    const BodyPose pose = trigger.Pose();
    const auto report = [&] {
        for (const Meeting& meeting : meetings) {
            if (std::ranges::count(touching, meeting.collider->number) > 0) continue;
            touching.push_back(meeting.collider->number);
            met(*meeting.collider);
        }
    };

    Travel(pose.position);
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Vector3 motion = route[i].position - route[i - 1].position;
        if (route[i].jumped || motion.SqrMagnitude() < 1e-8f) continue;
        Feel({route[i - 1].position, pose.rotation}, motion, touching);
        report();
    }
    route.assign(1, {pose.position, false});

    Feel(pose, {}, {});
    report();
    touching.clear();
    for (const Meeting& meeting : meetings) touching.push_back(meeting.collider->number);
}

void TriggerSweep::Feel(const BodyPose& start, Vector3 motion, const std::vector<int>& known) {
    const PhysicsShape& shape = *trigger.Shape();
    const PhysicsShape::Extent extent = shape.WorldExtent(start);
    const PhysicsShape::Extent reach{extent.min + Vector3::Min(motion, {}),
                                     extent.max + Vector3::Max(motion, {})};
    physics.world->FindShapes(reach, candidates);

    meetings.clear();
    for (const int number : candidates) {
        if (std::ranges::count(known, number) > 0) continue;
        Collider* other = physics.Numbered(number);
        if (!other || other->GetSceneObject() == trigger.GetSceneObject()) continue;
        // The broadphase gives every shape of a body whose padded box meets the reach, and the exact test
        // costs far more than a look at the shape's own box.
        const PhysicsShape& otherShape = *other->Shape();
        const BodyPose otherPose = other->Pose();
        if (Apart(reach, otherShape.WorldExtent(otherPose))) continue;
        const auto fraction = shape.FirstTouch(start, motion, otherShape, otherPose);
        if (fraction) meetings.push_back({*fraction, other});
    }
    std::ranges::sort(meetings, {},
                      [](const Meeting& each) { return std::pair(each.fraction, each.collider->number); });
}

}  // namespace Engine
