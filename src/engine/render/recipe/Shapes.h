#pragma once

#include <span>

#include "engine/render/recipe/MeshFace.h"

namespace Engine {

template <class T>
class Type;

/// A circle of a shape that is turned about the y axis.
struct LatheRing {
    static void Describe(Type<LatheRing>& type);

    float r = 0;
    float y = 0;
    std::optional<Colour> colour;  ///< Starts here, and holds until another ring names one.
    bool blend = false;            ///< The colour is reached gradually from the ring before.
};

/// The basic shapes of mesh recipes, centred on the origin and still without normals.
namespace Shapes {

MeshFaces Box(Vector3 size, float bevel);
/// One of the sizes is zero, and says where it faces: up for y, back for z, right for x.
MeshFaces Quad(Vector3 size);
/// Rings that climb face outwards. Less than a full `arc` is centred on the back, -z.
MeshFaces Lathe(std::span<const LatheRing> rings, int sides, float arc);
/// An outline in x and y that does not cross itself, drawn out along z.
MeshFaces Extrusion(std::vector<Vector2> outline, float depth);

/// With a height of no more than two radii this is a sphere.
std::vector<LatheRing> CapsuleRings(float radius, float height, int sides);
std::vector<LatheRing> CylinderRings(float bottomRadius, float topRadius, float height, float bevel);

}  // namespace Shapes
}  // namespace Engine
