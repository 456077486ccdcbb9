/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, component by
 * component, with no change of axes or scale.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/ShapeRecipe.h"

namespace Engine {

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

/// The frame of something that sits at `centre` within an object.
inline btTransform ToBullet(const BodyPose& pose, const Vector3& centre) {
    btTransform frame(ToBullet(pose.rotation), ToBullet(pose.position));
    // With no rotation, position (1, 0, 0) and centre (0, 2, 0) give origin (1, 2, 0).
    frame.setOrigin(frame(ToBullet(centre)));
    return frame;
}

}  // namespace Engine
