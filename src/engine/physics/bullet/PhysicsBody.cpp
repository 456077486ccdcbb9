/*
 * Joins shapes into one Bullet rigid body whose origin is the centre of mass, while callers speak
 * of the object's own pose, so poses are shifted on the way in and out. Construction ends in
 * Enter, which sets mass and flags and adds the body to the world. A switch between kinematic and
 * dynamic takes the body out and runs Enter again. Bullet holds plain pointers to the shapes, so
 * this object keeps them alive for as long as the native body.
 */
#include "engine/physics/bullet/PhysicsBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/Conversions.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace Engine {
namespace {

/// Bullet wants the fraction of the speed that is lost in a second.
float Damping(float drag) {
    // A drag of 1 gives about 0.63, which leaves e^-1 of the speed after a second; a drag of 0
    // loses nothing.
    return 1 - std::exp(-drag);
}

float HalfThickness(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    // A box of 4 by 0.2 by 2 gives 0.1.
    return size[size.minAxis()] / 2;
}

btVector3 Limited(const btVector3& v, float most) {
    // A zero vector never passes the test, so the division is by a length above 0. Length 20 with
    // a limit of 10 is halved.
    return v.length2() > most * most ? v * (most / v.length()) : v;
}

}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world, const std::vector<Part>& parts,
                         const BodyProperties& properties, const BodyPose& pose)
    : world(world), properties(properties) {
    for (const Part& part : parts) {
        numbers.push_back(part.number);
        shapes.push_back(part.shape);
        // A plain average, whatever the sizes of the shapes: centres at x = 0 and x = 2 give 1.
        centreOfMass += part.shape->Centre() / static_cast<float>(parts.size());
    }
    btCollisionShape* whole = &shapes.front()->Native();
    if (shapes.size() > 1) {
        // Children go in by the order of `numbers`, so that PhysicsWorld can turn a contact's
        // child index into a shape number.
        compound = std::make_unique<btCompoundShape>(false);
        for (const auto& shape : shapes) {
            const btTransform place(btQuaternion::getIdentity(), ToBullet(shape->Centre() - centreOfMass));
            compound->addChildShape(place, &shape->Native());
        }
        whole = compound.get();
    }

    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, whole);
    info.m_startWorldTransform = ToBullet(pose, centreOfMass);
    // Bullet multiplies the values of the two surfaces: with roots, like surfaces get what was authored.
    info.m_friction = std::sqrt(std::max(properties.friction, 0.0f));
    // Two surfaces of 0.25 each store 0.5, and the product is 0.25 again. A negative value counts
    // as 0, as its root would be NaN.
    info.m_restitution = std::sqrt(std::max(properties.bounciness, 0.0f));
    info.m_linearDamping = Damping(properties.drag);
    info.m_angularDamping = Damping(properties.angularDrag);
    native = std::make_unique<btRigidBody>(info);
    // PhysicsWorld gets from a Bullet object back to its shape numbers through this pointer.
    native->setUserPointer(this);
    // Must be set before Enter, because Bullet hands a body the world's gravity when it is added.
    if (!properties.useGravity) native->setFlags(native->getFlags() | BT_DISABLE_WORLD_GRAVITY);

    // A body that would cross half of itself in one step is swept, so that it stays out of thin walls.
    const float halfThickness = HalfThickness(*whole);
    native->setCcdMotionThreshold(halfThickness);
    native->setCcdSweptSphereRadius(halfThickness / 2);
    Enter();
}

PhysicsBody::~PhysicsBody() {
    // Whatever sleeps on this body must wake to fall.
    btDispatcher& dispatcher = *world.Native().getDispatcher();
    // This has to come before the removal, which also drops the body's manifolds. A plain
    // activate() leaves static and kinematic neighbours alone.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getBody0() == native.get()) manifold.getBody1()->activate();
        if (manifold.getBody1() == native.get()) manifold.getBody0()->activate();
    }
    world.Native().removeRigidBody(native.get());
}

void PhysicsBody::Enter() {
    // Bullet takes mass 0 for immovable, so a dynamic body gets at least 0.001.
    const float mass = dynamic ? std::max(properties.mass, 0.001f) : 0;
    btVector3 inertia(0, 0, 0);
    if (dynamic) native->getCollisionShape()->calculateLocalInertia(mass, inertia);
    native->setMassProps(mass, inertia);
    // Set after setMassProps, which alters the static flag itself, and before addRigidBody, which
    // picks the collision group by these flags.
    native->setCollisionFlags(
        dynamic ? 0 : btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    native->updateInertiaTensor();
    Rest();
    world.Native().addRigidBody(native.get());
    // Rest has just put the body to sleep, and a dynamic one must start awake to fall.
    if (dynamic) native->activate(true);
}

void PhysicsBody::SetDynamic(bool value) {
    if (dynamic == value) return;
    dynamic = value;
    // Bullet sorts bodies into lists and groups when they are added, so the flags may change only
    // while the body is out.
    world.Native().removeRigidBody(native.get());
    Enter();
}

bool PhysicsBody::Awake() const {
    return native->isActive();
}

BodyPose PhysicsBody::Pose() const {
    const btTransform& frame = native->getWorldTransform();
    // The frame's origin is the centre of mass. With that at (0, 1, 0) in the object and the frame
    // unrotated at (0, 3, 0), the object is at (0, 2, 0).
    return {FromBullet(frame(-ToBullet(centreOfMass))), FromBullet(frame.getRotation())};
}

void PhysicsBody::MoveTo(const BodyPose& pose) {
    // This leaves a kinematic body's old frame behind, from which Bullet works out its speed.
    native->setCenterOfMassTransform(ToBullet(pose, centreOfMass));
    // Without the force, Bullet would ignore the call for a kinematic body.
    native->activate(true);
    // The world refreshes the boxes of active bodies only during a step; this lets FindShapes see
    // the new place at once.
    world.Native().updateSingleAabb(native.get());
}

void PhysicsBody::Rest() {
    native->setLinearVelocity({0, 0, 0});
    native->setAngularVelocity({0, 0, 0});
    // With the old frame equal to the present one, Bullet works out no speed for a kinematic body
    // in the next step.
    native->setInterpolationWorldTransform(native->getWorldTransform());
    native->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsBody::AddImpulse(const Vector3& impulse, const Vector3& point) {
    // Bullet wants the point as an offset from the centre of mass; an offset of 0 pushes without
    // turning.
    native->applyImpulse(ToBullet(impulse), ToBullet(point) - native->getCenterOfMassPosition());
    native->activate();
    LimitSpeed();
}

void PhysicsBody::CopyMotion(const PhysicsBody& other) {
    // The velocities must follow this call, since Enter sets them to zero.
    SetDynamic(other.dynamic);
    if (!dynamic) return;
    native->setLinearVelocity(other.native->getLinearVelocity());
    native->setAngularVelocity(other.native->getAngularVelocity());
}

void PhysicsBody::LimitSpeed() {
    native->setLinearVelocity(Limited(native->getLinearVelocity(), properties.maxSpeed));
    native->setAngularVelocity(Limited(native->getAngularVelocity(), properties.maxSpin));
}

}  // namespace Engine
