/*
 * Holds the settings of one part of a mesh recipe and the steps that Build runs on them: Outline
 * makes the chosen shape, OwnFaces adds another mesh's faces, Paint colours, and Multiply copies.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/render/recipe/Shapes.h"

namespace Engine {

class Mesh;

/// One entry of a mesh recipe: a shape, another mesh, or a group of parts. See docs/rendering.md.
struct MeshPart {
    enum class Shape { None, Box, Quad, Sphere, Capsule, Cylinder, Cone, Lathe, Extrusion };
    // Outward, in the source file, lists its directions in this order.
    enum class Side { Top, Bottom, Left, Right, Front, Back };
    // Multiply subtracts X to get the index of an axis, so the three have to stay in a row.
    enum class Mirror { None, X, Y, Z };

    static void Describe(Type<MeshPart>& type);

    /// Throws ArgumentError for measures that make no shape.
    MeshFaces Build() const;

    Shape shape = Shape::None;
    Vector3 size = Vector3::One();
    float radius = 0.5f;
    // When empty, a cylinder is as wide at the top as `radius`.
    std::optional<float> topRadius;
    // For a capsule this includes the round ends.
    float height = 1;
    float depth = 1;
    float bevel = 0;
    int sides = 12;
    float arc = 360;
    std::vector<LatheRing> rings;
    std::vector<Vector2> points;
    std::vector<Side> omit;
    std::optional<bool> smooth;
    bool insideOut = false;

    Ref<Mesh> mesh;
    std::vector<MeshPart> parts;

    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::One();

    Colour colour = Colour::White();
    Colour bottomShade = Colour::White();
    Colour topShade = Colour::White();
    std::optional<bool> tint;
    std::optional<bool> glow;

    int repeat = 1;
    Vector3 step;
    Vector3 turn;
    std::vector<Colour> colours;
    Mirror mirror = Mirror::None;

private:
    MeshFaces Outline() const;
    MeshFaces OwnFaces() const;
    void Paint(MeshFaces& faces) const;
    MeshFaces Multiply(const MeshFaces& faces) const;
};

}  // namespace Engine
