/*
 * Owns a Bullet world and translates between its collision objects and the shape numbers used
 * outside. Step advances the simulation, FindTouches then reads the contacts that it left, and
 * FindShapes asks the broadphase for boxes that overlap an extent. Both lookups reach the numbers
 * through the PhysicsBody behind each object's user pointer. The world must outlive its bodies,
 * whose destructors still use it.
 */
#include "engine/physics/bullet/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet/Conversions.h"
#include "engine/physics/bullet/PhysicsBody.h"

namespace Engine {
namespace {

// Separate from the smaller constant of the same name in PhysicsShape.cpp; this one judges
// contacts of the simulation.
constexpr float TouchingGap = 0.01f;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

const std::vector<int>& ShapesOf(const btCollisionObject& object) {
    return static_cast<const PhysicsBody*>(object.getUserPointer())->ShapeNumbers();
}

int ShapeOf(const btCollisionObject& object, int child) {
    const std::vector<int>& shapes = ShapesOf(object);
    // Bullet gives -1 for a body that is not a compound, and the clamp turns it into the only
    // shape, 0.
    return shapes[static_cast<std::size_t>(std::clamp(child, 0, static_cast<int>(shapes.size()) - 1))];
}

/// Bullet meets each pair in the order in which the bodies entered. A lying capsule that entered before the
/// floor under it creeps away and never sleeps, so one that the simulation does not move always comes first.
void StillFirst(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // The order stands if the first is still already, or if neither is.
    if (first->isStaticOrKinematicObject() || !second->isStaticOrKinematicObject()) {
        return btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }
    // A copy is swapped, because the pair cache finds the original by the order of its proxies.
    btBroadphasePair swapped(pair);
    std::swap(swapped.m_pProxy0, swapped.m_pProxy1);
    btCollisionDispatcher::defaultNearCallback(swapped, dispatcher, info);
    // The callback may have created the algorithm. The real pair must hold it, so that it is used
    // again in the next step and freed with the pair.
    pair.m_algorithm = swapped.m_algorithm;
}

struct ShapeCollector : btBroadphaseAabbCallback {
    explicit ShapeCollector(std::vector<int>& found) : found(found) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const auto& shapes = ShapesOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // The broadphase knows whole bodies, so a compound adds all its numbers even if one shape
        // is near.
        found.insert(found.end(), shapes.begin(), shapes.end());
        return true;
    }

    std::vector<int>& found;
};

}  // namespace

// The order matters: `world` points to the four members before it, so it is built last and
// destroyed first.
struct PhysicsWorld::Parts {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : parts(std::make_unique<Parts>()) {
    parts->dispatcher.setNearCallback(StillFirst);
    // Only active bodies get their boxes refreshed in a step, which is why PhysicsBody::MoveTo
    // refreshes its own.
    parts->world.setForceUpdateAllAabbs(false);
    parts->world.getSolverInfo().m_numIterations = 6;
}

PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::Native() const {
    return parts->world;
}
void PhysicsWorld::SetGravity(const Vector3& gravity) {
    parts->world.setGravity(ToBullet(gravity));
}
void PhysicsWorld::Step(float seconds) {
    // With 0 substeps Bullet takes a single step of exactly `seconds`, and carries no remainder
    // over.
    parts->world.stepSimulation(seconds, 0);
}

void PhysicsWorld::FindTouches(std::vector<Touch>& touches) const {
    touches.clear();
    for (int i = 0; i < parts->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *parts->dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Manifolds also exist for shapes that are merely near. A gap of 0.02 counts only if
            // the solver pushed there; a gap of 0.005 counts anyway.
            if (point.getDistance() > TouchingGap && point.getAppliedImpulse() <= 0) continue;
            const int first = ShapeOf(*manifold.getBody0(), point.m_index0);
            const int second = ShapeOf(*manifold.getBody1(), point.m_index1);
            touches.emplace_back(std::min(first, second), std::max(first, second));
            break;
        }
    }
    // With the lower number first, (7, 3) and (3, 7) are the same pair, and sorting puts repeats
    // side by side for unique.
    std::sort(touches.begin(), touches.end());
    touches.erase(std::unique(touches.begin(), touches.end()), touches.end());
}

void PhysicsWorld::FindShapes(const PhysicsShape::Extent& extent, std::vector<int>& shapes) const {
    shapes.clear();
    ShapeCollector collector(shapes);
    parts->broadphase.aabbTest(ToBullet(extent.min), ToBullet(extent.max), collector);
}

}  // namespace Engine
