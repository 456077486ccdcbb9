/*
 * Turns polygons into indexed triangles and back, and gives them normals. Shade derives the
 * normals from the areas of the faces around each point, while Weld cuts the polygons up and
 * merges equal vertices. Both compare positions on a fine grid, so that tiny rounding differences
 * need not split a surface.
 */
#include "engine/render/recipe/MeshFace.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>

namespace Engine {
namespace {

/// Faces that meet at more than about 75 degrees keep their edge: a cylinder's caps do, its five sides do
/// not.
constexpr float CreaseCosine = 0.26f;

// The grid has steps of 1/16384, so 0.5 becomes 8192. A 32-bit int has room for coordinates up to
// about 131072.
int Snap(float value) {
    return Maths::RoundToInt(value * 16384.0);
}

std::array<int, 3> Snap(Vector3 point) {
    return {Snap(point.x), Snap(point.y), Snap(point.z)};
}

/// Unlike Normalised, this copes with the area vectors of tiny faces.
Vector3 Direction(Vector3 vector) {
    const float length = vector.Magnitude();
    return length > 0 ? vector / length : Vector3::Up();
}

}  // namespace

Vector3 MeshFace::AreaVector() const {
    Vector3 sum;
    // A fan of triangles from the first corner. A unit square adds two cross products of length 1,
    // which gives 2.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const Vector3 first = corners[0].position;
        sum += Vector3::Cross(corners[i - 1].position - first, corners[i].position - first);
    }
    return sum;
}

void MeshFace::TurnOver() {
    std::ranges::reverse(corners);
    for (Corner& corner : corners) corner.normal = -corner.normal;
}

void MeshFace::Transform(const Matrix4& matrix) {
    const Vector3 x = matrix.Column(0).XYZ();
    const Vector3 y = matrix.Column(1).XYZ();
    const Vector3 z = matrix.Column(2).XYZ();
    for (Corner& corner : corners) {
        const Vector3 normal = corner.normal;
        corner.position = matrix.MultiplyPoint(corner.position);
        // Cross products of the columns keep normals perpendicular under uneven scale: stretching
        // x by 2 takes the direction (1, 1, 0) to that of (1, 2, 0).
        corner.normal = Direction(Vector3::Cross(y, z) * normal.x + Vector3::Cross(z, x) * normal.y +
                                  Vector3::Cross(x, y) * normal.z);
    }
    // A negative determinant means mirroring, which reverses the corner order and leaves the
    // normals above pointing inwards. Turning over puts both right.
    if (Vector3::Dot(x, Vector3::Cross(y, z)) < 0) TurnOver();
}

void Shade(MeshFaces& faces, bool smooth) {
    std::erase_if(faces, [](const MeshFace& face) { return face.AreaVector().SqrMagnitude() < 1e-18f; });

    // Weighting by area leaves the large faces of a bevelled shape flat, and rounds only the bevels.
    std::map<std::array<int, 3>, std::vector<Vector3>> areasAround;
    for (const MeshFace& face : faces) {
        const Vector3 area = face.AreaVector();
        for (const MeshFace::Corner& corner : face.corners)
            areasAround[Snap(corner.position)].push_back(area);
    }
    for (MeshFace& face : faces) {
        const Vector3 own = Direction(face.AreaVector());
        for (MeshFace::Corner& corner : face.corners) {
            Vector3 sum;
            for (const Vector3 area : areasAround[Snap(corner.position)]) {
                // The angle is measured from this face. Five sides of a cylinder meet at 72
                // degrees, cosine 0.31, and blend; four meet at 90, cosine 0, and stay apart. The
                // face's own area is in the list too, so the sum cannot cancel out.
                if (Vector3::Dot(own, Direction(area)) > CreaseCosine) sum += area;
            }
            corner.normal = smooth ? Direction(sum) : own;
        }
    }
}

MeshGeometry Weld(const MeshFaces& faces) {
    MeshGeometry geometry;
    std::map<std::array<int, 10>, std::uint32_t> known;
    const auto add = [&](const MeshFace& face, const MeshFace::Corner& corner) {
        const MeshVertex vertex{corner.position,
                                corner.normal,
                                corner.uv,
                                corner.colour,
                                face.tinted.value_or(true),
                                face.glowing.value_or(false)};
        const auto [x, y, z] = Snap(vertex.position);
        const auto [normalX, normalY, normalZ] = Snap(vertex.normal);
        // A new vertex is entered under the index it is about to take. For a known one the old
        // index comes back, and the values of the first vertex stand.
        const auto [entry, fresh] =
            known.try_emplace({x, y, z, normalX, normalY, normalZ, Snap(vertex.uv.x), Snap(vertex.uv.y),
                               std::bit_cast<int>(vertex.colour), vertex.tinted * 2 + vertex.glowing},
                              geometry.vertices.size());
        if (fresh) geometry.vertices.push_back(vertex);
        geometry.indices.push_back(entry->second);
    };
    for (const MeshFace& face : faces) {
        // Four corners give the triangles 0 1 2 and 0 2 3. The fan relies on the polygon being
        // convex.
        for (std::size_t i = 2; i < face.corners.size(); ++i) {
            for (const std::size_t corner : {std::size_t{0}, i - 1, i}) add(face, face.corners[corner]);
        }
    }
    return geometry;
}

MeshFaces Unweld(const MeshGeometry& geometry) {
    MeshFaces faces(geometry.indices.size() / 3);
    for (std::size_t i = 0; i < faces.size() * 3; ++i) {
        const MeshVertex& vertex = geometry.vertices[geometry.indices[i]];
        MeshFace& face = faces[i / 3];
        face.corners.push_back({vertex.position, vertex.uv, vertex.colour, vertex.normal});
        // Both flags are set outright, even where Weld had filled in a default. The last corner
        // decides, but Weld gives all three the same.
        face.tinted = vertex.tinted;
        face.glowing = vertex.glowing;
    }
    return faces;
}

}  // namespace Engine
