/*
 * Builds meshes of simple solids in two stages. A builder first lays out vertices, normals,
 * texture coordinates and triangle indices around the y axis. Finish then turns them to the
 * requested axis, shifts them by the given origin and hands them to the mesh with its name.
 * Cylinders and frustums are cones with particular radii or side counts. The public functions come
 * in pairs: one fills an existing mesh, the other creates a mesh and has the first fill it.
 */
#include "core/maths/MeshHelper.h"

namespace Halvix::MeshHelper {
namespace {

using Engine::MeshGeometry;
using Engine::Ref;
using Engine::Vector2;

// Finish rotates from this axis, so it has to match the axis along which the builders lay out
// their shapes.
constexpr Normal defaultGenerationAxis = Normal::up;

float Share(int part, int whole) {
    // Converted before dividing, because integer division would give 0 for a part smaller than the
    // whole.
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// The horizontal direction so many steps round from +x towards +z. A whole turn closes exactly.
Vector3 Radial(int step, int steps) {
    // The remainder turns step 24 of 24 into step 0, so the seam's vertices coincide exactly
    // instead of differing by the rounding of a full turn. `steps` must not be 0.
    const Angle angle = Angle::degrees360 * Share(step % steps, steps);
    return {angle.Cos(), 0, angle.Sin()};
}

void AddTriangle(MeshGeometry& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    shape.indices.insert(shape.indices.end(), {a, b, c});
}

// Gives each face four vertices of its own, 24 in all, because the three faces that meet at a
// corner need different normals there.
MeshGeometry Cuboid(Vector3 size) {
    constexpr struct {
        Vector3 normal;
        Vector3 corners[4];
    } faces[] = {
        {Vector3::Down(), {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}}},
        {Vector3::Left(), {{-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}, {-1, -1, -1}}},
        {Vector3::Forward(), {{-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}}},
        {Vector3::Back(), {{1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}}},
        {Vector3::Right(), {{1, 1, 1}, {1, 1, -1}, {1, -1, -1}, {1, -1, 1}}},
        {Vector3::Up(), {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}},
    };
    constexpr Vector2 uvs[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};

    MeshGeometry shape;
    for (const auto& face : faces) {
        // Read before the face's vertices are added, so it is the index of its first corner.
        const auto first = static_cast<std::uint32_t>(shape.vertices.size());
        // The corners are signs, scaled by half the size: a size of 2, 4, 6 reaches 1, 2, 3 to
        // either side of the centre.
        for (int i = 0; i < 4; ++i)
            shape.vertices.push_back({Vector3::Scale(face.corners[i], size / 2), face.normal, uvs[i]});
        // The two triangles share the diagonal from corner 1 to corner 3 and run the same way
        // round, so they face the same side.
        AddTriangle(shape, first + 3, first + 1, first);
        AddTriangle(shape, first + 3, first + 2, first + 1);
    }
    return shape;
}

/// The centre, then the ring. The texture is turned by `uvTurn` sides against the positions.
void AddCapVertices(MeshGeometry& shape, float height, float radius, int sides, Vector3 normal, int uvTurn) {
    const Vector3 centre(0, height, 0);
    shape.vertices.push_back({centre, normal, {0.5f, 0.5f}});
    // Steps 1 to `sides` put the ring directly after the centre. The call adds `sides` + 1
    // vertices, and the indices in Cone count on that.
    for (int side = 1; side <= sides; ++side) {
        // Maps -1 to 1 onto 0 to 1, so the cap shows the circle that just fits into the texture.
        const Vector3 uv = (Radial(side + uvTurn, sides) + Vector3::One()) / 2;
        shape.vertices.push_back({centre + Radial(side, sides) * radius, normal, {uv.x, uv.z}});
    }
}

// Lays out the near cap, the far cap and then the wall, and the index loops depend on that order.
// With 4 sides the caps take vertices 0 to 4 and 5 to 9, and the wall takes 10 to 19.
MeshGeometry Cone(float near, float nearRadius, float far, float farRadius, int sides) {
    if (sides < 1) throw Engine::OutOfRangeError("A cone needs at least one side");
    MeshGeometry shape;
    AddCapVertices(shape, near, nearRadius, sides, Vector3::Down(), 0);
    AddCapVertices(shape, far, farRadius, sides, Vector3::Up(), 1);
    // The wall cannot share the caps' vertices, as its normals point outwards and not along the
    // axis. The first and last pair have the same positions but a u of 0 and of 1, so the texture
    // does not run backwards over the last side.
    for (int side = 0; side <= sides; ++side) {
        const Vector3 radial = Radial(side, sides);
        shape.vertices.push_back({radial * farRadius + Vector3::Up() * far, radial, {Share(side, sides), 1}});
        shape.vertices.push_back(
            {radial * nearRadius + Vector3::Up() * near, radial, {Share(side, sides), 0}});
    }

    const int farCentre = sides + 1;
    // The remainder leads the last side back to the ring's first vertex: with 4 sides, k = 4 gives
    // the triangle 0, 4, 1.
    for (int k = 1; k <= sides; ++k) AddTriangle(shape, 0, k, k % sides + 1);
    // The corners run the opposite way round to the near cap's, so this cap faces the other way.
    for (int k = 0; k <= sides; ++k) AddTriangle(shape, farCentre + k % sides + 1, farCentre + k, farCentre);
    // Joins each far and near pair to the next. With 4 sides `pair` takes the values 10, 12, 14
    // and 16, and the last step reaches vertex 19, the final one.
    for (int pair = 2 * farCentre; pair <= 4 * sides; pair += 2) {
        AddTriangle(shape, pair + 2, pair + 1, pair);
        AddTriangle(shape, pair + 2, pair + 3, pair + 1);
    }
    return shape;
}

MeshGeometry Torus() {
    constexpr int segments = 24;
    constexpr int sides = 18;
    // Radial gives unit directions, so the tube's centre line has a radius of 1 and the torus
    // spans radii from 0.7 to 1.3.
    constexpr float tubeRadius = 0.3f;

    MeshGeometry shape;
    // Both loops include their end, which repeats the first position with a texture coordinate of
    // 1. That makes 25 rings of 19 vertices, 475 in all.
    for (int segment = 0; segment <= segments; ++segment) {
        const Vector3 centre = Radial(segment, segments);
        for (int side = 0; side <= sides; ++side) {
            const Vector3 around = Radial(side, sides);
            // Stands the flat circle upright: its x becomes height and its z the distance
            // outwards, so side 0 is at the top of the tube.
            const Vector3 normal = centre * around.z + Vector3::Up() * around.x;
            shape.vertices.push_back(
                {centre + normal * tubeRadius, normal, {Share(segment, segments), Share(side, sides)}});
            // The vertex that closes the ring starts no quad of its own, as `current` + 1 would
            // already belong to the next ring.
            if (side == sides) continue;

            const int current = segment * (sides + 1) + side;
            // Ring 24 has no ring after it and links back to ring 0; adding 19 there would pass
            // the last vertex.
            const int next = segment < segments ? current + sides + 1 : side;
            AddTriangle(shape, current, next, next + 1);
            AddTriangle(shape, current, next + 1, current + 1);
        }
    }
    // Growing the list appends zeros, and a triangle with three equal corners covers nothing. The
    // loops write 2700 indices, and this makes them 2850.
    shape.indices.resize(shape.vertices.size() * 6);
    return shape;
}

// Puts the top pole at vertex 0, then 16 rings of 25 vertices from vertex 1, and the bottom pole
// last, at 25 * 16 + 1 = 401. Each ring repeats its first position at the end for the texture's
// seam.
MeshGeometry Sphere(float radius) {
    constexpr int longitudes = 24;
    constexpr int rings = 16;
    constexpr int ringSize = longitudes + 1;
    constexpr int southPole = ringSize * rings + 1;

    MeshGeometry shape;
    const auto addVertex = [&](Vector3 direction, Vector2 uv) {
        shape.vertices.push_back({direction * radius, (direction * radius).Normalised(), uv});
    };
    addVertex(Vector3::Up(), {0, 1});
    for (int ring = 1; ring <= rings; ++ring) {
        // Dividing by `rings` + 1 keeps the rings off the poles: ring 1 lies 180 / 17, about 10.6
        // degrees, from the top.
        const float descent = Share(ring, rings + 1);
        const Angle fromPole = Angle::degrees180 * descent;
        for (int step = 0; step <= longitudes; ++step)
            addVertex(Radial(step, longitudes) * fromPole.Sin() + Vector3::Up() * fromPole.Cos(),
                      {Share(step, longitudes), 1 - descent});
    }
    addVertex(Vector3::Down(), {0, 0});

    // The last step uses vertex 25, the ring's repeated end, so no wrapping is needed.
    for (int step = 0; step < longitudes; ++step) AddTriangle(shape, step + 2, step + 1, 0);
    // Stops one short, because each ring is joined to the one below it and the last has only the
    // pole beneath.
    for (int ring = 0; ring < rings - 1; ++ring) {
        for (int step = 0; step < longitudes; ++step) {
            // The 1 skips the top pole: ring 0, step 0 is vertex 1, and the vertex below it is 26.
            const int current = ring * ringSize + step + 1;
            const int next = current + ringSize;
            AddTriangle(shape, current, current + 1, next + 1);
            AddTriangle(shape, current, next + 1, next);
        }
    }
    // Counts back from the pole through the last ring, from vertex 400 down to 376.
    for (int step = 0; step < longitudes; ++step)
        AddTriangle(shape, southPole, southPole - 2 - step, southPole - 1 - step);
    // Pads with zeros as the torus does, here from 2304 indices to 2412.
    shape.indices.resize(shape.vertices.size() * 6);
    return shape;
}

void Finish(Mesh& mesh, MeshGeometry shape, Vector3 origin, Normal generationAxis, std::string name) {
    const auto rotation = Engine::Quaternion::FromToRotation(defaultGenerationAxis, generationAxis);
    for (auto& vertex : shape.vertices) {
        // Rotating before adding means that `origin` itself is not turned by the generation axis.
        vertex.position = rotation * vertex.position + origin;
        // A normal is a direction, so it is turned but not shifted.
        vertex.normal = rotation * vertex.normal;
    }
    mesh.SetName(std::move(name));
    mesh.SetGeometry(std::move(shape));
}

// The type_identity_t keeps `generate` from taking part in deduction. The argument types come from
// the values alone and then select the matching overload, so callers must pass exactly the
// parameter types of the function they want.
template <class... Arguments>
Ref<Mesh> NewMesh(void (*generate)(Mesh&, std::type_identity_t<Arguments>...), Arguments... arguments) {
    const auto mesh = Engine::CreateAsset<Mesh>();
    generate(*mesh, std::move(arguments)...);
    return mesh;
}

}  // namespace

void GenerateCuboid(Mesh& mesh, Vector3 size, Vector3 origin, Normal generationAxis, std::string name) {
    Finish(mesh, Cuboid(size), origin, generationAxis, std::move(name));
}

void GenerateCone(Mesh& mesh, float near, float nearRadius, float far, float farRadius, int numSides,
                  Vector3 origin, Normal generationAxis, std::string name) {
    Finish(mesh, Cone(near, nearRadius, far, farRadius, numSides), origin, generationAxis, std::move(name));
}

void GenerateCone(Mesh& mesh, float near, float far, Angle fov, int numSides, Vector3 origin,
                  Normal generationAxis, std::string name) {
    // Both radii grow in proportion to their distance: with 30 degrees, a `far` of 10 gets a
    // radius of 5.
    GenerateCone(mesh, near, fov.Sin() * near, far, fov.Sin() * far, numSides, origin, generationAxis,
                 std::move(name));
}

void GenerateCylinder(Mesh& mesh, float height, float radius, int nbSides, Vector3 origin,
                      Normal generationAxis, std::string name) {
    // Stands on its origin, reaching from 0 to `height` along the axis, whereas a cuboid is
    // centred on its origin.
    GenerateCone(mesh, 0, radius, height, radius, nbSides, origin, generationAxis, std::move(name));
}

void GenerateFrustum(Mesh& mesh, float near, float far, Angle fov, Vector3 origin, Normal generationAxis,
                     std::string name) {
    // The four corners lie at quarter turns from +x, so before rotation they are on the x and z
    // axes and not on the diagonals.
    GenerateCone(mesh, near, far, fov, 4, origin, generationAxis, std::move(name));
}

void GenerateTorus(Mesh& mesh, Vector3 origin, Normal generationAxis, std::string name) {
    Finish(mesh, Torus(), origin, generationAxis, std::move(name));
}

void GenerateSphere(Mesh& mesh, float radius, Vector3 origin, std::string name) {
    // Passing the default axis as the target leaves the sphere unturned, with its poles along y.
    Finish(mesh, Sphere(radius), origin, defaultGenerationAxis, std::move(name));
}

Ref<Mesh> GenerateCuboid(Vector3 size, Vector3 origin, Normal generationAxis, std::string name) {
    return NewMesh(GenerateCuboid, size, origin, generationAxis, name);
}

Ref<Mesh> GenerateCone(float near, float nearRadius, float far, float farRadius, int numSides, Vector3 origin,
                       Normal generationAxis, std::string name) {
    return NewMesh(GenerateCone, near, nearRadius, far, farRadius, numSides, origin, generationAxis, name);
}

Ref<Mesh> GenerateCone(float near, float far, Angle fov, int numSides, Vector3 origin, Normal generationAxis,
                       std::string name) {
    return NewMesh(GenerateCone, near, far, fov, numSides, origin, generationAxis, name);
}

Ref<Mesh> GenerateCylinder(float height, float radius, int nbSides, Vector3 origin, Normal generationAxis,
                           std::string name) {
    return NewMesh(GenerateCylinder, height, radius, nbSides, origin, generationAxis, name);
}

Ref<Mesh> GenerateFrustum(float near, float far, Angle fov, Vector3 origin, Normal generationAxis,
                          std::string name) {
    return NewMesh(GenerateFrustum, near, far, fov, origin, generationAxis, name);
}

Ref<Mesh> GenerateTorus(Vector3 origin, Normal generationAxis, std::string name) {
    return NewMesh(GenerateTorus, origin, generationAxis, name);
}

Ref<Mesh> GenerateSphere(float radius, Vector3 origin, std::string name) {
    return NewMesh(GenerateSphere, radius, origin, name);
}

}  // namespace Halvix::MeshHelper
