/*
 * Builds meshes from short text recipes and checks their geometry directly, without drawing
 * anything. Build turns a recipe into a content file and loads it; the tests then look at volume,
 * bounds, normals, colours and tint flags of the result. VolumeOf and NormalsAgreeWithWinding work
 * together: the first shows that a surface is closed and which way it faces, the second that the
 * stored normals face the same way as the triangles.
 */
#include "engine/render/Mesh.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Near.h"

namespace Engine {
namespace {

/// Positive only for a closed shape whose triangles face outwards.
float VolumeOf(const Mesh& mesh) {
    const auto& [vertices, indices] = mesh.Geometry();
    // Measured from a point off the origin on purpose. The choice makes no difference to a closed
    // shape, but a hole whose plane passes through the origin would go unnoticed if the origin
    // were used.
    const auto corner = [&](std::size_t i) { return vertices[indices[i]].position - Vector3(1, 2, 3); };
    float volume = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // Signed volume of the tetrahedron between the reference point and one triangle. Triangles
        // facing the point count negative, so the sum over a closed surface is what it encloses.
        volume += Vector3::Dot(corner(i), Vector3::Cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

bool NormalsAgreeWithWinding(const Mesh& mesh) {
    const auto& [vertices, indices] = mesh.Geometry();
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Rounds i down to the first index of its triangle: 7 / 3 * 3 is 6, so corners 6, 7 and 8
        // are used.
        const auto corner = [&](std::size_t n) { return vertices[indices[i / 3 * 3 + n]].position; };
        const Vector3 front = Vector3::Cross(corner(1) - corner(0), corner(2) - corner(0));
        // Zero is refused too, so a triangle without area fails as well.
        if (Vector3::Dot(front, vertices[indices[i]].normal) <= 0) return false;
    }
    return true;
}

class MeshRecipeTest : public EngineTest {
protected:
    // Each call gets a new name, recipe1, recipe2 and so on, counted afresh in each test. The
    // second argument is added after the list of parts and so applies to the mesh as a whole.
    Ref<Mesh> Build(const std::string& parts, const std::string& more = {}) {
        const std::string name = fmt::format("recipe{}", ++count);
        AddContent(name + ".yaml", "Mesh: {parts: [" + parts + "]" + more + "}");
        return Service<Resources>().Load<Mesh>(name);
    }

    int count = 0;
};

TEST_F(MeshRecipeTest, ShapesAreClosedAndFaceOutwards) {
    // Volumes follow from plain geometry. With 4 sides a radius of 1 gives a square of area 2, so
    // the cone of height 3 holds 2 * 3 / 3 = 2. The bevelled box is a core and six slabs (4),
    // twelve edge wedges (1.5) and eight corners (1/6), together 17/3. The entry that names
    // recipe1 needs the plain box to stay first in the list.
    const struct {
        const char* part;
        float volume;
        Vector3 size;
    } cases[] = {
        {"{shape: box, size: [1, 2, 3]}", 6, {1, 2, 3}},
        {"{shape: box, size: 2, bevel: 0.5}", 17 / 3.0f, {2, 2, 2}},
        {"{shape: sphere, radius: 1, sides: 64}", 4.189f, {2, 2, 2}},
        {"{shape: capsule, radius: 1, height: 4, sides: 64}", 10.47f, {2, 4, 2}},
        {"{shape: cylinder, radius: 1, height: 2, sides: 4}", 4, {2, 2, 2}},
        {"{shape: cylinder, radius: 1, height: 1, bevel: 0.5, sides: 4}", 7 / 6.0f, {2, 1, 2}},
        {"{shape: cone, radius: 1, height: 3, sides: 4}", 2, {2, 3, 2}},
        {"{shape: extrusion, depth: 2, points: [[0,0], [1,0], [2,0], [2,1], [1,1], [1,2], [0,2]]}",
         6,
         {2, 2, 2}},
        {"{shape: box, scale: [-1, 2, 1], rotation: [0, 0, 90]}", 2, {2, 1, 1}},
        {"{shape: box, position: [2, 0, 0], mirror: x}", 2, {5, 1, 1}},
        {"{shape: box, repeat: 3, step: [0, 2, 0]}", 3, {1, 5, 1}},
        {"{parts: [{shape: box, position: [0, 0, 1]}], scale: 2, repeat: 4, turn: [0, 90, 0]}",
         32,
         {6, 2, 6}},
        {"{mesh: recipe1, scale: [1, -1, 1]}", 6, {1, 2, 3}},
        {"{shape: box, insideOut: true}", -1, {1, 1, 1}},
    };
    for (const auto& [part, volume, size] : cases) {
        SCOPED_TRACE(part);
        const Ref<Mesh> mesh = Build(part);
        // The tolerance is 1 percent of the size of the volume, taken without its sign because the
        // inside-out box expects -1. Round shapes need this room, as 64 sides only come close to a
        // true circle.
        EXPECT_NEAR(VolumeOf(*mesh), volume, std::abs(volume) * 0.01f);
        EXPECT_TRUE(Near(mesh->GetBounds().Size(), size));
        EXPECT_TRUE(NormalsAgreeWithWinding(*mesh));
    }
}

TEST_F(MeshRecipeTest, SmoothShadingKeepsSharpCreases) {
    const auto normalsOf = [&](const std::string& part) {
        std::set<std::array<int, 3>> normals;
        for (const MeshVertex& vertex : Build(part)->Geometry().vertices) {
            const Vector3 n = vertex.normal * 100;
            // Scaling by 100 and rounding lets normals that differ by tiny errors count as one in
            // the set.
            normals.insert({Maths::RoundToInt(n.x), Maths::RoundToInt(n.y), Maths::RoundToInt(n.z)});
        }
        return normals;
    };
    const std::array straightBack{0, 0, -100};
    const auto smooth = normalsOf("{shape: cylinder, sides: 6}");
    // Six directions around the side, one for each shared edge, plus top and bottom. Separate
    // normals for each face would give none pointing straight back, because an edge and not a face
    // lies there.
    EXPECT_EQ(smooth.size(), 8u);
    EXPECT_TRUE(smooth.contains(straightBack) && smooth.contains({0, 100, 0}));
    EXPECT_FALSE(normalsOf("{shape: cylinder, sides: 6, smooth: false}").contains(straightBack));
    // Four of the six sides remain, with two triangles each.
    EXPECT_EQ(Build("{shape: box, omit: [bottom, front]}")->TriangleCount(), 8);
}

TEST_F(MeshRecipeTest, ARingsColourMakesACrispStripe) {
    const Ref<Mesh> mesh =
        Build("{shape: lathe, rings: [[1, 0], [1, 1, '#ff0000'], [1, 2], [1, 3, '#0000ff', true]]}");
    std::set<std::pair<float, std::string>> seen;
    for (const MeshVertex& vertex : mesh->Geometry().vertices) {
        seen.emplace(vertex.position.y, Colour(vertex.colour).ToHex());
    }
    // At height 1 both white and red occur, so the colour changes there without a blend. The last
    // ring has the extra flag: height 2 is red only and height 3 blue only, so the colour runs
    // from one to the other between them.
    EXPECT_EQ(seen,
              (decltype(seen){
                  {0, "FFFFFFFF"}, {1, "FFFFFFFF"}, {1, "FF0000FF"}, {2, "FF0000FF"}, {3, "0000FFFF"}}));
}

TEST_F(MeshRecipeTest, TheInnermostTintSettingHolds) {
    const Ref<Mesh> mesh = Build(R"({shape: box}, {tint: true, parts: [{shape: box, position: [0, 2, 0]},
                                    {shape: box, position: [0, 4, 0], tint: false}]})",
                                 ", tint: false");
    for (const MeshVertex& vertex : mesh->Geometry().vertices) {
        // The boxes are centred at heights 0, 2 and 4 and are 1 high, so only the middle one lies
        // between 1 and 3. The first takes false from the mesh, the second true from its group,
        // and the third overrides the group.
        EXPECT_EQ(vertex.tinted, vertex.position.y > 1 && vertex.position.y < 3);
    }
}

TEST_F(MeshRecipeTest, ImpossiblePartsAreMistakesInTheFile) {
    for (const auto& [part, complaint] : std::vector<std::pair<std::string, std::string>>{
             {"{size: 2}", "needs a shape"},
             {"{shape: quad}", "must be 0"},
             {"{shape: lathe, rings: [[1, 0]]}", "two rings"},
             {"{shape: sphere, sides: 0}", "sides"},
             {"{shape: box, repeat: -1}", "repeated"},
             {"{shape: extrusion, points: [[0, 0], [2, 2], [2, 0], [0, 1]]}", "cross"}}) {
        EXPECT_THROW_SAYING(Build(part), ContentError, complaint) << part;
    }
}

}  // namespace
}  // namespace Engine
