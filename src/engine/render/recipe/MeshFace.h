#pragma once

#include <optional>
#include <vector>

#include "engine/maths/Colour.h"
#include "engine/maths/Matrix4.h"
#include "engine/render/MeshGeometry.h"

namespace Engine {

/// A convex polygon of a mesh that is being built, clockwise when seen from the front.
struct MeshFace {
    struct Corner {
        Vector3 position;
        Vector2 uv;
        Colour colour = Colour::White();
        Vector3 normal;
    };

    std::vector<Corner> corners;
    std::optional<bool> tinted;
    std::optional<bool> glowing;

    /// Points out of the front, and is twice as long as the area is large.
    Vector3 AreaVector() const;
    void TurnOver();
    /// Keeps the front outwards under a mirroring.
    void Transform(const Matrix4& matrix);
};

using MeshFaces = std::vector<MeshFace>;

/// Drops faces without area and gives the rest their normals. Smooth shading keeps sharp creases.
void Shade(MeshFaces& faces, bool smooth);
/// Cuts the faces into triangles that share their equal vertices.
MeshGeometry Weld(const MeshFaces& faces);
MeshFaces Unweld(const MeshGeometry& geometry);

}  // namespace Engine
