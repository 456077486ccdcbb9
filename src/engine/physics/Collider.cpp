/*
 * Turns collider components into shapes that the physics can use. Enabling a collider hands it to
 * the Physics service, and disabling takes it away. Each subclass gives a Recipe() for its
 * object's scale; Shape() adds the centre, builds the shape on demand and keeps it until Reshape()
 * drops it or the world scale changes. Position and rotation stay out of the shape, so moving an
 * object builds nothing.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/TriggerSweep.h"
#include "engine/physics/bullet/PhysicsShape.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Collider::Describe(Type<Collider>& type) {
    type.Base<Component>()
        .Property("trigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Property("centre", &Collider::Centre, &Collider::SetCentre);
}

void Collider::HandleEnabled() {
    Service<Physics>().Add(*this);
}
void Collider::HandleDisabled() {
    Service<Physics>().Remove(*this);
}

// Add() reads the flag to choose between a sweep and a solid, so an enabled collider is taken out
// and added anew. It gets a new number, and whatever it already touches counts as newly met.
void Collider::SetTrigger(bool value) {
    if (trigger == value) return;
    if (ActiveAndEnabled()) Service<Physics>().Remove(*this);
    trigger = value;
    if (ActiveAndEnabled()) Service<Physics>().Add(*this);
}

void Collider::SetCentre(Vector3 value) {
    centre = value;
    Reshape();
}

// Dropping the shape is enough for a trigger, whose sweep asks for Shape() each time. A solid's
// body was built from the old shape, so its object is also marked to be built again.
void Collider::Reshape() {
    shape.reset();
    if (ActiveAndEnabled()) Service<Physics>().Rebuild(*GetSceneObject());
}

BodyPose Collider::Pose() const {
    return {GetTransform()->Position(), GetTransform()->Rotation()};
}

const std::shared_ptr<const PhysicsShape>& Collider::Shape() {
    const Vector3 scale = GetTransform()->WorldScale();
    if (shape && scale == shapeScale) return shape;
    // The subclass gets the scale without its signs, but the centre keeps them: a centre of (1, 0,
    // 0) at scale (-2, 1, 1) gives a recipe for (2, 1, 1), shifted by (-2, 0, 0).
    ShapeRecipe recipe = Recipe(Vector3::Max(scale, -scale));
    // Added rather than assigned, since a hull's recipe already has a centre.
    recipe.centre += Vector3::Scale(centre, scale);
    shapeScale = scale;
    return shape = std::make_shared<PhysicsShape>(recipe);
}

Bounds Collider::WorldBounds() {
    const PhysicsShape::Extent extent = Shape()->WorldExtent(Pose());
    return Bounds::FromMinMax(extent.min, extent.max);
}

// Only an enabled trigger has a sweep; for other colliders this does nothing.
void Collider::NoteTravel(Vector3 position) {
    if (sweep) sweep->Travel(position);
}

void Collider::NoteJump() {
    if (sweep) sweep->Jump(GetTransform()->Position());
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    Reshape();
}

ShapeRecipe BoxCollider::Recipe(Vector3 scale) const {
    return {.kind = ShapeRecipe::Kind::Box, .size = Vector3::Scale(size, scale)};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

ShapeRecipe SphereCollider::Recipe(Vector3 scale) const {
    return {.kind = ShapeRecipe::Kind::Sphere, .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>().Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height);
}

// The radius takes the larger of the x and z scales: radius 0.5 and height 2 at scale (2, 3, 1)
// give radius 1 and height 6.
ShapeRecipe CapsuleCollider::Recipe(Vector3 scale) const {
    return {.kind = ShapeRecipe::Kind::Capsule,
            .radius = radius * std::max(scale.x, scale.z),
            .height = height * scale.y};
}

void ConvexCollider::Describe(Type<ConvexCollider>& type) {
    type.Base<Collider>()
        .Field("points", &ConvexCollider::points)
        .Field("profile", &ConvexCollider::profile)
        .Field("sides", &ConvexCollider::sides);
}

ShapeRecipe ConvexCollider::Recipe(Vector3 scale) const {
    ShapeRecipe recipe{.kind = ShapeRecipe::Kind::Hull, .points = points};
    for (const Vector2& ring : profile) {
        // A ring of radius zero is one point on the axis. Adding it `sides` times would pull the
        // mean below towards it.
        for (int side = 0; side < (ring.x > 0 ? sides : 1); ++side) {
            const float angle = 2 * Maths::Pi * static_cast<float>(side) / static_cast<float>(sides);
            recipe.points.emplace_back(ring.x * std::cos(angle), ring.y, ring.x * std::sin(angle));
        }
    }
    // A body turns about its shape's centre, which therefore goes among the points.
    for (Vector3& point : recipe.points) {
        point = Vector3::Scale(point, scale);
        recipe.centre += point / static_cast<float>(recipe.points.size());
    }
    // Done only once the mean is complete: points at x 0 and 4 give a centre of 2 and become -2
    // and 2.
    for (Vector3& point : recipe.points) point -= recipe.centre;
    return recipe;
}

}  // namespace Engine
