/*
 * Builds a square sprite as simple, sliced, tiled and filled meshes and checks their extents,
 * texture coordinates and vertex counts. ImageOf supplies the image, and most tests change a few
 * of its fields before they build. A build replaces what the mesh held, so one mesh serves several
 * in a row. Covers tells whether some triangle lies over a point, for shapes whose vertices would
 * say little.
 */
#include "engine/ui/graphics/ImageMesh.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// A sprite of 4 by 4 pixels, drawn into a rectangle at the origin.
ImageMesh ImageOf(Vector2 size, float border = 0) {
    // Texture coordinates run from 0 to 1 over 4 pixels, so a border of 1 pixel ends at 0.25.
    const float inset = border / 4;
    return {.sprite = {.size = {4, 4},
                       .border = {border, border, border, border},
                       .outerUv = Area::Unit(),
                       .innerUv = {{inset, inset}, {1 - inset, 1 - inset}}},
            .rectangle = {{}, size},
            .unsnappedSize = size,
            .pivot = {0.5f, 0.5f}};
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// A point must lie strictly to the right of all three edges. So only triangles that are clockwise
// with y upwards count, and a point on an edge is not covered.
bool Covers(const UiMesh& mesh, Vector2 point) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n % 3]].position.XY(); };
        const auto inside = [&](int n) { return Cross(corner(n + 1) - corner(n), point - corner(n)) < 0; };
        if (inside(0) && inside(1) && inside(2)) return true;
    }
    return false;
}

TEST(ImageMeshTest, SimpleKeepsItsAspectAboutThePivotAndLeavesOutPadding) {
    ImageMesh image = ImageOf({100, 40});
    image.preserveAspect = true;
    image.pivot = {1, 0};
    image.sprite.padding = {1, 0, 0, 2};
    UiMesh mesh;
    // The square sprite becomes 40 by 40, held at the right edge from x = 60. A pixel is then 10
    // units, so the padding takes 10 off the left and 20 off the top.
    image.BuildSimple(mesh, Area::Unit());
    EXPECT_EQ(mesh.Extent(), (Area{{70, 0}, {100, 20}}));

    // Slicing ignores the aspect: a pixel is now 25 by 10 units.
    image.BuildSliced(mesh, Area::Unit());
    EXPECT_EQ(mesh.Extent(), (Area{{25, 0}, {100, 20}}));
}

TEST(ImageMeshTest, SlicedBordersShrinkWhereTheyWouldOverlap) {
    ImageMesh image = ImageOf({100, 10}, 1);
    // Makes the border 10 units. Two of them do not fit into the height of 10 and shrink to 5
    // each, while the width has room for both.
    image.pixelsPerUnit = 0.1f;
    UiMesh mesh;
    image.BuildSliced(mesh, {});
    ASSERT_EQ(mesh.vertices.size(), 36u);
    EXPECT_EQ(mesh.vertices[2].position, Vector3(10, 5, 0));
    EXPECT_EQ(mesh.vertices[2].uv, Vector2(0.25f, 0.25f));
    image.fillCentre = false;
    image.BuildSliced(mesh, {});
    EXPECT_EQ(mesh.vertices.size(), 32u);
}

TEST(ImageMeshTest, TheLastTileIsCutShortUnlessTheTextureRepeats) {
    ImageMesh image = ImageOf({10, 4});
    UiMesh mesh;
    EXPECT_TRUE(image.BuildTiled(mesh));
    // The tiles are 4, 4 and 2 units wide, so the third ends at half of the texture.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    EXPECT_EQ(mesh.vertices[10].position, Vector3(10, 4, 0));
    EXPECT_EQ(mesh.vertices[10].uv, Vector2(0.5f, 1));

    image.sprite.textureRepeats = true;
    EXPECT_TRUE(image.BuildTiled(mesh));
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[2].uv, Vector2(2.5f, 1));
}

TEST(ImageMeshTest, TooManyTilesAreEnlargedAndStillCoverTheRectangle) {
    UiMesh mesh;
    EXPECT_FALSE(ImageOf({2000, 2000}, 1).BuildTiled(mesh));
    // That is 127 * 127 rectangles of 4 vertices; 128 * 128 would pass 65000.
    EXPECT_EQ(mesh.vertices.size(), 64516u);

    for (const Vector2 size : {Vector2(1e6f, 3), Vector2(3, 1e6f), Vector2(1e6f, 2), Vector2(4e4f, 100)}) {
        for (const bool fillCentre : {true, false}) {
            ImageMesh image = ImageOf(size, 1);
            image.fillCentre = fillCentre;
            EXPECT_FALSE(image.BuildTiled(mesh));
            EXPECT_LE(mesh.vertices.size(), 65000u);
            // The height 0.37 lies in the lower border, which is there with or without the centre.
            EXPECT_TRUE(Covers(mesh, {size.x * 0.4321f, 0.37f}));
        }
    }
    EXPECT_TRUE(ImageOf({0, 0}).BuildTiled(mesh));
    EXPECT_TRUE(mesh.vertices.empty());
}

TEST(ImageMeshTest, LinearFillsKeepTheSideOfTheirOrigin) {
    UiMesh mesh;
    ImageOf({100, 100}).BuildFilled(mesh, {FillMethod::Horizontal, 0.25f, true, 1});
    EXPECT_EQ(mesh.Extent(), (Area{{75, 0}, {100, 100}}));
    EXPECT_EQ(mesh.vertices[0].uv, Vector2(0.75f, 0));
    ImageOf({100, 100}).BuildFilled(mesh, {FillMethod::Vertical, 0.25f, true, 0});
    EXPECT_EQ(mesh.Extent(), (Area{{0, 0}, {100, 25}}));
    ImageOf({100, 100}).BuildFilled(mesh, {FillMethod::Vertical, 0.0005f});
    EXPECT_TRUE(mesh.vertices.empty());
}

TEST(ImageMeshTest, RadialFillsSweepFromTheirOrigin) {
    // Angles are in degrees, anticlockwise from the x axis. A clockwise fill turns down from
    // clockwiseStart, and the other direction starts at the far end of the same arc.
    struct Sweep {
        FillMethod method;
        int origin;
        Vector2 centre;
        float clockwiseStart, degrees;
    };
    using enum FillMethod;
    const Sweep sweeps[] = {
        {Radial90, 0, {0, 0}, 90, 90},      {Radial90, 1, {0, 100}, 0, 90},
        {Radial90, 2, {100, 100}, 270, 90}, {Radial90, 3, {100, 0}, 180, 90},
        {Radial180, 0, {50, 0}, 180, 180},  {Radial180, 1, {0, 50}, 90, 180},
        {Radial180, 2, {50, 100}, 0, 180},  {Radial180, 3, {100, 50}, 270, 180},
        {Radial360, 0, {50, 50}, 270, 360}, {Radial360, 1, {50, 50}, 0, 360},
        {Radial360, 2, {50, 50}, 90, 360},  {Radial360, 3, {50, 50}, 180, 360},
    };
    UiMesh mesh;
    for (const Sweep& sweep : sweeps) {
        for (const bool clockwise : {true, false}) {
            for (const float amount : {0.2f, 0.5f, 0.8f}) {
                ImageOf({100, 100}).BuildFilled(mesh, {sweep.method, amount, clockwise, sweep.origin});
                for (const float share : {0.03f, 0.35f, 0.47f, 0.53f, 0.65f, 0.97f}) {
                    // For Radial90 at origin 0, a share of 0.35 lies at 90 - 31.5 = 58.5 degrees
                    // clockwise, and at 31.5 degrees the other way.
                    const float turn = (clockwise ? share : 1 - share) * sweep.degrees;
                    const float angle = (sweep.clockwiseStart - turn) * Maths::DegreesToRadians;
                    EXPECT_EQ(Covers(mesh, sweep.centre + Vector2(std::cos(angle), std::sin(angle)) * 30),
                              share < amount)
                        << sweep.degrees << " from " << sweep.origin << " at " << share << " of " << amount;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Engine
