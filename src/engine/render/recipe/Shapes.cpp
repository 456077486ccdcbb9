/*
 * Makes the polygons of the basic shapes, with corners clockwise as seen from the front. Boxes and
 * quads are built one side at a time. Round shapes go through Lathe, for which CapsuleRings and
 * CylinderRings work out the profile. An extrusion is cut into triangles and walled along its
 * outline. Some settings leave faces without area, such as a bevel that uses up a whole side, and
 * Shade drops those later.
 */
#include "engine/render/recipe/Shapes.h"

#include <algorithm>
#include <array>

#include "engine/maths/Rect.h"
#include "engine/object/Errors.h"

namespace Engine::Shapes {
namespace {

constexpr std::array<Vector2, 4> squareUvs{Vector2(0, 0), {0, 1}, {1, 1}, {1, 0}};

/// The side of a box that faces along `outward`. Its picture is upright; on the top, up is forward.
MeshFace BoxSide(Vector3 outward, Vector3 centre, Vector3 halfSize) {
    const Vector3 up = outward.y == 0 ? Vector3::Up() : Vector3::Forward();
    const Vector3 right = Vector3::Cross(outward, up);
    MeshFace face;
    for (const Vector2 uv : squareUvs) {
        const Vector3 corner = right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1);
        face.corners.push_back({centre + Vector3::Scale(corner, halfSize), uv});
    }
    return face;
}

MeshFace FacingAwayFromOrigin(std::initializer_list<Vector3> points) {
    MeshFace face;
    for (const Vector3 point : points) face.corners.push_back({point});
    // The area vector is perpendicular to the face, so one corner is enough to tell on which side
    // the origin lies.
    if (Vector3::Dot(face.AreaVector(), face.corners[0].position) < 0) face.TurnOver();
    return face;
}

void AddBevels(MeshFaces& faces, Vector3 inner, float bevel) {
    // Each corner of the box becomes three points, one on each side that meets there.
    const auto point = [&](Vector3 corner, int side) {
        // In a box of size 2 with a bevel of 0.25, `inner` is 0.75, and the corner (1, 1, 1) gives
        // (1, 0.75, 0.75), (0.75, 1, 0.75) and (0.75, 0.75, 1).
        Vector3 result = Vector3::Scale(corner, inner);
        result[side] += corner[side] * bevel;
        return result;
    };
    for (int bits = 0; bits < 8; ++bits) {
        const Vector3 corner(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1);
        faces.push_back(FacingAwayFromOrigin({point(corner, 0), point(corner, 1), point(corner, 2)}));
        for (int along = 0; along < 3; ++along) {
            // An edge has two ends; starting only from the negative one adds each of the 12 once.
            if (corner[along] > 0) continue;
            Vector3 other = corner;
            other[along] = 1;
            const int a = (along + 1) % 3;
            const int b = (along + 2) % 3;
            faces.push_back(
                FacingAwayFromOrigin({point(corner, a), point(other, a), point(other, b), point(corner, b)}));
        }
    }
}

/// Positive when the path from a through b to c bends to the right.
float Bend(Vector2 a, Vector2 b, Vector2 c) {
    // This is twice the signed area of the triangle: (0, 0), (0, 1), (1, 1) gives 1.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

/// Cuts a clockwise outline into triangles by clipping its ears.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> outline) {
    std::vector<std::array<Vector2, 3>> triangles;
    for (std::size_t i = 0; outline.size() >= 3;) {
        const std::size_t count = outline.size();
        // An outline that does not cross itself has an ear, so a whole round without one is taken
        // as a crossing.
        if (i == count) throw ArgumentError("The points of an extrusion must not cross");
        const Vector2 a = outline[(i + count - 1) % count];
        const Vector2 b = outline[i];
        const Vector2 c = outline[(i + 1) % count];
        const auto inside = [&](Vector2 p) {
            // Corners are compared by value, so a repeat of one does not block the ear, while
            // another point on its edge does.
            return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 &&
                   Bend(c, a, p) >= 0;
        };
        const bool straight = std::abs(Bend(a, b, c)) < 1e-7f;
        // A point on a straight line, or a duplicate of its neighbour, is removed without leaving
        // a triangle.
        if (straight || (Bend(a, b, c) > 0 && std::ranges::none_of(outline, inside))) {
            if (!straight) triangles.push_back({a, b, c});
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
            // Cutting an ear can turn its neighbours into ears, so the search starts again.
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

void MakeClockwise(std::vector<Vector2>& outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Bend(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
}

}  // namespace

MeshFaces Box(Vector3 size, float bevel) {
    const Vector3 half = size / 2;
    bevel = Maths::Clamp(bevel, 0, std::min({half.x, half.y, half.z}));
    const Vector3 inner = half - Vector3::One() * bevel;
    MeshFaces faces;
    for (const Vector3 outward : {Vector3::Up(), Vector3::Down(), Vector3::Left(), Vector3::Right(),
                                  Vector3::Forward(), Vector3::Back()}) {
        // The centre uses the full half size and the extent only `inner`, which leaves room for
        // the bevels.
        faces.push_back(BoxSide(outward, Vector3::Scale(outward, half), inner));
    }
    if (bevel > 0) AddBevels(faces, inner, bevel);
    return faces;
}

MeshFaces Quad(Vector3 size) {
    if ((size.x == 0) + (size.y == 0) + (size.z == 0) != 1) {
        throw ArgumentError("Exactly one of a quad's three sizes must be 0");
    }
    const Vector3 outward = size.y == 0 ? Vector3::Up() : size.z == 0 ? Vector3::Back() : Vector3::Right();
    return {BoxSide(outward, {}, size / 2)};
}

MeshFaces Lathe(std::span<const LatheRing> rings, int sides, float arc) {
    if (rings.size() < 2) throw ArgumentError("A lathe needs at least two rings");
    const auto corner = [&](std::size_t ring, int side, Colour colour) {
        const Vector2 uv(static_cast<float>(side) / sides, static_cast<float>(ring) / (rings.size() - 1));
        // Angle 0 points to -z. In a full turn the first and last corners meet at +z but keep u =
        // 0 and u = 1, so the picture does not run backwards across the seam.
        const float angle = (uv.x - 0.5f) * arc * Maths::DegreesToRadians;
        const float radius = rings[ring].r;
        return MeshFace::Corner{
            {std::sin(angle) * radius, rings[ring].y, -std::cos(angle) * radius}, uv, colour};
    };

    MeshFaces faces;
    Colour lower = Colour::White();
    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        const LatheRing& next = rings[ring + 1];
        // Rings of red, no colour, and blue with `blend` give a red band, then one from red to
        // blue. Without `blend` the second band is red throughout, and blue begins with the band
        // after it.
        lower = rings[ring].colour.value_or(lower);
        const Colour upper = next.blend ? next.colour.value_or(lower) : lower;
        for (int side = 0; side < sides; ++side) {
            MeshFace& face = faces.emplace_back();
            face.corners = {corner(ring, side, lower), corner(ring + 1, side, upper)};
            // A ring of radius 0 is a single point and adds one corner, which makes the face a
            // triangle.
            if (next.r != 0) face.corners.push_back(corner(ring + 1, side + 1, upper));
            if (rings[ring].r != 0) face.corners.push_back(corner(ring, side + 1, lower));
        }
    }
    return faces;
}

MeshFaces Extrusion(std::vector<Vector2> outline, float depth) {
    if (outline.size() < 3) throw ArgumentError("An extrusion needs at least three points");
    MakeClockwise(outline);
    Rect extent(outline[0], {});
    for (const Vector2 point : outline) {
        extent = Rect::FromMinMax(Vector2::Min(extent.Min(), point), Vector2::Max(extent.Max(), point));
    }
    const auto corner = [&](Vector2 point, float side) {
        return MeshFace::Corner{Vector3(point, side * depth / 2),
                                {Maths::InverseLerp(extent.XMin(), extent.XMax(), point.x),
                                 Maths::InverseLerp(extent.YMin(), extent.YMax(), point.y)}};
    };

    MeshFaces faces;
    for (const auto& [a, b, c] : Triangulate(outline)) {
        faces.push_back({{corner(a, -1), corner(b, -1), corner(c, -1)}});
        // The back is the same triangle in reverse order, to face +z. At depth 0 there is only the
        // one that faces -z.
        if (depth > 0) faces.push_back({{corner(c, 1), corner(b, 1), corner(a, 1)}});
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        // This order faces outwards only because MakeClockwise has run.
        faces.push_back({{corner(a, -1), corner(a, 1), corner(b, 1), corner(b, -1)}});
    }
    return faces;
}

std::vector<LatheRing> CapsuleRings(float radius, float height, int sides) {
    // A quarter of a turn gets a quarter of the sides, rounded: 12 sides give 3 steps of 30
    // degrees.
    const int steps = std::max((sides + 2) / 4, 1);
    const float halfShaft = std::max(height / 2 - radius, 0.0f);
    std::vector<LatheRing> rings{{0, -halfShaft - radius}};
    for (int i = 1; i <= steps; ++i) {
        const float angle = Maths::Pi / 2 * i / steps;
        rings.push_back({std::sin(angle) * radius, -halfShaft - (i < steps ? std::cos(angle) * radius : 0)});
    }
    // The upper half mirrors the lower. Without a shaft the equator would come twice, so it is
    // left out: 12 sides make 7 rings for a sphere and 8 for a capsule.
    for (int i = halfShaft > 0 ? steps : steps - 1; i >= 0; --i) rings.push_back({rings[i].r, -rings[i].y});
    return rings;
}

std::vector<LatheRing> CylinderRings(float bottomRadius, float topRadius, float height, float bevel) {
    const float top = height / 2;
    // Running from the rim to the centre makes a disc that faces up.
    if (height == 0) return {{bottomRadius, 0}, {0, 0}};
    // The bevel is held to half the height and to both radii. With radii of 0.5, height 1 and
    // bevel 0.1, the bottom edge runs from radius 0.4 at y = -0.5 to radius 0.5 at y = -0.4.
    bevel = Maths::Clamp(bevel, 0, std::min({top, bottomRadius, topRadius}));
    if (bevel == 0) return {{0, -top}, {bottomRadius, -top}, {topRadius, top}, {0, top}};
    return {{0, -top},
            {bottomRadius - bevel, -top},
            {bottomRadius, bevel - top},
            {topRadius, top - bevel},
            {topRadius - bevel, top},
            {0, top}};
}

}  // namespace Engine::Shapes
