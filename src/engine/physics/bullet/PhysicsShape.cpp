/*
 * Builds one convex Bullet shape from a recipe and measures when it meets another shape or a ray,
 * without a world. Sweeps and rays share Approach, which measures the gap again and again and
 * moves forward by what is sure to be free; a ray is a sphere of radius 0 on the move. Raycast
 * first turns away rays that miss the bounding sphere or box. The native shape sits around its own
 * origin, so a pose is joined with `centre` before use.
 */
#include "engine/physics/bullet/PhysicsShape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/Conversions.h"

namespace Engine {
namespace {

constexpr float Thinnest = 0.001f;
constexpr float TouchingGap = 0.0005f;
constexpr float HullMargin = 0.01f;

std::unique_ptr<btConvexShape> Build(const ShapeRecipe& recipe) {
    const float radius = std::max(recipe.radius, Thinnest);
    switch (recipe.kind) {
        case ShapeRecipe::Kind::Sphere: return std::make_unique<btSphereShape>(radius);
        case ShapeRecipe::Kind::Capsule:
            // Bullet's height runs between the centres of the two caps: height 2 and radius 0.5
            // give 1. A capsule shorter than its caps becomes a sphere.
            return std::make_unique<btCapsuleShape>(radius, std::max(recipe.height - 2 * radius, 0.0f));
        case ShapeRecipe::Kind::Hull: {
            auto hull = std::make_unique<btConvexHullShape>();
            hull->setMargin(HullMargin);
            // The false puts off the bounding box, which recalcLocalAabb then works out once for
            // all points.
            for (const Vector3& point : recipe.points) hull->addPoint(ToBullet(point), false);
            // An empty recipe becomes a single point, so that the hull still has a box and a
            // support point.
            if (recipe.points.empty()) hull->addPoint({0, 0, 0}, false);
            hull->recalcLocalAabb();
            return hull;
        }
        case ShapeRecipe::Kind::Box: break;
    }
    // A size of (2, -4, 0) gives half extents of (1, 2, 0), and the 0 is then raised to 0.001.
    btVector3 half = ToBullet(recipe.size).absolute() / 2;
    half.setMax({Thinnest, Thinnest, Thinnest});
    auto box = std::make_unique<btBoxShape>(half);
    // Bullet takes the margin out of the inside of a box, so a smaller one sharpens the corners
    // and keeps the outer size.
    box->setMargin(std::min(box->getMargin(), HullMargin));
    return box;
}

/// Moves `shape` along `motion` by steps that cannot pass the other shape: each one ends on the plane that
/// separates the two.
std::optional<float> Approach(const btConvexShape& shape, const btTransform& start, const btVector3& motion,
                              const btConvexShape& other, const btTransform& otherFrame, btVector3& normal) {
    constexpr int mostSteps = 32;
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector detector(&shape, &other, &simplex, nullptr);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = start;
    input.m_transformB = otherFrame;
    float fraction = 0;
    for (int step = 0; step < mostSteps; ++step) {
        btPointCollector closest;
        detector.getClosestPoints(input, closest, nullptr);
        if (!closest.m_hasResult) return fraction;  // Too deep inside to measure.
        // Shapes that touch where they stand return 0 in the first round and leave `normal` unset.
        if (closest.m_distance <= TouchingGap) return fraction;
        normal = closest.m_normalOnBInWorld;
        // The normal points from the other shape to this one, so motion against it closes the gap.
        // Without closing, the separating plane is never crossed.
        const float closing = -motion.dot(normal);
        if (closing <= 0) return std::nullopt;
        // A gap of 2, closing by 8 over the whole motion, adds 0.25.
        fraction += closest.m_distance / closing;
        if (fraction > 1) return std::nullopt;
        // Placed from the start each time, so rounding does not pile up over the steps.
        input.m_transformA.setOrigin(start.getOrigin() + motion * fraction);
    }
    // A shape that is still creeping closer after the last step counts as a miss.
    return std::nullopt;
}

}  // namespace

PhysicsShape::PhysicsShape(const ShapeRecipe& recipe) : native(Build(recipe)), centre(recipe.centre) {
    btVector3 middle;
    // Kept in the shape's own frame, so that Raycast can reuse the sphere for any pose.
    native->getBoundingSphere(middle, reach);
    sphereMiddle = FromBullet(middle);
}
// Defined here because the header only declares btConvexShape, and unique_ptr needs the whole type
// to delete it.
PhysicsShape::~PhysicsShape() = default;

PhysicsShape::Extent PhysicsShape::WorldExtent(const BodyPose& pose) const {
    btVector3 min, max;
    native->getAabb(ToBullet(pose, centre), min, max);
    return {FromBullet(min), FromBullet(max)};
}

std::optional<float> PhysicsShape::FirstTouch(const BodyPose& start, const Vector3& motion,
                                              const PhysicsShape& other, const BodyPose& otherPose) const {
    btVector3 normal;
    return Approach(*native, ToBullet(start, centre), ToBullet(motion), *other.native,
                    ToBullet(otherPose, other.centre), normal);
}

std::optional<PhysicsShape::RayContact> PhysicsShape::Raycast(const BodyPose& pose, const Vector3& origin,
                                                              const Vector3& direction,
                                                              float maxDistance) const {
    // A ray that misses the sphere and then the box around the shape, by more than the gap at which it counts
    // as touching, cannot meet the shape, and most rays miss most shapes so.
    const btTransform frame = ToBullet(pose, centre);
    const btVector3 toMiddle = frame(ToBullet(sphereMiddle)) - ToBullet(origin);
    // `along` is how far down the ray the sphere's middle lies. As `direction` has length 1, the
    // length of the cross product is the middle's distance from the ray's line: 3 for a middle at
    // (5, 3, 0) and a ray along x from the origin.
    const float along = toMiddle.dot(ToBullet(direction)), outer = reach + TouchingGap;
    if (along < -outer || along - outer > maxDistance ||
        toMiddle.cross(ToBullet(direction)).length2() > outer * outer) {
        return std::nullopt;
    }
    btVector3 low, high;
    native->getAabb(frame, low, high);
    low -= btVector3(TouchingGap, TouchingGap, TouchingGap);
    high += btVector3(TouchingGap, TouchingGap, TouchingGap);
    float enter = 0, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = origin[axis], step = direction[axis];
        // A ray parallel to these two faces never crosses them, so it has to start between them;
        // dividing by such a step would be meaningless.
        if (std::abs(step) < 1e-9f) {
            if (start < low[axis] || start > high[axis]) return std::nullopt;
            continue;
        }
        // Faces at 2 and 4, a start of 6 and a step of -0.5 give 8 and 4, which the swap puts in
        // order.
        float near = (low[axis] - start) / step, far = (high[axis] - start) / step;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        // The ray is inside the box only where the spans of the three axes overlap.
        if (enter > leave) return std::nullopt;
    }
    // Nothing of the shape lies farther off than this, so even an infinite maxDistance gives a
    // finite motion.
    const float length = std::min(maxDistance, toMiddle.length() + reach);

    const btSphereShape point(0);
    btVector3 normal(0, 0, 0);
    const auto fraction = Approach(point, btTransform(btQuaternion::getIdentity(), ToBullet(origin)),
                                   ToBullet(direction) * length, *native, frame, normal);
    // A fraction of 0 means that the ray starts inside or touching, which counts as a miss.
    if (!fraction || *fraction == 0) return std::nullopt;
    return RayContact{*fraction * length, FromBullet(normal)};
}

}  // namespace Engine
